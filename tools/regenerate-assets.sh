#!/usr/bin/env bash
# Remakes every picture of the game from its sources, then the music and sounds
# where their build scripts are present.
#   tools/regenerate-assets.sh [--pictures-only]
# The picture tool is built in build/tools (or $VELMORA_TOOLS_BUILD).
set -euo pipefail
pictures_only=0
[ "${1:-}" = "--pictures-only" ] && pictures_only=1
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELMORA_TOOLS_BUILD:-$root/build/tools}

python3 "$root/tools/cards/generate.py" "$root/assets"

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root/tools" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" -j2 --target velmora-contact-sheet
sheet=$(find "$build" -name velmora-contact-sheet -type f -perm -u+x | head -n1)
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
"$sheet" sheet "$root/assets/cards" "$root/assets/cards/contact-sheet.png"
"$sheet" icons "$root/assets/pictures/icon.svg" "$root/assets/pictures"
echo "pictures regenerated under $root/assets"

[ "$pictures_only" = 1 ] && exit 0
for part in music sound; do
  script="$root/tools/$part/build.sh"
  if [ -x "$script" ]; then
    "$script"
  fi
done
