#!/usr/bin/env bash
# Quit ends the real program at once whatever the sound does: with the sound
# server frozen (kill -STOP) before the start, Quit chosen while the output still
# waits for the server and again once it has passed on to the ALSA driver; and
# with named pipes in place of the card sound and of the user's files. A copy of
# the program in a fresh folder is started under Xvfb against a PulseAudio daemon
# of its own (a null sink, in a runtime folder of its own); Quit is chosen from
# the keyboard and answered Yes, and the program must be gone within 5 s (it used
# to hang a minute, or for ever). Prints the time each took.
# Usage: quit_sound_test.sh PROGRAM CARD_SOUND
set -euo pipefail
program=$1 card=$2
for tool in xvfb-run xdotool pulseaudio pactl; do
  command -v $tool >/dev/null || { echo "$tool missing: not run"; exit 0; }
done
work=$(mktemp -d)
daemon=
cleanup() {
  if [[ -n $daemon ]]; then
    kill -CONT "$daemon" 2>/dev/null || true
    kill "$daemon" 2>/dev/null || true
    wait "$daemon" 2>/dev/null || true
  fi
  rm -rf "$work" || true
}
trap cleanup EXIT
unset QT_QPA_PLATFORM PULSE_SERVER
export HOME=$work XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A program folder: the program and its card sound.
folder() {
  mkdir "$work/$1"
  cp "$program" "$work/$1/velmora"
  cp "$card" "$work/$1/carta.wav"
}

# Starts the program of folder $1, waits for its window and, when $2 is given,
# until the program's standard error has a line with $2; then Quit (Alt+Q) and Yes
# (Return). Prints the milliseconds from the answer to the program's end,
# "no-window", "no-question" or "hung".
quit_time() {
  xvfb-run -a -n "${VELMORA_XVFB_FROM:-$((100 + $$ % 5000))}" -s '-screen 0 1280x1024x24' bash -c '
    ms() { echo $(( $(date +%s%N) / 1000000 )); }
    "$0/velmora" 2>"$0/log" & pid=$!
    for i in $(seq 300); do
      w=$(xdotool search --onlyvisible --name "Tarnolux - Velmora" 2>/dev/null | head -1)
      [ -n "$w" ] && break
      sleep 0.1
    done
    [ -n "$w" ] || { echo no-window; kill -9 $pid; exit 0; }
    if [ -n "$1" ]; then
      for i in $(seq 300); do grep -q "$1" "$0/log" && break; sleep 0.1; done
      grep -q "$1" "$0/log" || { echo "never said: $1"; kill -9 $pid; exit 0; }
    fi
    # Alt+Q until the question is up (the window takes keys once it is mapped and focused).
    for i in $(seq 100); do
      xdotool windowfocus --sync "$w" key --window "$w" alt+q 2>/dev/null || true
      d=$(xdotool search --onlyvisible --name "^Velmora$" 2>/dev/null | head -1)
      [ -n "$d" ] && break
      sleep 0.1
    done
    [ -n "$d" ] || { echo no-question; kill -9 $pid; exit 0; }
    xdotool windowfocus --sync "$d" key Return 2>/dev/null || xdotool key Return
    answered=$(ms)
    for i in $(seq 500); do kill -0 $pid 2>/dev/null || break; sleep 0.01; done
    if kill -0 $pid 2>/dev/null; then echo hung; kill -9 $pid; exit 0; fi
    echo "$(( $(ms) - answered )) ms"
  ' "$work/$1" "${2:-}"
}

failed=0
check() {  # what, result
  if [[ $2 =~ ^[0-9]+\ ms$ ]]; then
    echo "$1: ended $2 after Quit"
  else
    echo "FAIL: $1: $2"
    failed=1
  fi
}

# The daemon, with a null sink as its only output; then frozen.
pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-target=stderr \
  --load="module-null-sink sink_name=null" --load=module-native-protocol-unix >/dev/null 2>&1 &
daemon=$!
for i in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || { echo "FAIL: the sound server did not start"; exit 1; }
kill -STOP "$daemon"

folder frozen
check "frozen sound server, Quit at once" "$(quit_time frozen)"
# The output gives the frozen server up after 3 s and goes on to ALSA, whose
# PulseAudio hook waits on the same frozen server.
check "frozen sound server, Quit after the output gave it up" "$(quit_time frozen "sound server did not answer")"

# Named pipes in place of the card sound and the user's files; no sound server.
folder pipes
rm "$work/pipes/carta.wav"
for f in carta.wav Config.qzd velmora-players.cfg stat.qzd; do mkfifo "$work/pipes/$f"; done
check "named pipes for the card sound and the user's files" "$(PULSE_SERVER=unix:/nonexistent quit_time pipes)"

exit $failed
