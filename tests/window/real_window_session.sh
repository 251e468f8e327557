#!/usr/bin/env bash
# Runs inside the X server that real_window.sh started: finds the window by its title, keeps a
# picture of the main screen, switches the sound off (TON), plays one whole 12-task run at
# level 1 by clicking (a box for the first tasks, Escape for the rest), keeps a picture of its
# end, and leaves with ENDE, which must end the program at once with exit code 0.
set -euo pipefail
program="$1"
artefacts="$2"
data="$(dirname "$program")/data"
args=()
[ -d "$data" ] && args=(--data "$data")

fail() { echo "real window: $*" >&2; kill "$pid" 2>/dev/null || true; exit 1; }

# A real window on the X server, whatever platform the calling shell may have chosen.
unset QT_QPA_PLATFORM
"$program" "${args[@]}" &
pid=$!

# Qt makes a few helper windows with the same title; the game's is the visible one.
window=""
for _ in $(seq 1 300); do
  window=$(xdotool search --onlyvisible --name "^ZIFFLOR-MATHE-1-4 screen 1920x1080$" 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended before its window appeared"
  sleep 0.1
done
[ -n "$window" ] || fail "no window titled 'ZIFFLOR-MATHE-1-4 screen 1920x1080' within 30 seconds"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" -eq 1305 ] && [ "$HEIGHT" -eq 915 ] || fail "window is ${WIDTH}x${HEIGHT}, not 1305x915"

shot() { import -window root "$artefacts/$1" 2>/dev/null || true; }
# Places in window coordinates, as the control bar and the answer panel lay them out.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
ton() { click 645 16; }          # TON: 620..670 × 4..28
start() { click 495 16; }        # START: 460..530 × 4..28
ende() { click 569 16; }         # ENDE: 534..604 × 4..28
first_box() { click 70 205; }    # box 1 of the panel: main area (10, 180) + (10..110, 5..45)
escape() { xdotool key --window "$window" Escape; }

sleep 1.5
shot main_screen.png
ton
sleep 0.5
start
sleep 2.5                        # the start picture shows after one second
for _ in 1 2 3 4; do             # at most four wrong answers: never game over
  first_box
  sleep 5                        # a wrong answer shows the solution for four seconds
done
for _ in 5 6 7 8 9 10 11 12; do  # Escape skips a task and counts it as right
  escape
  sleep 0.8
done
shot run_end.png

# ENDE is taken only once the run is over; with the sound off it leaves at once.
ende
for _ in $(seq 1 20); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "still running 2 seconds after ENDE (the run did not end, or TON was missed)"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "exit code $status"
echo "real window: played a 12-task run and ended with exit code 0; pictures in $artefacts"
