#!/usr/bin/env bash
# Black-box speed of headless bot rounds: game time played per second of wall time, for a save
# at round count 20 (24-platform courses), five rounds and one, over several seeds; and the
# process's fixed cost, start to the Game scene's first frame; and the mean physics step of each
# run as the game itself reports it (bar: 0.11 ms).
#   bench/headless_speed.sh [SEEDS] [BUILD_DIR]     (default 3 seeds of build/release)
set -euo pipefail
seeds=${1:-3}
build=${2:-build/release}
game=$(realpath "$build/droprace")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A save past the tutorial, then moved on to round count 20.
"$game" --headless --autoplay --rounds 1 --seed 1 --data-dir "$work/template" >/dev/null 2>&1
sqlite3 "$work/template/prefs.sqlite3" "UPDATE prefs SET value = 20 WHERE key = 'countGame';"

run() {
  local rounds=$1 seed=$2
  rm -rf "$work/save"
  mkdir "$work/save"
  cp "$work/template/prefs.sqlite3" "$work/save/"
  local began ended
  began=$(date +%s.%N)
  "$game" --headless --autoplay --verbose --rounds "$rounds" --seed "$seed" --data-dir "$work/save" \
    >/dev/null 2>"$work/log"
  ended=$(date +%s.%N)
  # Game time: the last event's time stamp, a moment before the bot quits.
  local played
  played=$(tail -n 1 "$work/save/events.jsonl" | sed 's/.*"time":\([0-9.]*\).*/\1/')
  local fixed
  fixed=$(sed -n 's/.*scene Game first shown \([0-9]*\) ms after start.*/\1/p' "$work/log" | head -n 1)
  awk -v p="$played" -v b="$began" -v e="$ended" -v f="$fixed" -v r="$rounds" -v s="$seed" \
    'BEGIN { printf "  %d round(s), seed %d: %6.1f s of game time in %5.2f s: %4.0fx; start to the Game scene %s ms\n", r, s, p, e - b, p / (e - b), f }'
  sed -n 's/.*physics: \(.*\)/      physics: \1/p' "$work/log"
}

# What the process costs before main runs (loading and linking its libraries): --help ends as
# soon as the options are read.
loads=$(for _ in $(seq 5); do
  began=$(date +%s%N); "$game" --help >/dev/null; ended=$(date +%s%N); echo $(((ended - began) / 1000000))
done | sort -n | sed -n 3p)
echo "process start to exit of --help: $loads ms median of 5 (before the times below, which start at main)"

for rounds in 5 1; do
  echo "$rounds round(s), bar: $([ "$rounds" = 5 ] && echo 150 || echo 120)x; fixed cost bar: 30 ms"
  for seed in $(seq "$seeds"); do run "$rounds" "$seed"; done
done
