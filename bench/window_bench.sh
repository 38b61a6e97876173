# Sourced by the window benchmarks: the conditions a player meets on a machine without a GPU.
#   start_xvfb                 a display of its own, in $display, stopped at exit
#   returning_save DIR         a save at round count 20 with the privacy policy accepted
#   as_player CORES CMD...     execs CMD on those cores, two llvmpipe threads, SDL's dummy
#                              audio driver and an empty shader cache of its own: call it in a
#                              subshell, ( ... ) or with &, whose process then is the game's
# The caller sets $game (the binary) and $work (a scratch folder removed at exit).

start_xvfb() {
  display=:$((90 + RANDOM % 800))
  Xvfb "$display" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
  for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
}

returning_save() {
  "$game" --headless --autoplay --rounds 1 --seed 1 --data-dir "$1" >/dev/null 2>&1
  sqlite3 "$1/prefs.sqlite3" "UPDATE prefs SET value = 20 WHERE key = 'countGame'"
}

as_player() {
  local cores=$1; shift
  local cache
  cache=$(mktemp -d -p "$work")
  DISPLAY=$display SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} LP_NUM_THREADS=2 MESA_SHADER_CACHE_DIR=$cache \
    exec taskset -c "$cores" "$@"
}
