#!/usr/bin/env bash
# Runs inside the X server that small_screen.sh started: finds the window, checks that it fits
# the screen whole at one scale for both directions, keeps a picture, switches the sound off,
# plays a 12-task run at level 1 by clicking the first box (scaled places) for the first tasks
# and Escape for the rest, and leaves with ENDE. Every step waits for what the screen shows.
set -euo pipefail
program="$1"
artefacts="$2"
data="$(dirname "$program")/data"
args=()
[ -d "$data" ] && args=(--data "$data")

fail() { echo "small screen: $*" >&2; shot small_screen_failure.png; kill "$pid" 2>/dev/null || true; exit 1; }

unset QT_QPA_PLATFORM
"$program" "${args[@]}" &
pid=$!

window=""
for _ in $(seq 1 300); do
  window=$(xdotool search --onlyvisible --name "^ZIFFLOR-MATHE-1-4 screen 1366x768$" 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended before its window appeared"
  sleep 0.1
done
[ -n "$window" ] || fail "no window titled 'ZIFFLOR-MATHE-1-4 screen 1366x768' within 30 seconds"
eval "$(xdotool getwindowgeometry --shell "$window")"
left=$X
top=$Y
width=$WIDTH
height=$HEIGHT
# Whole on the screen, smaller than the window, one scale both ways (to a pixel).
[ $((left + width)) -le 1366 ] && [ $((top + height)) -le 768 ] || fail "window ${width}x${height}+${left}+${top} is not on the screen whole"
[ "$height" -lt 915 ] || fail "window is ${width}x${height}, not scaled down"
[ $((width * 915 / 1305 - height)) -le 1 ] && [ $((height - width * 915 / 1305)) -le 1 ] ||
  fail "window ${width}x${height} is not scaled evenly"

# A window point (game coordinates) where the screen shows it.
sx() { echo $(($1 * width / 1305)); }
sy() { echo $(($1 * height / 915)); }
shot() { import -window root "$artefacts/$1" 2>/dev/null || true; }
keep() { shot "$1"; [ -s "$artefacts/$1" ] || fail "no picture $1 was kept"; }
pixel() {
  import -window root -crop "1x1+$((left + $(sx "$1")))+$((top + $(sy "$2")))" -depth 8 txt:- 2>/dev/null |
    grep -o '#[0-9A-F]\{6\}' | head -n 1
}
wait_for() {
  local x="$1" y="$2" colour="$3" seconds="$4" what="$5"
  for _ in $(seq 1 $((seconds * 5))); do
    [ "$(pixel "$x" "$y")" = "$colour" ] && return 0
    kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for $what"
    sleep 0.2
  done
  fail "no $what within $seconds seconds (pixel $x,$y is $(pixel "$x" "$y"), not $colour)"
}
click() { xdotool mousemove --window "$window" "$(sx "$1")" "$(sy "$2")" click 1; }
ton() { click 645 16; }          # TON: 620..670 × 4..28
start() { click 495 16; }        # START: 460..530 × 4..28
ende() { click 569 16; }         # ENDE: 534..604 × 4..28
first_box() { click 60 205; }    # box 1 of the panel: main area (10, 180) + (10..110, 5..45)
escape() { xdotool key --window "$window" Escape; }
yellow="#FFFF00"
blue="#0000FF"
# The progress bar (830, 7), 315 wide: after task k of 12 it reaches k · 315 / 12 pixels; a
# point a few pixels inside its end, clear of the blended edge.
progress_x() { echo $((830 + $1 * 315 / 12 - 4)); }

wait_for 684 12 "#64FF64" 30 "sound switch showing AN"
keep small_screen.png
ton
wait_for 684 12 "#FF6464" 10 "sound switch showing AUS"
start
wait_for 25 192 "$yellow" 30 "first answer box"
for k in 1 2 3; do               # at most three wrong answers: never game over
  first_box
  wait_for "$(progress_x "$k")" 19 "$blue" 20 "progress after task $k"
done
keep small_screen_task.png
for k in 4 5 6 7 8 9 10 11 12; do
  escape
  wait_for "$(progress_x "$k")" 19 "$blue" 20 "progress after task $k"
done
sleep 0.5
keep small_screen_run_end.png

ende
for _ in $(seq 1 20); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "still running 2 seconds after ENDE"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "exit code $status"
echo "small screen: the window fits 1366x768 at ${width}x${height}; played a 12-task run by clicking; pictures in $artefacts"
