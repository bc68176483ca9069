#!/usr/bin/env bash
# Processor used by the real program while it waits for the user (the partner
# panel), over 10 seconds, under Xvfb: percent of one core.
#   bench/qt/idle_cpu.sh [path/to/velmora] [seconds]
set -euo pipefail
program=$(readlink -f "${1:-build/qt/app/velmora}")
seconds=${2:-10}
xvfb-run -a -s "-screen 0 1920x1080x24" bash -s "$program" "$seconds" <<'INNER'
program=$1; seconds=$2
env -u QT_QPA_PLATFORM "$program" 2>/dev/null &
pid=$!
sleep 3  # past the start-up
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
a=$(ticks); sleep "$seconds"; b=$(ticks)
hz=$(getconf CLK_TCK)
kill "$pid"; wait "$pid" 2>/dev/null || true
awk -v a="$a" -v b="$b" -v hz="$hz" -v s="$seconds" \
  'BEGIN {printf "waiting at the partner panel: %.2f%% of one core over %d s (%d ticks of 1/%d s)\n", 100 * (b - a) / hz / s, s, b - a, hz}'
INNER
