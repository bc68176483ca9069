#!/bin/sh
# Writes assets/sound/carta.wav, the sound of a card put down on the table.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
mkdir -p "$root/assets/sound"
python3 "$here/carta.py" "$root/assets/sound/carta.wav"
echo "wrote assets/sound/carta.wav"
