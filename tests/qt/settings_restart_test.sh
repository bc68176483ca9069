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

# Starts the program, presses alt+g then `downs` times Down and Return, waits for
# the settings file to hold `want` (printf form), and ends the program. Each step
# waits for what it needs: the partner panel painted (the match loop waits and the
# menus answer), the menu shown, the file written.
# VELMORA_XVFB_FROM: the first X display number to try.
run() {
  xvfb-run -a -n "${VELMORA_XVFB_FROM:-99}" -s '-screen 0 1280x1024x24' bash -c '
    program=$0 downs=$1 want=$2 settings=$3
    VELMORA_TIMINGS=1 "$program" 2>"$program.log" & pid=$!
    for i in $(seq 300); do
      grep -q "velmora-timing partner-panel" "$program.log" && break
      kill -0 $pid 2>/dev/null || { wait $pid; echo "FAIL: the program ended with status $? at the start"; cat "$program.log"; exit 1; }
      sleep 0.1
    done
    grep -q "velmora-timing partner-panel" "$program.log" || { echo "FAIL: no window"; cat "$program.log"; kill $pid; exit 1; }
    w=$(xdotool search --onlyvisible --name "^Tarnolux - Velmora$" | head -1)
    xdotool windowfocus --sync "$w"
    # The open menu is a second window of the program. On a loaded machine the
    # first key may come before the window takes keys: ask again every 2 s.
    for i in $(seq 300); do
      ((i % 20 == 1)) && xdotool key --window "$w" alt+g
      [ "$(xdotool search --onlyvisible --pid $pid | wc -l)" -ge 2 ] && break
      sleep 0.1
    done
    for i in $(seq "$downs"); do xdotool key Down; done
    xdotool key Return
    want=$(printf "$want" | od -c)
    for i in $(seq 300); do [[ -f $settings && $(od -c <"$settings") == "$want" ]] && break; sleep 0.1; done
    kill $pid; wait $pid || true
  ' "$work/velmora" "$1" "$2" "$work/Config.qzd"
}
expect() {
  local want
  want=$(printf "$1" | od -c)
  [[ $(od -c <"$work/Config.qzd") == "$want" ]] || { echo "FAIL: $2"; od -c "$work/Config.qzd"; exit 1; }
}

first=' 20 \r\n 0 \r\nPlayer\r\n 1 \r\n 2 \r\n 100 \r\n'
run 1 "$first"  # "Without initial cards on the table"
expect "$first" "the game type was not saved"
# "21 points score game": the whole file is written again, the game type as it was read.
second=' 20 \r\n 0 \r\nPlayer\r\n 2 \r\n 2 \r\n 100 \r\n'
run 3 "$second"
expect "$second" "the game type did not survive the new start"
echo "settings kept across a new start"
