#!/usr/bin/env bash
# The share of a core the game takes while nobody touches it, measured from outside on the real
# binary over 5 s of a screen at rest (GL driver threads included): a returning player's start
# menu with its banner, the same with the splash's interstitial left up, and a first launch's
# consent window; see window_bench.sh for the conditions (the default ad networks).
#   bench/idle_menu.sh [BUILD_DIR] [CORES]      (default build/release, cores 0,1)
set -euo pipefail
build=${1:-build/release}
cores=${2:-0,1}
game=$(realpath "$build/droprace")
work=$(mktemp -d)
source "$(dirname "$0")/window_bench.sh"
start_xvfb
returning_save "$work/returning"
# No interstitial ever fills, so the splash hands over to the start menu itself.
cat >"$work/no-interstitial.json" <<'JSON'
{"adNetworkAInterstitialFill": {"loadSeconds": 1.0, "fillRate": 0.0},
 "adNetworkBInterstitialFill": {"loadSeconds": 1.0, "fillRate": 0.0}}
JSON

# Process CPU seconds (user + system, every thread) from /proc.
cpu_seconds() { awk -v hz="$(getconf CLK_TCK)" '{ print ($14 + $15) / hz }' "/proc/$1/stat"; }

# measure LABEL SAVE FROM_SECONDS [droprace options...]: cores used from FROM_SECONDS to 5 s later.
measure() {
  local label=$1 save=$2 from=$3; shift 3
  rm -rf "$work/save"
  mkdir -p "$work/save"
  [ -n "$save" ] && cp -a "$save/." "$work/save/"
  as_player "$cores" "$game" --data-dir "$work/save" "$@" 2>/dev/null &
  local pid=$!
  sleep "$from"
  local before after
  before=$(cpu_seconds "$pid")
  sleep 5
  after=$(cpu_seconds "$pid")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  awk -v a="$after" -v b="$before" -v l="$label" 'BEGIN { printf "%-44s %.2f cores\n", l, (a - b) / 5 }'
}

measure "start menu, banner up, untouched" "$work/returning" 6 --seed 1 --settings "$work/no-interstitial.json"
measure "the splash's interstitial left up" "$work/returning" 5 --seed 1
measure "first launch: the consent window" "" 4 --seed 1
