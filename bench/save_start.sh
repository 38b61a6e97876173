#!/usr/bin/env bash
# What a large save costs a start, from exec: a returning player's save as the game writes it, the
# same with a 5 MB name, with a million rows of keys the game never reads, and with both. For each,
# start to the Game scene's first frame (median of RUNS) and the peak memory of a one-round
# headless run (maximum resident set size). Bars: within 100 ms of the plain save, within 40 MiB.
#   bench/save_start.sh [RUNS] [BUILD_DIR]     (default 5 runs of build/release)
set -euo pipefail
runs=${1:-5}
game=$(realpath "${2:-build/release}/droprace")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$game" --headless --autoplay --rounds 1 --seed 1 --data-dir "$work/plain" >/dev/null 2>&1
sqlite3 "$work/plain/prefs.sqlite3" "UPDATE prefs SET value = 20 WHERE key = 'countGame'"
name="UPDATE prefs SET value = CAST(zeroblob(5000000) AS TEXT) WHERE key = 'playerName'; INSERT OR IGNORE INTO prefs VALUES ('playerName', 'string', CAST(zeroblob(5000000) AS TEXT));"
junk="WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000) INSERT INTO prefs SELECT 'junk' || i, 'string', 'junk row ' || i FROM n;"
for save in name junk both; do cp -r "$work/plain" "$work/$save"; done
sqlite3 "$work/name/prefs.sqlite3" "$name"
sqlite3 "$work/junk/prefs.sqlite3" "$junk"
sqlite3 "$work/both/prefs.sqlite3" "$name $junk"

for save in plain name junk both; do
  size=$(du -k "$work/$save/prefs.sqlite3" | cut -f1)
  starts=()
  for _ in $(seq "$runs"); do
    rm -rf "$work/run" && cp -r "$work/$save" "$work/run"
    "$game" --headless --autoplay --verbose --rounds 1 --seed 2 --data-dir "$work/run" 2>"$work/log" >/dev/null
    starts+=("$(sed -n 's/.*scene Game first shown \([0-9]*\) ms after start.*/\1/p' "$work/log" | head -n 1)")
  done
  median=$(printf '%s\n' "${starts[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
  rm -rf "$work/run" && cp -r "$work/$save" "$work/run"
  peak=$(/usr/bin/time -f %M "$game" --headless --autoplay --rounds 1 --seed 2 --data-dir "$work/run" 2>&1 >/dev/null | tail -n 1)
  printf '%-5s save of %7d KiB: start to the Game scene %5s ms (median of %d), peak memory %6d KiB\n' \
    "$save" "$size" "$median" "$runs" "$peak"
done
