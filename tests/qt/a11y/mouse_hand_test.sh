#!/usr/bin/env bash
# A whole hand of the real program played with the mouse at 1024x768 and at
# 1920x1080: xdotool clicks where AT-SPI says things are, and what the screen
# shows is read back through AT-SPI (mouse_hand.py says what is checked).
# Usage: mouse_hand_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work

for size in 1024x768 1920x1080; do
  mkdir "$work/$size"
  cp "$program" "$work/$size/velmora"
  # The high game rate: the computer players' turns pass quicker.
  printf ' 30 \r\n 0 \r\nPlayer\r\n 1 \r\n 0 \r\n 100 \r\n' >"$work/$size/Config.qzd"
  status=0
  HOME=$work/$size XDG_DATA_HOME=$work/$size/data "$here/with_atspi.sh" "$size" bash -c '
      # Every delay a tenth as long: the computer players play quicker.
      VELMORA_TIME_SCALE=0.1 "$1" 2>"$1.log" & pid=$!
      status=0
      timeout 240 /usr/bin/python3 "$2" "$3" || status=$?
      kill $pid 2>/dev/null; wait $pid 2>/dev/null || true
      [ $status -eq 0 ] || { echo "program log:"; tail -20 "$1.log"; }
      exit $status
    ' bash "$work/$size/velmora" "$here/mouse_hand.py" "$size" || status=$?
  [ $status -eq 77 ] && { echo "not run"; exit 0; }
  [ $status -eq 0 ] || exit $status
done
