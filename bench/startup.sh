#!/usr/bin/env bash
# Start-up of the window: process start to the first frame shown (the splash) and to the Game
# scene's first frame (the start menu over the course), and that screen's own cost from the last
# splash frame, over several runs on one Xvfb display, without an audio device (as on a machine
# with no sound card) and with SDL's dummy one.
#   bench/startup.sh [RUNS] [BUILD_DIR]     (default 11 runs of build/release)
set -euo pipefail
runs=${1:-11}
build=${2:-build/release}
game=$(realpath "$build/droprace")
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT

display=:$((90 + RANDOM % 800))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done

# A save past the tutorial and the consent window, made by one headless bot round.
"$game" --headless --autoplay --rounds 1 --seed 1 --data-dir "$work/save" >/dev/null 2>&1

# "median (min to max)" of the numbers on standard input.
summary() {
  sort -n | awk '{ v[NR] = $1 } END {
    if (NR == 0) { print "no runs"; exit }
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%5.0f ms median (%d to %d ms)\n", m, v[1], v[NR] }'
}

measure() {
  local label=$1 driver=$2
  : >"$work/first" ; : >"$work/game" ; : >"$work/own"
  for _ in $(seq "$runs"); do
    DISPLAY=$display SDL_AUDIODRIVER=$driver "$game" --verbose --data-dir "$work/save" \
      --screenshot "$work/shot.png" --at 5 2>"$work/log" || true
    sed -n 's/.*first frame shown \([0-9]*\) ms after start.*/\1/p' "$work/log" >>"$work/first"
    sed -n 's/.*scene Game first shown \([0-9]*\) ms after start.*/\1/p' "$work/log" >>"$work/game"
    sed -n 's/.*scene Game first shown [0-9]* ms after start, \([0-9]*\) ms after the frame before.*/\1/p' "$work/log" >>"$work/own"
  done
  echo "$label"
  echo "  start -> first frame: $(summary <"$work/first")   bar: 150 ms median without a device"
  echo "  start -> game screen: $(summary <"$work/game")   (after the splash's wait for an ad)"
  echo "  game screen's own:    $(summary <"$work/own")   (load, build and first draw; bar: 200 ms from start without the splash)"
}

echo "$runs runs each, display $display"
# No driver that opens: ALSA finds no card here, as on any machine without one.
measure "no audio device" alsa
measure "audio device (SDL dummy driver)" dummy
