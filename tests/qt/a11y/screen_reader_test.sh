#!/usr/bin/env bash
# A hand played as a screen reader user plays it: the real program under Xvfb with
# a D-Bus session and the AT-SPI registry, read through the AT-SPI bindings and
# played with xdotool keys only (play_hand.py says how, step by step).
# Usage: screen_reader_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
for tool in xvfb-run xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v $tool >/dev/null || { echo "$tool missing: not run"; exit 0; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "python3-pyatspi missing: not run"; exit 0; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/velmora"
# The high game rate: the computer players' pauses are the slowest part of a hand.
printf ' 30 \r\n 0 \r\nPlayer\r\n 1 \r\n 0 \r\n 100 \r\n' >"$work/Config.qzd"
unset QT_QPA_PLATFORM
export HOME=$work XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work LANG=C.UTF-8 LANGUAGE=
# Qt speaks AT-SPI without asking the desktop whether a screen reader runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# The display search starts at VELMORA_XVFB_FROM (a range of one's own), or at a number of this process.
xvfb-run -a -n "${VELMORA_XVFB_FROM:-$((100 + $$ % 5000))}" -s '-screen 0 1280x1024x24' \
  dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    launcher=$!
    for i in $(seq 50); do
      busctl --user status org.a11y.Bus >/dev/null 2>&1 && break
      dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
      sleep 0.1
    done
    "$1" 2>"$1.log" & pid=$!
    status=0
    timeout 240 /usr/bin/python3 "$2" || status=$?
    kill $pid $launcher 2>/dev/null; wait $pid 2>/dev/null || true
    [ $status -eq 0 ] || { echo "program log:"; tail -20 "$1.log"; }
    exit $status
  ' bash "$work/velmora" "$here/play_hand.py" 2>&1 | grep --line-buffered -v "dbus-daemon\|SpiRegistry"
exit "${PIPESTATUS[0]}"
