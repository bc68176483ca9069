#!/usr/bin/env bash
# Runs a command inside a fresh X server (Xvfb) of the given size, with a D-Bus
# session and the AT-SPI registry, for scripts that read the real program through
# the accessibility bindings and act on it with xdotool. Exit status 77: a tool is
# missing here (the caller says the test was not run).
# Usage: with_atspi.sh WIDTHxHEIGHT COMMAND [ARGS...]
set -euo pipefail
size=$1
shift
for tool in xvfb-run xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v $tool >/dev/null || { echo "$tool missing"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "python3-pyatspi missing"; exit 77; }
unset QT_QPA_PLATFORM
export LANG=C.UTF-8 LANGUAGE= PYTHONDONTWRITEBYTECODE=1
# Qt speaks AT-SPI without asking the desktop whether a screen reader runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# The display search starts at VELMORA_XVFB_FROM (a range of one's own), or at a number of this process.
xvfb-run -a -n "${VELMORA_XVFB_FROM:-$((100 + $$ % 5000))}" -s "-screen 0 ${size}x24" \
  dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    launcher=$!
    for i in $(seq 50); do
      busctl --user status org.a11y.Bus >/dev/null 2>&1 && break
      dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
      sleep 0.1
    done
    status=0
    "$@" || status=$?
    kill $launcher 2>/dev/null
    exit $status
  ' bash "$@" 2>&1 | grep --line-buffered -v "dbus-daemon\|SpiRegistry"
exit "${PIPESTATUS[0]}"
