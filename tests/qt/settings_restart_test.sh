#!/usr/bin/env bash
# The real program keeps its settings across a new start. A copy of it in a
# fresh folder (its program folder, where it keeps its files) is started twice
# under Xvfb; each time one setting is changed from the keyboard in the Game menu.
# Usage: settings_restart_test.sh PROGRAM
set -euo pipefail
program=$1
for tool in xvfb-run xdotool; do
  command -v $tool >/dev/null || { echo "$tool missing: not run"; exit 0; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/velmora"
unset QT_QPA_PLATFORM
export HOME=$work XDG_DATA_HOME=$work/data

# Starts the program, presses alt+g then `downs` times Down and Return, and ends it.
run() {
  xvfb-run -a -s '-screen 0 1280x1024x24' bash -c '
    "$0" 2>"$0.log" & pid=$!
    for i in $(seq 300); do
      w=$(xdotool search --name "Tarnolux - Velmora" 2>/dev/null | head -1)
      [ -n "$w" ] && break
      sleep 0.1
    done
    [ -n "$w" ] || { echo "FAIL: no window"; cat "$0.log"; kill $pid; exit 1; }
    sleep 1
    xdotool windowfocus --sync "$w"
    xdotool key --window "$w" alt+g
    sleep 0.5
    for i in $(seq "$1"); do xdotool key Down; sleep 0.1; done
    xdotool key Return
    sleep 0.5
    kill $pid; wait $pid || true
  ' "$work/velmora" "$1"
}
expect() {
  local want
  want=$(printf "$1" | od -c)
  [[ $(od -c <"$work/Config.qzd") == "$want" ]] || { echo "FAIL: $2"; od -c "$work/Config.qzd"; exit 1; }
}

run 1  # "Without initial cards on the table"
expect ' 20 \r\n 0 \r\nPlayer\r\n 1 \r\n 2 \r\n 100 \r\n' "the game type was not saved"
run 3  # "21 points score game": the whole file is written again, the game type as it was read
expect ' 20 \r\n 0 \r\nPlayer\r\n 2 \r\n 2 \r\n 100 \r\n' "the game type did not survive the new start"
echo "settings kept across a new start"
