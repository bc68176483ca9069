#!/usr/bin/env bash
# The real program under Xvfb (no window manager) keeps its window's place and size
# across a new start. Within one X server of 1280 x 1024 a copy of the program in a
# fresh folder is started again and again; each case of the table below starts from
# a line of the game's own small settings file (or none), may move and size the
# window from outside (xdotool), and checks where the window is at the next start.
# Usage: window_place_restart_test.sh PROGRAM
set -euo pipefail
program=$1
for tool in xvfb-run xdotool; do
  command -v $tool >/dev/null || { echo "$tool missing: not run"; exit 0; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/velmora"
unset QT_QPA_PLATFORM
export HOME=$work XDG_DATA_HOME=$work/data

# The display search starts at VELMORA_XVFB_FROM (a range of one's own), or at a number of this process.
xvfb-run -a -n "${VELMORA_XVFB_FROM:-$((100 + $$ % 5000))}" -s '-screen 0 1280x1024x24' bash -s "$work" <<'INSIDE'
set -uo pipefail
work=$1 cfg=$1/velmora-players.cfg pid=
trap '[ -n "$pid" ] && kill -9 $pid 2>/dev/null' EXIT
fail() { echo "FAIL: $*"; cat "$cfg" 2>/dev/null; tail -5 "$work/log" 2>/dev/null; exit 1; }

# Waits up to 30 s for a command to succeed.
until_true() {
  for i in $(seq 300); do "$@" && return 0; sleep 0.1; done
  return 1
}

# Starts the program and waits for its partner panel on the screen: the window is
# mapped where the program put it. Sets $pid and $w.
start() {
  VELMORA_TIMINGS=1 "$work/velmora" 2>"$work/log" & pid=$!
  until_true grep -q "velmora-timing partner-panel" "$work/log" || fail "no partner panel"
  w=$(xdotool search --onlyvisible --name "^Tarnolux - Velmora$" | head -1)
  [ -n "$w" ] || fail "no window"
}
stop() { kill $pid; wait $pid 2>/dev/null; pid=; }
geometry() {
  eval "$(xdotool getwindowgeometry --shell "$w")"
  echo "$X,$Y,$WIDTH,$HEIGHT"
}
# Moves and sizes the window from outside, again every 2 s until it is there.
place() {
  local want=$1,$2,$3,$4 i
  for i in $(seq 300); do
    if ((i % 20 == 1)); then
      xdotool windowsize "$w" "$3" "$4"
      xdotool windowmove "$w" "$1" "$2"
    fi
    [ "$(geometry)" = "$want" ] && return 0
    sleep 0.1
  done
  fail "the window never went to $want (it is at $(geometry))"
}
kept() { grep -qx "window=$1" "$cfg" 2>/dev/null; }

# A case: the file's line before the start ("" for none), the place to move the
# window to ("" to leave it), and the place expected at the next start.
screen=0,0,1280,1024
cases=(
  "the first start fills the screen|||$screen"
  "a window sized and moved from outside (Qt still holds it maximised)|window=0,0,1280,1024,maximised|60,40,900,650|60,40,900,650"
  "a window moved to the bottom right corner|window=60,40,900,650,normal|380,374,900,650|380,374,900,650"
  "a place off every screen is brought inside|window=3000,2500,900,650,normal||380,374,900,650"
  "a place larger than the screen is brought inside|window=-50,-50,2000,1500,normal||$screen"
  "a maximised window fills the screen|window=100,80,640,480,maximised||$screen"
  "a damaged line: the screen filled as by default|window=60,40,9x0,650,normal||$screen"
)
for row in "${cases[@]}"; do
  IFS='|' read -r what line move expected <<<"$row"
  if [ -n "$line" ]; then printf 'computer_players=expert\n%s\n' "$line" >"$cfg"; else rm -f "$cfg"; fi
  if [ -n "$move" ]; then
    start
    IFS=, read -r x y width height <<<"$move"
    place "$x" "$y" "$width" "$height"
    until_true kept "$move,normal" || fail "$what: the place was not kept"
    stop
  fi
  start
  # A place the program corrects after the first paint is waited for.
  until_true test "$(geometry)" = "$expected" || fail "$what: at the start the window is at $(geometry), not $expected"
  [ -z "$line" ] || grep -qx "computer_players=expert" "$cfg" || fail "$what: the file's other line was lost"
  stop
  echo "ok: $what"
done
INSIDE
status=$?
[ $status -eq 0 ] && echo "window place kept across a new start"
exit $status
