#!/usr/bin/env bash
# The real program left in the middle of a hand (menu Quit, the close box, kill -9),
# started again, its match resumed from the partner panel and finished with the
# mouse: the same final score and history as the match played without a break
# (resume_match.py says how). Under Xvfb with AT-SPI; clicks through xdotool.
# Usage: resume_program_test.sh PROGRAM CLOSE_TOOL
set -euo pipefail
program=$1 close_tool=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work
# Every delay a tenth as long: the computer players play quicker.
export VELMORA_TIME_SCALE=0.1

status=0
"$here/with_atspi.sh" 1280x1024 timeout 600 /usr/bin/python3 "$here/resume_match.py" "$program" "$work" \
  "$close_tool" || status=$?
[ $status -eq 77 ] && { echo "not run"; exit 0; }
if [ $status -ne 0 ]; then
  for log in "$work"/*/log; do echo "$log:"; tail -5 "$log"; done
fi
exit $status
