#!/usr/bin/env bash
# Runs inside the X server that real_window.sh started: finds the window by its title, keeps a
# picture of the main screen, switches the sound off (TON), plays one whole 12-task run at
# level 1 by clicking (a box for the first tasks, Escape for the rest), and leaves with ENDE,
# which must end the program at once with exit code 0. Every step waits for what the screen
# shows (the sound switch, the first box, the progress bar after each task), so the test fails
# when a run was not played, and it never depends on how fast the machine is.
set -euo pipefail
program="$1"
artefacts="$2"
data="$(dirname "$program")/data"
args=()
[ -d "$data" ] && args=(--data "$data")

fail() { echo "real window: $*" >&2; shot failure.png; kill "$pid" 2>/dev/null || true; exit 1; }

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
left=$X
top=$Y

shot() { import -window root "$artefacts/$1" 2>/dev/null || true; }
keep() { shot "$1"; [ -s "$artefacts/$1" ] || fail "no picture $1 was kept"; }
# The colour (#RRGGBB) of the screen at window point x, y.
pixel() {
  import -window root -crop "1x1+$((left + $1))+$((top + $2))" -depth 8 txt:- 2>/dev/null |
    grep -o '#[0-9A-F]\{6\}' | head -n 1
}
# Waits until window point x, y shows the colour; fails after the given seconds.
wait_for() {
  local x="$1" y="$2" colour="$3" seconds="$4" what="$5"
  for _ in $(seq 1 $((seconds * 5))); do
    [ "$(pixel "$x" "$y")" = "$colour" ] && return 0
    kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for $what"
    sleep 0.2
  done
  fail "no $what within $seconds seconds (pixel $x,$y is $(pixel "$x" "$y"), not $colour)"
}
# Places in window coordinates, as the control bar and the answer panel lay them out.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
ton() { click 645 16; }          # TON: 620..670 × 4..28
start() { click 495 16; }        # START: 460..530 × 4..28
ende() { click 569 16; }         # ENDE: 534..604 × 4..28
first_box() { click 70 205; }    # box 1 of the panel: main area (10, 180) + (10..110, 5..45)
escape() { xdotool key --window "$window" Escape; }
yellow="#FFFF00"
blue="#0000FF"
# The progress bar (830, 7), 315 wide: after task k of 12 it reaches k · 315 / 12 pixels.
progress_x() { echo $((830 + $1 * 315 / 12 - 1)); }

wait_for 684 10 "#64FF64" 30 "sound switch showing AN"
keep main_screen.png
ton
wait_for 684 10 "#FF6464" 10 "sound switch showing AUS"
start
wait_for 25 190 "$yellow" 30 "first answer box"
for k in 1 2 3 4; do             # at most four wrong answers: never game over
  first_box
  wait_for "$(progress_x "$k")" 19 "$blue" 20 "progress after task $k"
done
for k in 5 6 7 8 9 10 11 12; do  # Escape skips a task and counts it as right
  escape
  wait_for "$(progress_x "$k")" 19 "$blue" 20 "progress after task $k"
done
# What only a played run leaves: the full progress bar and the last task's yellow box row.
[ "$(pixel 1144 19)" = "$blue" ] || fail "the progress bar is not full"
for b in 1 2 3 4 5 6; do
  [ "$(pixel $((120 * (b - 1) + 25)) 190)" = "$yellow" ] || fail "box $b of the last row is not yellow"
done
sleep 0.5                        # the run's last line and cues
keep run_end.png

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
