#!/usr/bin/env bash
# The game's sound player against a real sound server: a private PulseAudio with a silent sink,
# started here and stopped afterwards. Every default sound and a set of broken WAV files are
# played; none may hold the program up.
# Usage: real_sound.sh SOUND_CHECK DATA_FOLDER
set -euo pipefail
check="$1"
data="$2"
home="$(mktemp -d)"
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$home"
}
trap cleanup EXIT

export HOME="$home" XDG_RUNTIME_DIR="$home"
source "$(dirname "$0")/../../scripts/silent_sound_server.sh"
started=true
start_silent_sound_server "$home" || started=false
server=$sound_server_pid
$started || { echo "real sound: the sound server did not start" >&2; cat "$home/pulse.log" >&2; exit 1; }

# Broken files: empty, only "RIFF", cut short, and a data size beyond the file.
broken="$home/broken"
mkdir -p "$broken"
good="$(find "$data/sound" -name '*.wav' | sort | head -n 1)"
[ -n "$good" ] || { echo "real sound: no default sounds in $data/sound" >&2; exit 1; }
: >"$broken/empty.wav"
printf 'RIFF' >"$broken/riff.wav"
head -c 30 "$good" >"$broken/header_cut.wav"
head -c "$(($(stat -c %s "$good") / 2))" "$good" >"$broken/data_cut.wav"
{ head -c 40 "$good"; printf '\xff\xff\xff\x7f'; tail -c +45 "$good"; } >"$broken/data_size.wav"

mapfile -t sounds < <(find "$data/sound" -name '*.wav' | sort)
timeout 120 "$check" "${sounds[@]}" "$broken"/*.wav "$broken/no-such-file.wav"
