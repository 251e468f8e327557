#!/usr/bin/env bash
# Runs inside the X server that real_window_chooser.sh started. The journal of a fresh data home
# holds Anna (Vorlesen, Hilfen, TON off) and Ben (all as the game starts). The game opens with
# "Wer spielt heute?"; Right, Left and Enter choose Anna; the chooser's window goes and the game's
# comes with her TON, Vorlesen and Hilfen (the hint line); a 12-task run is played by clicking
# (box 1 for four tasks, Escape for the rest) and ENDE ends it. The journal then holds that one
# run of Anna's, its four answers given and its eight skipped tasks. Where the parents' window is
# built, it saves Anna's report, which shows each wrong answer she gave, and a worksheet with its
# solutions. Escape in the chooser ends the program without a game; "Ohne Namen spielen" starts
# the game as it always starts, printing nothing.
set -euo pipefail
program="$1"
artefacts="$2"
make_players="$3"
source "$(dirname "$0")/window_lib.sh"
data_args "$program"

home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export XDG_DATA_HOME="$home"
journal="$home/zifflor/journal.sqlite"
mkdir -p "$home/zifflor"
"$make_players" "$journal" "Ben,0,0,0,1" "Anna,90,1,1,0" || fail "the children could not be made"
query() { sqlite3 -batch -noheader "$journal" "$1"; }

# xdotool's key goes to the window by its id; the key's release may reach a chooser already gone.
key() { xdotool key --window "$window" "$1" 2>/dev/null || true; }
progress_x() { echo $((830 + $1 * 315 / 12 - 1)); }
switch_x=625                     # inside the Vorlesen switch below TON
switch_y=45

open_chooser() {
  launch "^Wer spielt heute\?$" "$program" "${args[@]}"
  [ "$WIDTH" -le 1024 ] && [ "$HEIGHT" -le 600 ] || fail "the chooser is ${WIDTH}x${HEIGHT}, larger than 1024x600"
  [ -z "$(xdotool search --onlyvisible --name '^ZIFFLOR-MATHE-1-4' 2>/dev/null)" ] ||
    fail "the game's window is there before a child was chosen"
  sleep 0.5                      # the chooser takes the keyboard once it is shown
}

# ---- Anna, chosen by keyboard, plays a run
open_chooser
keep chooser.png
key Right
key Left
key Return
await_game
[ -z "$(xdotool search --onlyvisible --name '^Wer spielt heute' 2>/dev/null)" ] || fail "the chooser's window stayed"
wait_for 684 10 "$sound_off_red" 30 "sound switch showing AUS (Anna's TON)"
# Her Vorlesen is on, with her TON off: the switch shows it silenced.
wait_for "$switch_x" "$switch_y" "$silenced_grey" 10 "Vorlesen switch silenced (Anna's Vorlesen, her TON off)"
sleep 0.5                        # whatever start-up prints
keep chosen_game.png
scale_to_shown                   # the window at its own size: the terminal's lines are read
# " Hallo Anna!" and, with her Hilfen, the hint what to do next.
[ "$(text_lines chosen_game.png)" = "1 2" ] ||
  fail "Anna's game shows text in terminal lines '$(text_lines chosen_game.png)', not her greeting and the hint"
start
wait_for 25 190 "$yellow" 30 "first answer box"
for k in 1 2 3 4; do
  answer_until first_box "$(progress_x "$k")" 19 "$blue" "progress after task $k"
done
for k in 5 6 7 8 9 10 11 12; do
  answer_until escape "$(progress_x "$k")" 19 "$blue" "progress after task $k"
done
sleep 0.5
keep chosen_run_end.png
ende
wait_for_end 5 "ENDE after Anna's run"

# ---- the journal holds Anna's run as it was played
runs="$(query "SELECT p.name, r.planned, r.tasks, r.right + r.wrong, r.skipped FROM runs r JOIN players p ON p.id = r.player;")"
[ "$runs" = "Anna|12|12|4|8" ] || fail "the journal's runs are '$runs', not Anna's one run of 12 tasks, 4 judged and 8 skipped"
answered="$(query "SELECT count(*) FROM tasks WHERE result IN ('richtig', 'falsch') AND answer <> '';")"
skipped="$(query "SELECT count(*) FROM tasks WHERE result = 'übersprungen' AND coalesce(answer, '') = '';")"
[ "$answered" = 4 ] && [ "$skipped" = 8 ] ||
  fail "the journal holds $answered tasks with their answers and $skipped skipped ones, not 4 and 8"
