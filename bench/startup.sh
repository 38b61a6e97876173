#!/usr/bin/env bash
# Start-up of the window as a returning player meets it (see window_bench.sh: a save at round
# count 20, an empty shader cache each run, two llvmpipe threads on two cores): from the exec to
# the first frame shown (the splash), and the game screen's own cost (the start menu over the
# course: its load, build and first draw, from the splash's last frame), median and spread, with
# SDL's dummy audio device and without one (as on a machine with no sound card).
#   bench/startup.sh [RUNS] [BUILD_DIR] [CORES]     (default 11 runs of build/release, cores 0,1)
set -euo pipefail
runs=${1:-11}
build=${2:-build/release}
cores=${3:-0,1}
game=$(realpath "$build/droprace")
work=$(mktemp -d)
source "$(dirname "$0")/window_bench.sh"
start_xvfb
returning_save "$work/returning"

# "median (min to max)" of the numbers on standard input.
summary() {
  sort -n | awk '{ v[NR] = $1 } END {
    if (NR == 0) { print "no runs"; exit }
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%5.0f ms median (%d to %d ms)\n", m, v[1], v[NR] }'
}

measure() {
  local label=$1 driver=$2
  : >"$work/first" ; : >"$work/own"
  for _ in $(seq "$runs"); do
    rm -rf "$work/save"
    cp -a "$work/returning" "$work/save"
    local before
    before=$(date +%s%3N)
    (SDL_AUDIODRIVER=$driver as_player "$cores" "$game" --verbose --seed 1 --data-dir "$work/save" \
      --screenshot "$work/shot.png" --at 5 2>"$work/log") || true
    sed -n 's/.*first frame shown [0-9]* ms after start, at \([0-9]*\) ms of the wall clock.*/\1/p' "$work/log" |
      awk -v b="$before" '{ print $1 - b }' >>"$work/first"
    sed -n 's/.*scene Game first shown [0-9]* ms after start, \([0-9]*\) ms after the frame before.*/\1/p' "$work/log" >>"$work/own"
  done
  echo "$label"
  echo "  exec -> first frame:  $(summary <"$work/first")"
  echo "  game screen's own:    $(summary <"$work/own")   (after the splash's wait for its ad)"
}

echo "$runs runs each, display $display, cores $cores"
measure "audio device (SDL dummy driver)" dummy
# No driver that opens: ALSA finds no card here, as on any machine without one.
measure "no audio device" alsa
