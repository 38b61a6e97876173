#!/usr/bin/env bash
# Frames of real races in the window, as the game's own frame loop times them (--verbose): two bot
# rounds from a save at round count 20 (see window_bench.sh for the conditions), at a phone's
# 540 x 960 and at 1920 x 1080. Each race frame's work (events to swap) and the time from one
# frame shown to the next: count, median, 99th percentile, longest, and how many over 33 and 50 ms;
# and the process's peak resident and proportional set sizes (RSS, PSS), sampled every 0.1 s.
#   bench/race_frames.sh [BUILD_DIR] [CORES] [SEED]     (default build/release, cores 0,1, seed 1)
set -euo pipefail
build=${1:-build/release}
cores=${2:-0,1}
seed=${3:-1}
game=$(realpath "$build/droprace")
work=$(mktemp -d)
source "$(dirname "$0")/window_bench.sh"
start_xvfb
returning_save "$work/returning"

for size in "540 960" "1920 1080"; do
  read -r width height <<<"$size"
  rm -rf "$work/save"
  cp -a "$work/returning" "$work/save"
  # The window opens at the size it was last left at.
  echo "{\"x\": 0, \"y\": 0, \"width\": $width, \"height\": $height, \"fullscreen\": false}" >"$work/save/window.json"
  as_player "$cores" "$game" --verbose --autoplay --rounds 2 --seed "$seed" --data-dir "$work/save" \
    >/dev/null 2>"$work/log" &
  pid=$!
  : >"$work/memory"
  while kill -0 "$pid" 2>/dev/null; do
    awk '/^Rss:/ { r = $2 } /^Pss:/ { p = $2 } END { if (r) print r, p }' "/proc/$pid/smaps_rollup" >>"$work/memory" 2>/dev/null || true
    sleep 0.1
  done
  wait "$pid" || true
  echo "$width x $height"
  sed -n 's/.*race frames\(.*\)/  race frames\1/p' "$work/log"
  awk '{ if ($1 > r) r = $1; if ($2 > p) p = $2 } END { printf "  peak RSS %.1f MiB, peak PSS %.1f MiB\n", r / 1024, p / 1024 }' "$work/memory"
done
