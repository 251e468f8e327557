#!/usr/bin/env bash
# Runs inside the X server that small_screen.sh started: finds the window, checks that it fits
# the screen whole at one scale for both directions, keeps a picture, switches the sound off,
# plays a 12-task run at level 1 by clicking the first box (where the scaled window shows it)
# for the first tasks and Escape for the rest, and leaves with ENDE. Every step waits for what
# the screen shows.
set -euo pipefail
program="$1"
artefacts="$2"
source "$(dirname "$0")/window_lib.sh"
data_args "$program"

launch "^ZIFFLOR-MATHE-1-4 screen 1366x768$" "$program" "${args[@]}"
scale_to_shown
# Whole on the screen, smaller than the window, one scale both ways (to a pixel).
[ $((left + width)) -le 1366 ] && [ $((top + height)) -le 768 ] || fail "window ${width}x${height}+${left}+${top} is not on the screen whole"
[ "$height" -lt 915 ] || fail "window is ${width}x${height}, not scaled down"
[ $((width * 915 / 1305 - height)) -le 1 ] && [ $((height - width * 915 / 1305)) -le 1 ] ||
  fail "window ${width}x${height} is not scaled evenly"

# The progress bar (830, 7), 315 wide: after task k of 12 it reaches k · 315 / 12 pixels; a
# point a few pixels inside its end, clear of the blended edge.
progress_x() { echo $((830 + $1 * 315 / 12 - 4)); }

wait_for 684 12 "$sound_on_green" 30 "sound switch showing AN"
keep small_screen.png
ton
wait_for 684 12 "$sound_off_red" 10 "sound switch showing AUS"
start
wait_for 25 192 "$yellow" 30 "first answer box"
for k in 1 2 3; do               # at most three wrong answers: never game over
  answer_until first_box "$(progress_x "$k")" 19 "$blue" "progress after task $k"
done
keep small_screen_task.png
for k in 4 5 6 7 8 9 10 11 12; do
  answer_until escape "$(progress_x "$k")" 19 "$blue" "progress after task $k"
done
sleep 0.5
keep small_screen_run_end.png
ende
wait_for_end 2 "ENDE"
echo "small screen: the window fits 1366x768 at ${width}x${height}; played a 12-task run by clicking; pictures in $artefacts"
