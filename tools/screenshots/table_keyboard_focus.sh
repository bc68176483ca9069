#!/usr/bin/env bash
# The table with the keyboard's focus on a hand card, taken from the real program under Xvfb.
# Usage: table_keyboard_focus.sh PROGRAM_DIR OUTPUT.png [SETTINGS]
#   PROGRAM_DIR: the built program's folder (build/release/app), with its translations;
#   SETTINGS: the lines of velmora-players.cfg, e.g. 'language=it' or 'language=it\nlarger_text=on'.
# The display is searched from VELMORA_XVFB_FROM (130 unless set).
set -euo pipefail
program_dir=$(cd "$1" && pwd)
out=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$program_dir/velmora" "$work/velmora"
cp -r "$program_dir/translations" "$work/translations"
# The high game rate and the name Player, as a first start would leave them.
printf ' 30 \r\n 0 \r\nPlayer\r\n 1 \r\n 0 \r\n 100 \r\n' >"$work/Config.qzd"
printf "${3:-}\n" >"$work/velmora-players.cfg"
unset QT_QPA_PLATFORM
export HOME=$work XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work LANG=C.UTF-8 LANGUAGE=
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
xvfb-run -a -n "${VELMORA_XVFB_FROM:-130}" -s '-screen 0 1280x1024x24' \
  dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    launcher=$!
    for i in $(seq 50); do
      dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
      sleep 0.1
    done
    "$1" 2>"$1.log" & pid=$!
    status=0
    timeout 120 /usr/bin/python3 "$2" "$3" || status=$?
    kill $pid $launcher 2>/dev/null; wait $pid 2>/dev/null || true
    exit $status
  ' bash "$work/velmora" "$here/table_keyboard_focus.py" "$out" 2>&1 | grep --line-buffered -v "dbus-daemon\|SpiRegistry"
exit "${PIPESTATUS[0]}"
