#!/usr/bin/env bash
# A hand played as a screen reader user plays it: the real program under Xvfb with
# a D-Bus session and the AT-SPI registry, read through the AT-SPI bindings and
# played with xdotool keys only (play_hand.py says how, step by step).
# Usage: screen_reader_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/velmora"
# The high game rate: the computer players' pauses are the slowest part of a hand.
printf ' 30 \r\n 0 \r\nPlayer\r\n 1 \r\n 0 \r\n 100 \r\n' >"$work/Config.qzd"
export HOME=$work XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work

status=0
"$here/with_atspi.sh" 1280x1024 bash -c '
    "$1" 2>"$1.log" & pid=$!
    status=0
    timeout 240 /usr/bin/python3 "$2" || status=$?
    kill $pid 2>/dev/null; wait $pid 2>/dev/null || true
    [ $status -eq 0 ] || { echo "program log:"; tail -20 "$1.log"; }
    exit $status
  ' bash "$work/velmora" "$here/play_hand.py" || status=$?
[ $status -eq 77 ] && { echo "not run"; exit 0; }
exit $status
