#!/bin/sh
# Renders each piece offline with FluidSynth and measures it with sox, as a
# stand-in for listening: length, peak level (clipping) and loudness.
# Needs the fluidsynth command and a General MIDI SoundFont; neither is
# needed to build the game.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
sf2=${SF2:-/usr/share/sounds/sf2/TimGM6mb.sf2}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
printf '%-28s %8s %8s %8s\n' title seconds peak rms
for mid in "$root"/assets/music/*.mid; do
  [ -e "$mid" ] || continue
  [ $# -eq 0 ] || case "$mid" in *"$1"*) ;; *) continue ;; esac
  fluidsynth -ni -q -F "$tmp/x.wav" -r 44100 "$sf2" "$mid" >/dev/null 2>&1
  stats=$(sox "$tmp/x.wav" -n stat 2>&1)
  len=$(echo "$stats" | awk '/^Length/ {print $3}')
  peak=$(echo "$stats" | awk '/^Maximum amplitude/ {print $3}')
  rms=$(echo "$stats" | awk '/^RMS +amplitude/ {print $3}')
  printf '%-28s %8.1f %8s %8s\n' "$(basename "$mid" .mid)" "$len" "$peak" "$rms"
done
