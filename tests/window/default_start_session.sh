#!/usr/bin/env bash
# Runs inside the X server that default_start.sh started, twice: once as a child starts the game
# (no player, no option) and once with --hilfen. Each time: the terminal and the sound indicator
# at start, the task-selection editor with the pointer resting on three boxes, a run at level 1
# answered with the first box until one answer was wrong (watching the boxes through the wait
# after it) and Escape for the rest, and the terminal at the end. Terminal lines are read as
# lines that hold text; the media's own parameter file is there, so start-up prints nothing.
set -euo pipefail
program="$1"
artefacts="$2"
source "$(dirname "$0")/window_lib.sh"
data_args "$program"

own_home

progress_x() { echo $((830 + $1 * 315 / 12 - 1)); }
wrong_bar_orange="#FF6400"
solution_frame_green="#00B400"

# sound_area (680, 7), 40 × 25, shows the indicator alone: " AN" in black on green, nothing of
# the Vorlesen switch below it (red while Vorlesen is off). Every row of it, 7 to 31, is read.
sound_area_last_row_checked=31
check_sound_area() {
  local rows=$((sound_area_last_row_checked - 7 + 1)) colours
  colours=$(import -window root -crop "40x${rows}+$((left + 680))+$((top + 7))" -depth 8 txt:- 2>/dev/null |
    grep -o '#[0-9A-F]\{6\}' | sort -u | tr '\n' ' ')
  [ -n "$colours" ] || fail "sound_area could not be read"
  for colour in $colours; do
    [ "$colour" = "$sound_on_green" ] || [ "$colour" = "#000000" ] ||
      fail "sound_area shows $colour (all its colours: $colours), not only ' AN' in black on green"
  done
}

# Whether a frame stands at the left of a box of the answer row now: the frame's colour in the
# column 5 pixels left of each of the six boxes (box j at main area x = 120·(j − 1) + 10). grep
# reads all of it: one that stopped at the first match would fail the pipe.
frame_shown() {
  import -window root -crop "720x20+$((left + 10))+$((top + 180 + 15))" -depth 8 txt:- 2>/dev/null |
    grep "$solution_frame_green" >/dev/null
}

# first_box until one answer was wrong (the wrong bar shows it once the solution's wait is over),
# the boxes watched for a frame meanwhile; sets framed and wrong_at (the task that was wrong).
framed=no
wrong_at=0
answer_until_wrong() {
  local k taken
  for k in 1 2 3 4; do
    taken=no
    for _ in 1 2 3 4; do
      first_box
      for _ in $(seq 1 40); do
        frame_shown && framed=yes
        [ "$(pixel "$(progress_x "$k")" 19)" = "$blue" ] && taken=yes && break
        kill -0 "$pid" 2>/dev/null || fail "the program ended during task $k"
        sleep 0.2
      done
      [ "$taken" = yes ] && break
    done
    [ "$taken" = yes ] || fail "no progress after task $k"
    if [ "$(pixel 952 110)" = "$wrong_bar_orange" ]; then
      wrong_at=$k
      return 0
    fi
  done
  fail "four answers with the first box were all right"
}

# play TAG [OPTIONS…]: one start of the game; sets at_start, after_editor, framed, at_end (the
# terminal's lines that hold text).
play() {
  local tag="$1" k
  shift
  start_game "$program" "${args[@]}" "$@"
  scale_to_shown
  wait_for 684 12 "$sound_on_green" 30 "sound indicator showing AN"
  sleep 0.5                      # whatever start-up prints
  keep "start_$tag.png"
  at_start=$(text_lines "start_$tag.png")
  # No player, no journal: SQLite, which only a journal needs, is not mapped.
  grep -q 'libQt6Gui' "/proc/$pid/maps" || fail "the maps of the program could not be read"
  if grep -q 'libsqlite3' "/proc/$pid/maps"; then fail "libsqlite3 is mapped at a start without a player"; fi
  check_sound_area
  ton
  wait_for 684 12 "$sound_off_red" 10 "sound indicator showing AUS"

  # The editor at level 1, Stufe 1: the pointer rests on boxes 1, 2 and 3, then ENDE.
  task_selection
  wait_for 113 284 "#FF0000" 10 "the editor's ENDE"
  for j in 1 2 3; do
    xdotool mousemove --window "$window" $((10 + 35 * j + 42)) 237
    sleep 0.4
  done
  click 140 290
  wait_for_other 113 284 "#FF0000" 10 "the editor closing"
  sleep 0.3
  keep "editor_closed_$tag.png"
  after_editor=$(text_lines "editor_closed_$tag.png")

  framed=no
  start
  wait_for 25 190 "$yellow" 30 "first answer box"
  answer_until_wrong
  for k in $(seq $((wrong_at + 1)) 12); do
    answer_until escape "$(progress_x "$k")" 19 "$blue" "progress after task $k"
  done
  sleep 0.5
  keep "run_end_$tag.png"
  at_end=$(text_lines "run_end_$tag.png")
  ende
  wait_for_end 2 "ENDE"
}

# As a child starts it: nothing at start, " Ende Editor " alone after the editor, no frame, and
# after the run " Note: …" or the last solution, "", " neu starten ? " and a blank line.
play default
[ "$at_start" = "" ] || fail "at start terminal lines '$at_start' hold text, not none"
[ "$after_editor" = "2" ] || fail "after the editor terminal lines '$after_editor' hold text, not 2"
[ "$framed" = no ] || fail "a box was framed after the wrong answer to task $wrong_at"
[ "$at_end" = "1 3" ] || fail "at the end of the run terminal lines '$at_end' hold text, not 1 3"

# With --hilfen: the hint at start and below "neu starten ?", the types the pointer rested on
# above " Ende Editor ", and the frame through the wait.
play hilfen --hilfen
[ "$at_start" = "1" ] || fail "with --hilfen at start terminal lines '$at_start' hold text, not 1"
[ "$after_editor" = "1 2 3" ] || fail "with --hilfen after the editor terminal lines '$after_editor' hold text, not 1 2 3"
[ "$framed" = yes ] || fail "with --hilfen no box was framed after the wrong answer to task $wrong_at"
[ "$at_end" = "1 3 4" ] || fail "with --hilfen at the end of the run terminal lines '$at_end' hold text, not 1 3 4"
echo "default start: the terminal as the game prints it, no frame; with --hilfen the hint, the types and the frame; pictures in $artefacts"
