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
source "$(dirname "$0")/window_lib.sh"
data_args "$program"

start_game "$program" "${args[@]}"
title="$(xdotool getwindowname "$window")"
[ "$title" = "ZIFFLOR-MATHE-1-4 screen 1920x1080" ] || fail "the window is titled '$title'"
# The progress bar (830, 7), 315 wide: after task k of 12 it reaches k · 315 / 12 pixels.
progress_x() { echo $((830 + $1 * 315 / 12 - 1)); }

wait_for 684 10 "$sound_on_green" 30 "sound switch showing AN"
keep main_screen.png
ton
wait_for 684 10 "$sound_off_red" 10 "sound switch showing AUS"
start
wait_for 25 190 "$yellow" 30 "first answer box"
for k in 1 2 3 4; do             # at most four wrong answers: never game over
  answer_until first_box "$(progress_x "$k")" 19 "$blue" "progress after task $k"
done
for k in 5 6 7 8 9 10 11 12; do  # Escape skips a task and counts it as right
  answer_until escape "$(progress_x "$k")" 19 "$blue" "progress after task $k"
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
wait_for_end 2 "ENDE (the run did not end, or TON was missed)"
echo "real window: played a 12-task run and ended with exit code 0; pictures in $artefacts"