# Each answer as given, judged as the game judged it: right exactly when it is the sum asked for.
query "SELECT replace(question, char(10), ''), answer, result FROM tasks WHERE result <> 'übersprungen' ORDER BY id;" \
  > "$artefacts/chooser_answers.txt"
sums=0
while IFS='|' read -r question answer result; do
  if [[ "$question" =~ ^\ *([0-9]+)\ +\+\ +([0-9]+)\ +=\ \?\? ]]; then
    sum=$((BASH_REMATCH[1] + BASH_REMATCH[2]))
    expected=falsch
    [ "$answer" = "$sum" ] && expected=richtig
    [ "$result" = "$expected" ] || fail "'$question' answered '$answer' is stored as $result"
    sums=$((sums + 1))
  fi
done < "$artefacts/chooser_answers.txt"
[ "$sums" -gt 0 ] || fail "no answer of the journal was to a sum of level 1"

# ---- the parents' window, where it is built: Anna's report with her answers, and a worksheet
eltern="$(dirname "$program")/zifflor-eltern"
if [ -x "$eltern" ]; then
  papers="$home/papers"
  mkdir -p "$papers"
  # save_as FILE WHAT: the window's own save dialog, opened just now, takes the file's whole name.
  save_as() {
    sleep 1.5
    xdotool key ctrl+a
    xdotool type --delay 20 "$1"
    xdotool key Return
    for _ in $(seq 1 100); do [ -s "$1" ] && break; sleep 0.2; done
    [ -s "$1" ] || fail "no $2 was saved as $1"
    # Without a window manager the keyboard goes back to the window only when it is given.
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    sleep 0.5
  }
  launch "^Zifflor für Eltern und Lehrkräfte$" "$program" --eltern "${args[@]}"
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  sleep 1
  xdotool key alt+b               # Übersicht, Anna first by name
  sleep 1
  keep parents_overview.png
  xdotool key alt+p               # PDF-Bericht…
  save_as "$papers/anna.pdf" "report"
  report="$(pdftotext -layout "$papers/anna.pdf" -)"
  grep -q "Anna" <<<"$report" || fail "Anna's report does not name her"
  # Each wrong answer she gave stands in the report as she gave it.
  while read -r given; do
    grep "Antworten des Kindes" <<<"$report" | grep -qw -- "$given" || fail "Anna's wrong answer '$given' is not in her report"
  done < <(query "SELECT answer FROM tasks WHERE result = 'falsch';")
  xdotool key alt+a               # Arbeitsblätter
  sleep 2
  xdotool key alt+s               # Als PDF speichern…
  save_as "$papers/blatt.pdf" "worksheet"
  grep -q "Lösungen" <(pdftotext "$papers/blatt.pdf" -) || fail "the worksheet has no page of solutions"
  keep parents_worksheet.png
  xdotool key alt+l               # Klasse: both children in the class table
  sleep 1
  keep parents_class.png
  xdotool key alt+p               # Klassenbericht als PDF…
  save_as "$papers/klasse.pdf" "class report"
  class_report="$(pdftotext -layout "$papers/klasse.pdf" -)"
  for child in Anna Ben; do
    grep -q "^ *$child " <<<"$class_report" || fail "the class report's table has no line for $child"
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
  echo "real window: the parents' window saved Anna's report with her answers, a worksheet and the class report"
fi

# ---- Escape closes the chooser, and no game starts
open_chooser
key Escape
wait_for_end 5 "Escape in the chooser"
[ -z "$(xdotool search --onlyvisible --name '^ZIFFLOR-MATHE-1-4' 2>/dev/null)" ] || fail "a game window opened after Escape"

# ---- "Ohne Namen spielen": the game as it starts without a player, and nothing journaled
open_chooser
key Down
key Return
await_game
wait_for 684 10 "$sound_on_green" 30 "sound switch showing AN"
wait_for "$switch_x" "$switch_y" "$sound_off_red" 10 "Vorlesen switch showing AUS"
sleep 0.5
keep no_name_game.png
scale_to_shown
[ -z "$(text_lines no_name_game.png)" ] || fail "the game without a name printed into its terminal at start"
ton
wait_for 684 10 "$sound_off_red" 10 "sound switch showing AUS"
ende
wait_for_end 5 "ENDE without a name"
[ "$(query "SELECT count(*) FROM runs;")" = 1 ] || fail "the game without a name wrote into the journal"
echo "real window: the chooser chose Anna by keyboard, her run is in the journal; Escape and 'Ohne Namen spielen' as meant"
