#!/usr/bin/env bash
# Builds the game alone (release; with the music and the card sound it reads) and starts it.
# The tests, fuzzers and benchmarks are built by scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_WITH_QT=ON >/dev/null
cmake --build build/release --target velmora
exec build/release/app/velmora "$@"
