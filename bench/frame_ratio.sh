#!/usr/bin/env bash
# frame_bench's frame over Bullet's step (GameFrame: the one course; GameFrames: six), taken over
# several copies of the program file: the same bytes run up to 1 % apart from one file to another,
# as their pages happen to sit in memory, so one file alone can land either side of the bar.
# Each copy runs RUNS times, the copies taking turns; prints each copy's median and the median
# over copies.
#   bench/frame_ratio.sh [COPIES] [RUNS] [BUILD_DIR]     (default 6 copies, 3 runs, build/release)
# Pin it on a busy machine: taskset -c 3 bench/frame_ratio.sh
set -euo pipefail
copies=${1:-6}
runs=${2:-3}
build=${3:-build/release}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for c in $(seq 1 "$copies"); do cp "$build/frame_bench" "$work/frame_bench$c"; done

# The median of the numbers on standard input.
median() {
  sort -n | awk '{ v[NR] = $1 } END { printf "%.4f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

for r in $(seq 1 "$runs"); do
  for c in $(seq 1 "$copies"); do
    "$work/frame_bench$c" --benchmark_filter='GameFrame' 2>/dev/null |
      sed -n "s/^\(GameFrames\?\)\/.*frame_per_bullet=\([0-9.]*\).*/\1 $c \2/p"
  done
done >"$work/runs"

for name in GameFrame GameFrames; do
  each=""
  for c in $(seq 1 "$copies"); do
    each+="$(awk -v n="$name" -v c="$c" '$1 == n && $2 == c { print $3 }' "$work/runs" | median) "
  done
  echo "$name: frame_per_bullet $(tr ' ' '\n' <<<"$each" | grep . | median) over $copies copies (${each% })"
done
