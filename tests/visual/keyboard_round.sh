#!/usr/bin/env bash
# A first launch played in the real window with keys alone, as xdotool types them: the consent
# accepted by Enter, Start by Enter, the tutorial steered by the arrows to the finish, the next
# round by Enter on the results, then that round's Start.
set -euo pipefail
# A display of its own, so that no other test's window takes the keys.
if [ -z "${KEYBOARD_ROUND_DISPLAY:-}" ]; then
  exec env KEYBOARD_ROUND_DISPLAY=own xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi
game=$1
dir=$(mktemp -d)
pid=""
cleanup() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap cleanup EXIT
SDL_AUDIODRIVER=dummy "$game" --data-dir "$dir" --seed 3 --lang en 2>"$dir/log" &
pid=$!

win=""
for _ in $(seq 1 100); do
  win=$(xdotool search --pid "$pid" 2>/dev/null | head -1 || true)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "no game window"; exit 1; }

sent() { grep -q "\"name\":\"$1\"" "$dir/events.jsonl" 2>/dev/null; }
# Waits up to $2 seconds for the event $1.
await() {
  for _ in $(seq 1 $(($2 * 10))); do
    sent "$1" && return 0
    sleep 0.1
  done
  echo "no $1 after $2 s"
  cat "$dir/log"
  exit 1
}
key() { xdotool key --window "$win" "$@"; }
hold() {
  xdotool keydown --window "$win" "$1"
  sleep "$2"
  xdotool keyup --window "$win" "$1"
}

# Enter, once a second until the event $1 comes, at most $2 times: a busy machine may draw the
# first frames late, or take two quick presses in one frame.
enter_until() {
  for _ in $(seq 1 "$2"); do
    sent "$1" && return 0
    key Return
    sleep 1
  done
  await "$1" 1
}

# Enter accepts the consent, the next one presses Start.
enter_until EV_StartTutor 20
# Round and round the platform in widening sweeps until the ball has dropped to the finish.
for sweep in $(seq 1 40); do
  sent EV_FinishTutor && break
  step=$(awk "BEGIN { print 0.3 + 0.1 * ($sweep % 6) }")
  for arrow in Down Left Up Right; do
    hold "$arrow" "$step"
    sent EV_FinishTutor && break
  done
done
await EV_FinishTutor 5
# The results offer the next round on their main button; then an interstitial may come, which
# Enter closes once it can be closed, and the menu's Start.
enter_until BTN_GameOver_NextGame 10
enter_until EV_StartGame1 20
# The tutorial played by keys plays back the same from its replay.
replay=$(ls "$dir"/replays/*-round0.replay 2>/dev/null | head -1)
[ -n "$replay" ] || { echo "no replay of the tutorial"; ls -R "$dir"; exit 1; }
"$game" --headless --replay "$replay" >"$dir/replayed" 2>&1 || { echo "the tutorial's replay differs"; cat "$dir/replayed"; exit 1; }
