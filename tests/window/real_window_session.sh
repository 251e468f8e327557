#!/usr/bin/env bash
# Runs inside the X server that real_window.sh started.
set -euo pipefail
program="$1"
artefacts="$2"
data="$(dirname "$program")/data"
args=()
[ -d "$data" ] && args=(--data "$data")

fail() { echo "real window: $*" >&2; kill "$pid" 2>/dev/null || true; exit 1; }

"$program" "${args[@]}" &
pid=$!

# The window, found by its title within ten seconds.
window=""
for _ in $(seq 1 100); do
  window=$(xdotool search --name "^ZIFFLOR-MATHE-1-4 screen 1920x1080$" 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended before its window appeared"
  sleep 0.1
done
[ -n "$window" ] || fail "no window titled 'ZIFFLOR-MATHE-1-4 screen 1920x1080'"

# Let the start-up finish drawing, then keep a picture of the main screen.
sleep 1.5
import -window root "$artefacts/main_screen.png" 2>/dev/null || xwd -root -silent > "$artefacts/main_screen.xwd" || true
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "real window: $WIDTH x $HEIGHT at $X,$Y, screenshot in $artefacts"

# Button centres in window coordinates, as the control bar lays them out.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.4; }
click 645 16    # TON: 620..670 × 4..28
click 569 16    # ENDE: 534..604 × 4..28

for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "still running 5 seconds after ENDE"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "exit code $status"
echo "real window: ended with exit code 0"
