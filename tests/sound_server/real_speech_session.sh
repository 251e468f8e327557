#!/usr/bin/env bash
# Runs inside the X server that real_speech.sh started; see there.
set -euo pipefail
program="$1"
artefacts="$2"
check="$3"
data="$4"
source "$(dirname "$0")/recording.sh"
sound_server_session "$data"
read_aloud_on="$sound_on_green"
switch_pixel() { pixel 622 32; }
stop_game() { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; pid=""; }

# 1. Vorlesen on: the first question of a run is heard.
record "$home/first.raw"
start_game "$program" --data "$quiet" --vorlesen
wait_for 622 32 "$read_aloud_on" 30 "the switch showing VORLESEN AN"
keep read_aloud_switch.png
start
wait_for 25 190 "$yellow" 30 "first answer box"
sleep 4
stop_recording
stop_game
read -r voiced span < <(heard "$home/first.raw")
awk "BEGIN { exit !($voiced >= 0.5) }" || fail "the first question was not heard (${voiced} s of sound)"
echo "real speech: the first question was heard for ${voiced} s"

# 2. New words cut the old: the long sentence stops 2.5 seconds in, the short one follows.
record "$home/cut.raw"
read -r long_seconds short_seconds < <(timeout 60 "$check" "$home")
stop_recording
read -r voiced span < <(heard "$home/cut.raw")
awk "BEGIN { exit !($span < $long_seconds - 1 && $voiced >= $short_seconds / 2) }" ||
  fail "new words did not cut the old: ${span} s from first to last sound, the long sentence alone is ${long_seconds} s"
echo "real speech: cut after 2.5 seconds, ${span} s in all (the long sentence alone: ${long_seconds} s)"

# 3. TON off: Vorlesen stays silent through a run's first question.
record "$home/ton_off.raw"
start_game "$program" --data "$quiet" --vorlesen
wait_for 684 10 "$sound_on_green" 30 "sound switch showing AN"
ton
wait_for 684 10 "$sound_off_red" 10 "sound switch showing AUS"
start
wait_for 25 190 "$yellow" 30 "first answer box"
sleep 3
stop_recording
stop_game
read -r voiced span < <(heard "$home/ton_off.raw")
[ "$voiced" = "0.00" ] || fail "with TON off ${voiced} s were heard"

# 4. No sound server: no complaint, and the run's first question comes as it does with sound.
PULSE_SERVER="unix:$home/no-such-server" start_game "$program" --data "$quiet" --vorlesen 2>"$home/no_device.err"
wait_for 622 32 "$read_aloud_on" 30 "the switch showing VORLESEN AN without a device"
start
wait_for 25 190 "$yellow" 30 "first answer box without a device"
first_box
wait_for 855 19 "$blue" 20 "the progress bar after the first task without a device"

stop_game
[ ! -s "$home/no_device.err" ] || fail "without a device the game complained: $(cat "$home/no_device.err")"
echo "real speech: TON off silent; without a device no complaint, and its first task was answered"
