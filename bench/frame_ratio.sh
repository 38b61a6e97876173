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

for r in $(seq 1 "$runs"); do
  for c in $(seq 1 "$copies"); do
    "$work/frame_bench$c" --benchmark_filter='GameFrame' 2>/dev/null |
      sed -n "s/^\(GameFrames\?\)\/.*frame_per_bullet=\([0-9.]*\).*/\1 $c \2/p"
  done
done | python3 -c '
import collections, statistics, sys
runs = collections.defaultdict(list)
for line in sys.stdin:
    name, copy, ratio = line.split()
    runs[(name, int(copy))].append(float(ratio))
for name in ("GameFrame", "GameFrames"):
    medians = [statistics.median(v) for (n, c), v in sorted(runs.items()) if n == name]
    each = " ".join(f"{m:.4f}" for m in medians)
    print(f"{name}: frame_per_bullet {statistics.median(medians):.4f} over {len(medians)} copies ({each})")
'
