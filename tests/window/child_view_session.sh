#!/usr/bin/env bash
# Runs inside the X server that child_view.sh started. Level 7, Stufe 3 with only task types 3
# and 10 switched on (both ask four-line questions): the terminal shows all four lines of the
# question, whole; a double-click on a box answers one task only; after the run, skipped with
# Escape, the last solution line stands above "neu starten ?". Every step waits for what the
# screen shows.
set -euo pipefail
program="$1"
artefacts="$2"
screen="$3"
source "$(dirname "$0")/window_lib.sh"
data_args "$program"

launch "^ZIFFLOR-MATHE-1-4 screen ${screen}$" "$program" "${args[@]}"
scale_to_shown                  # 1 at the window's own size
tag="${screen}"
click_and_settle() { click "$1" "$2"; sleep 0.1; }
progress_x() { echo $((830 + $1 * 315 / 12 - 4)); }

wait_for 684 12 "$sound_on_green" 30 "sound switch showing AN"
ton
wait_for 684 12 "$sound_off_red" 10 "sound switch showing AUS"

# Level 7 (six steps up), Stufe 3 (two steps up): the up arrows at the right end of each field.
for _ in 1 2 3 4 5 6; do click_and_settle 82 10; done
for _ in 1 2; do click_and_settle 154 10; done
# Aufgabenauswahl?: every type but 3 and 10 off (box j at 35·j + 30 of the main area, row 50),
# then the editor's ENDE.
task_selection
wait_for 113 284 "#FF0000" 10 "the editor's ENDE"
for j in 1 2 4 5 6 7 8 9 11 12 13 14 15 16 17 18; do
  click_and_settle $((10 + 35 * j + 42)) 237
done
click 140 290
wait_for_other 113 284 "#FF0000" 10 "the editor closing"

start
wait_for 25 192 "$yellow" 30 "first answer box"
sleep 0.5
keep "question_$tag.png"
lines=$(text_lines "question_$tag.png")
[ "$lines" = "1 2 3 4" ] || fail "the four-line question shows text in terminal lines '$lines', not 1 2 3 4"
# Whole: nothing of a cut line in the terminal's first and last rows inside its frame.
dark_in "question_$tag.png" 14 56 880 1 && fail "a line is cut at the top of the terminal"
dark_in "question_$tag.png" 14 156 880 1 && fail "a line is cut at the bottom of the terminal"

# A double-click on box 1, its presses 120 ms apart, answers task 1 alone: whether it was right
# (task 2's panel is on screen before the second press) or wrong (the second press comes during
# the solution's wait), task 2 waits for a press of its own.
xdotool mousemove --window "$window" "$(sx 70)" "$(sy 205)" click --repeat 2 --delay 120 1
wait_for "$(progress_x 1)" 19 "$blue" 20 "progress after the double-click"
sleep 6                          # longer than the wait after a wrong answer to task 2
[ "$(pixel "$(progress_x 2)" 19)" = "$blue" ] && fail "the double-click answered task 2 too"
for k in 2 3 4 5 6 7 8 9 10 11 12; do
  answer_until escape "$(progress_x "$k")" 19 "$blue" "progress after task $k"
done
sleep 0.5
keep "run_end_$tag.png"
# " LSG = …", "", " neu starten ? " and the blank line the next text goes on.
lines=$(text_lines "run_end_$tag.png")
[ "$lines" = "1 3" ] || fail "at the end of the run terminal lines '$lines' hold text, not 1 3"

ende
wait_for_end 2 "ENDE"
echo "child view on $screen: four question lines, one task for a double-click, the last solution above 'neu starten ?'; pictures in $artefacts"
