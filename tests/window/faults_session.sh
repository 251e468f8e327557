#!/usr/bin/env bash
# Runs inside the X server that real_window_faults.sh started. The window is closed the way a
# window manager closes it — during a run, in the task-selection editor, in the parameter editor
# half-way through the twelve values — and each time the program must end within a second with
# exit code 0, the parameter file unchanged; the twelve values typed ahead into the parameter
# editor are all saved in their order. Then the game starts with FIFOs in place of its
# media files and without any media: each time it says what is missing and can still be played.
set -euo pipefail
program="$1"
artefacts="$2"
close_window="$3"
data="$(dirname "$program")/data"
source "$(dirname "$0")/window_lib.sh"
[ -d "$data/sound" ] || fail "no media were built in $data"

media="$(mktemp -d)"
empty="$(mktemp -d)"
trap 'rm -rf "$media" "$empty"' EXIT
cp -r "$data"/. "$media"
parameters="$media/sound/soundparameter.txt"
before="$(md5sum <"$parameters")"
white="#FFFFFF"

close_now() { "$close_window" "$window" || fail "the close request could not be sent"; }

# During a run, with the sound on.
start_game "$program" --data "$media"
wait_for 684 10 "$sound_on_green" 30 "sound switch showing AN"
start
wait_for 25 190 "$yellow" 30 "first answer box"
close_now
wait_for_end 1 "closing during a run"

# In the task-selection editor: its first box stands at (65, 50) of the main area.
start_game "$program" --data "$media"
wait_for 684 10 "$sound_on_green" 30 "sound switch showing AN"
task_selection
wait_for_other 80 235 "$white" 10 "task-selection editor"
close_now
wait_for_end 1 "closing in the task-selection editor"

# In the parameter editor, after five of the twelve values.
start_game "$program" --data "$media"
wait_for 684 10 "$sound_on_green" 30 "sound switch showing AN"
options
sleep 6                          # the listing and the warning come with their waits
terminal
for value in 3 4 5 6 7; do
  xdotool type --window "$window" "$value"
  xdotool key --window "$window" Return
  sleep 1.5
done
close_now
wait_for_end 1 "closing in the parameter editor"
[ "$(md5sum <"$parameters")" = "$before" ] || fail "the parameter file changed"

# In the parameter editor again, all twelve values typed quickly the moment it opens: the keys
# that come while it lists, warns and waits stay queued, and it takes every value in its order.
start_game "$program" --data "$media"
wait_for 684 10 "$sound_on_green" 30 "sound switch showing AN"
options
terminal
typed=(9 29 5 4 18 3 16 15 4 3 25 120)
for value in "${typed[@]}"; do
  xdotool type --window "$window" --delay 20 "$value"
  xdotool key --window "$window" Return
done
saved="$(printf '%s\n' "${typed[@]}")"
for _ in $(seq 1 450); do        # the editor's own waits: about four seconds a value
  [ "$(cat "$parameters")" = "$saved" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended in the parameter editor"
  sleep 0.2
done
[ "$(cat "$parameters")" = "$saved" ] ||
  fail "the values typed ahead were not all saved in order: $(tr '\n' ' ' <"$parameters")"
close_now
wait_for_end 1 "closing after the values typed ahead"
cp "$data/sound/soundparameter.txt" "$parameters"

# With a journal: one task answered by clicking, the window closed while the second waits; the
# journal keeps the judged task, as the report's CSV shows.
journal_home="$(mktemp -d)"
XDG_DATA_HOME="$journal_home" start_game "$program" --data "$media" --spieler "Anna"
wait_for 684 10 "$sound_on_green" 30 "sound switch showing AN"
ton
wait_for 684 10 "$sound_off_red" 10 "sound switch showing AUS"
start
wait_for 25 190 "$yellow" 30 "first answer box with a journal"
first_box
wait_for $((830 + 315 / 12 - 1)) 19 "$blue" 20 "progress after the first task with a journal"
close_now
wait_for_end 1 "closing during a run with a journal"
XDG_DATA_HOME="$journal_home" "$program" --bericht --spieler Anna --csv "$journal_home/anna.csv" >/dev/null ||
  fail "no report of the journal"
[ "$(grep -c $'\r$' "$journal_home/anna.csv")" = 2 ] || fail "the journal does not hold exactly the one judged task"
rm -rf "$journal_home"

# FIFOs in place of the logo, every picture, every sound and the parameter file: opening one
# would wait for a writer for good. Each counts as missing; start-up, START and an answer go on.
fifos="$(mktemp -d)"
trap 'rm -rf "$media" "$empty" "$fifos"' EXIT
cp -r "$data"/. "$fifos"
find "$fifos" -type f \( -name '*.wav' -o -name '*.bmp' -o -name soundparameter.txt \) -print0 |
  while IFS= read -r -d '' file; do rm "$file" && mkfifo "$file"; done
[ -p "$fifos/avatar/logo_14.bmp" ] || fail "no FIFO in place of the logo"
start_game "$program" --data "$fifos"
wait_for 684 10 "$sound_on_green" 30 "sound switch showing AN with FIFOs for media"
start
wait_for 25 190 "$yellow" 30 "first answer box with FIFOs for media"
first_box
wait_for $((830 + 315 / 12 - 1)) 19 "$blue" 20 "progress after the first task with FIFOs for media"
close_now
wait_for_end 1 "closing with FIFOs for media"

# Without any media: the messages, then a task played by clicking, then ENDE.
start_game "$program" --data "$empty"
wait_for 684 10 "$sound_on_green" 30 "sound switch showing AN"
ton
wait_for 684 10 "$sound_off_red" 10 "sound switch showing AUS"
start
wait_for 25 190 "$yellow" 30 "first answer box without media"
first_box
wait_for $((830 + 315 / 12 - 1)) 19 "$blue" 20 "progress after the first task without media"
keep no_media.png
close_now
wait_for_end 1 "closing without media"
# A sound server that takes the connection and never answers (stopped, as a hung one is): the
# cues of START and of an answer must not hold the window up, nor its close for long.
sound_home="$(mktemp -d)"
trap 'rm -rf "$media" "$empty" "$fifos" "$sound_home"; [ -n "${sound_server_pid:-}" ] && kill -CONT "$sound_server_pid" && kill "$sound_server_pid"' EXIT
source "$(dirname "$0")/../../scripts/silent_sound_server.sh"
HOME="$sound_home" XDG_RUNTIME_DIR="$sound_home" start_silent_sound_server "$sound_home" || fail "the sound server did not start"
kill -STOP "$sound_server_pid"
start_game "$program" --data "$media"
wait_for 684 10 "$sound_on_green" 30 "sound switch showing AN with a sound server that does not answer"
start
wait_for 25 190 "$yellow" 30 "first answer box with a sound server that does not answer"
first_box
wait_for $((830 + 315 / 12 - 1)) 19 "$blue" 20 "progress after the first task with a sound server that does not answer"
close_now
wait_for_end 3 "closing with a sound server that does not answer"
unset PULSE_SERVER

echo "real window: closed during a run (also with a journal, which kept the judged task) and in both editors, the parameter editor took twelve values typed ahead, played with FIFOs for media, without media and with a sound server that does not answer; all ended with exit code 0"
