#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks the desktop entry and the
# AppStream description, and starts the installed program under Xvfb: its window
# must appear with nothing written beside the program.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*"; exit 1; }
for f in bin/velmora share/velmora/carta.wav share/applications/velmora.desktop \
         share/metainfo/com.tarnolux.velmora.metainfo.xml share/icons/hicolor/scalable/apps/velmora.svg; do
  [[ -e $prefix/$f ]] || fail "$f not installed"
done
for size in 16 32 48 64 128 256; do
  [[ -e $prefix/share/icons/hicolor/${size}x${size}/apps/velmora.png ]] || fail "icon $size not installed"
done
pieces=$(find "$prefix/share/velmora/music" -name '*.mid' | wc -l)
[[ $pieces -eq 17 ]] || fail "$pieces music pieces installed, not 17"
grep -qx 'Categories=Game;CardGame;' "$prefix/share/applications/velmora.desktop" || fail "desktop categories"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/velmora.desktop" || fail "desktop-file-validate"
else
  echo "desktop-file-validate missing: not checked"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/com.tarnolux.velmora.metainfo.xml" >/dev/null ||
    fail "appstreamcli validate"
else
  echo "appstreamcli missing: not checked"
fi

if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run missing: the installed program was not started"
  exit 0
fi
# The installed program, with a home of its own; its window must show. With
# xdotool, the first piece of the Music menu is chosen from the keyboard: the
# menu lists the pieces only when the installed music folder was found, and the
# choice is saved in the user's data folder.
mkdir -p "$work/home"
export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config
unset QT_QPA_PLATFORM
xvfb-run -a -n "${VELMORA_XVFB_FROM:-99}" -s '-screen 0 1280x1024x24' bash -c '
  program=$0 settings=$1
  log=$(mktemp)
  VELMORA_TIMINGS=1 "$program" 2>"$log" & pid=$!
  # The partner panel painted: the match loop waits and the menus answer.
  for i in $(seq 300); do
    if grep -q "velmora-timing partner-panel" "$log"; then found=1; break; fi
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  if [ -n "$found" ] && command -v xdotool >/dev/null; then
    w=$(xdotool search --onlyvisible --name "^Tarnolux - Velmora$" | head -1)
    xdotool windowfocus --sync "$w"
    xdotool key --window "$w" alt+m
    # The open menu is a second window of the program.
    for i in $(seq 300); do [ "$(xdotool search --onlyvisible --pid $pid | wc -l)" -ge 2 ] && break; sleep 0.1; done
    xdotool key Down Down Return
    for i in $(seq 300); do [ -f "$settings" ] && break; sleep 0.1; done
  fi
  kill $pid; wait $pid || true
  rm -f "$log"
  [ -n "$found" ] || { echo "FAIL: no window"; exit 1; }
' "$prefix/bin/velmora" "$XDG_DATA_HOME/Velmora/Config.qzd"
[[ -z $(ls "$prefix/bin" | grep -v '^velmora$') ]] || fail "files written beside the installed program"
if command -v xdotool >/dev/null; then
  settings=$XDG_DATA_HOME/Velmora/Config.qzd
  [[ -f $settings ]] || fail "no settings in the user's data folder"
  [[ $(sed -n 2p "$settings") == $' 1 \r' ]] || { od -c "$settings"; fail "the first piece of music was not offered"; }
fi
echo "installed and started"
