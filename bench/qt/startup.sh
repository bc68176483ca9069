#!/usr/bin/env bash
# Start-up time of the real program under Xvfb: from the launch to the table
# window's first paint and to the partner panel's, median of N runs.
#   bench/qt/startup.sh [path/to/velmora] [runs]
set -euo pipefail
program=${1:-build/qt/app/velmora}
runs=${2:-20}
program=$(readlink -f "$program")
xvfb-run -a -s "-screen 0 1920x1080x24" bash -s "$program" "$runs" <<'INNER'
program=$1; runs=$2
log=$(mktemp)
window=(); panel=()
for i in $(seq "$runs"); do
  t0=$(date +%s%N)
  env -u QT_QPA_PLATFORM VELMORA_TIMINGS=1 "$program" 2>"$log" &
  pid=$!
  for j in $(seq 500); do grep -q partner-panel "$log" && break; sleep 0.02; done
  kill "$pid"; wait "$pid" 2>/dev/null || true
  w=$(awk '/table-window/ {print $NF}' "$log"); p=$(awk '/partner-panel/ {print $NF}' "$log")
  window+=("$(awk -v a="$w" -v t="$t0" 'BEGIN {printf "%.1f", a - t / 1e6}')")
  panel+=("$(awk -v a="$p" -v t="$t0" 'BEGIN {printf "%.1f", a - t / 1e6}')")
done
rm -f "$log"
median() { printf '%s\n' "$@" | sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }
echo "runs: $runs"
echo "first visible window: median $(median "${window[@]}") ms (all: ${window[*]})"
echo "partner panel:        median $(median "${panel[@]}") ms (all: ${panel[*]})"
INNER
