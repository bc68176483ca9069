#!/usr/bin/env bash
# Fuzzes the readers of the settings and statistics files, the journal reader, the history's
# readers (the window's rows and the check of a record) and the music checker
# with libFuzzer (clang from Debian), each for SECONDS (default 30), starting
# from the regression cases in fuzz/corpus. An input that breaks a reader is left in build/fuzz:
# copy it into fuzz/corpus/<target>/ so that every test build replays it.
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
clang=${CLANGXX:-clang++-14}
if ! command -v "$clang" >/dev/null; then
  echo "fuzz: $clang missing, not fuzzed"
  exit 0
fi
out=build/fuzz
mkdir -p "$out"
version=$(sed -n 's/^project(Velmora VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
for target in settings statistics midi journal history; do
  case $target in
    midi) folder=media sources="media/midi_check.cpp core/regular_file.cpp" ;;
    journal) folder=record sources="record/journal.cpp -DVELMORA_VERSION=\"$version\"" ;;
    history) folder=record sources="record/json_value.cpp record/hand_referee.cpp record/record_check.cpp
      record/history_index.cpp core/regular_file.cpp -Iplatform" ;;
    *) folder=storage sources="storage/settings_codec.cpp storage/statistics_codec.cpp storage/windows1252.cpp
      core/texts.cpp" ;;
  esac
  binary=$out/${target}_fuzz
  if [[ ! -x $binary || -n $(find fuzz core $folder -newer "$binary" -name '*.[ch]*' | head -1) ]]; then
    # shellcheck disable=SC2086
    "$clang" -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
      -I$folder -Icore $sources "fuzz/${target}_fuzz.cpp" -o "$binary"
  fi
  # New inputs go to a scratch folder; the kept corpus is only read.
  mkdir -p "$out/corpus-$target"
  echo "fuzz: $target for ${seconds}s"
  "$binary" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=1024 -max_len=8192 \
    -artifact_prefix="$out/${target}-" -print_final_stats=1 "$out/corpus-$target" "fuzz/corpus/$target" \
    2>"$out/$target.log" || { tail -40 "$out/$target.log"; exit 1; }
  grep -E "stat::number_of_executed_units|cov:" "$out/$target.log" | tail -2
done
