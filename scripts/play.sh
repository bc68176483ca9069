#!/usr/bin/env bash
# Builds Velmora (release) and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_WITH_QT=ON >/dev/null
cmake --build build/release
exec build/release/app/velmora "$@"
