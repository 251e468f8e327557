#!/usr/bin/env bash
# Runs inside the X server that chooser_speech.sh started; see there.
set -euo pipefail
program="$1"
artefacts="$2"
make_players="$3"
data="$4"
source "$(dirname "$0")/recording.sh"
sound_server_session "$data"
export XDG_DATA_HOME="$home/data_home"
mkdir -p "$XDG_DATA_HOME/zifflor"
"$make_players" "$XDG_DATA_HOME/zifflor/journal.sqlite" "Anna,0,1,0,1" "Ben,0,0,0,1" || fail "the children could not be made"
key() { xdotool key --window "$window" "$1" 2>/dev/null || true; }
voiced_in() { read -r voiced _span < <(heard "$1"); echo "$voiced"; }

# Anna, who has Vorlesen, has the focus first: her name is heard.
record "$home/anna.raw"
launch "^Wer spielt heute\?$" "$program" --data "$quiet"
sleep 3
stop_recording
anna=$(voiced_in "$home/anna.raw")
awk "BEGIN { exit !($anna >= 0.1) }" || fail "Anna's name was not heard (${anna} s of sound)"
# Ben has no Vorlesen: the focus on his button stays silent.
record "$home/ben.raw"
key Right
sleep 2
stop_recording
ben=$(voiced_in "$home/ben.raw")
[ "$ben" = "0.00" ] || fail "Ben's button was heard for ${ben} s though he has no Vorlesen"
# Back to Anna, chosen: her game reads its first question aloud.
key Left
key Return
await_game
record "$home/game.raw"
start
wait_for 25 190 "$yellow" 30 "first answer box"
sleep 4
stop_recording
question=$(voiced_in "$home/game.raw")
awk "BEGIN { exit !($question >= 0.5) }" || fail "Anna's first question was not heard after the chooser (${question} s)"
echo "chooser speech: Anna's name heard for ${anna} s, Ben's button silent, her first question heard for ${question} s"
