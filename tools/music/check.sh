#!/bin/sh
# Renders each piece offline as the game plays it (velmora-render-music: the
# game's renderer and the default General MIDI sound font) and measures it with
# sox, as a stand-in for listening: length to the end report, peak level
# (clipping), loudness, and the quietest second before the closing bars (a
# melody gone silent). Needs a build of the game (build/test or $VELMORA_BUILD)
# and sox.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
render=${VELMORA_BUILD:-$root/build/test}/tools/velmora-render-music
[ -x "$render" ] || { echo "build velmora-render-music first (cmake --build build/test --target velmora-render-music)" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
printf '%-28s %8s %8s %8s %10s\n' title seconds peak rms quietest
for mid in "$root"/assets/music/*.mid; do
  [ -e "$mid" ] || continue
  [ $# -eq 0 ] || case "$mid" in *"$1"*) ;; *) continue ;; esac
  end=$("$render" "$mid" "$tmp/x.wav" | awk '/^midi-seconds/ {print $4}')
  stats=$(sox "$tmp/x.wav" -n stat 2>&1)
  peak=$(echo "$stats" | awk '/^Maximum amplitude/ {print $3}')
  rms=$(echo "$stats" | awk '/^RMS +amplitude/ {print $3}')
  # RMS of each second from the first to five before the end.
  quietest=$(for s in $(seq 1 $(printf '%.0f' "$end" | awk '{print $1 - 6}')); do
    sox "$tmp/x.wav" -n trim "$s" 1 stat 2>&1 | awk '/^RMS +amplitude/ {print $3}'
  done | sort -g | head -n 1)
  printf '%-28s %8.1f %8s %8s %10s\n' "$(basename "$mid" .mid)" "$end" "$peak" "$rms" "$quietest"
done
