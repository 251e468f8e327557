#!/usr/bin/env bash
# The game's sound player against a real sound server: a private PulseAudio with a silent sink,
# started here and stopped afterwards. Every default sound, a set of broken WAV files and files
# in unusual formats are played, then sounds against a server that no longer answers;
# none may hold the program up.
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

# Complete files in unusual formats: together, 8 channels of 32 bits at 384 kHz once held the
# program for good, and 384 kHz is refused; 8 channels and 32 bits alone are converted and
# played. And a FIFO, which waits for a writer.
le() { local v="$1" n="$2" i; for ((i = 0; i < n; i++)); do printf '\\x%02x' $(((v >> (8 * i)) & 255)); done; }
wav_file() {  # CHANNELS RATE BITS FRAMES
  local frame=$(($1 * $3 / 8))
  local bytes=$(($4 * frame))
  printf "RIFF$(le $((36 + bytes)) 4)WAVEfmt $(le 16 4)$(le 1 2)$(le "$1" 2)$(le "$2" 4)$(le $(($2 * frame)) 4)$(le $frame 2)$(le "$3" 2)data$(le $bytes 4)"
  head -c "$bytes" /dev/zero
}
wav_file 8 384000 32 38400 >"$broken/8ch_384k_32bit.wav"
wav_file 8 192000 32 19200 >"$broken/8ch_192k_32bit.wav"
wav_file 8 22050 16 2205 >"$broken/8ch.wav"
wav_file 2 384000 16 38400 >"$broken/384k.wav"
wav_file 1 22050 32 2205 >"$broken/32bit.wav"
mkfifo "$broken/fifo.wav"

mapfile -t sounds < <(find "$data/sound" -name '*.wav' | sort)
# Each unplayable file is followed by a good one: the cue after it must not be held up either.
timeout 120 "$check" "${sounds[@]}" "$broken"/*.wav "$good" "$broken/8ch_384k_32bit.wav" "$good" \
  "$broken/no-such-file.wav"

# A playable file does sound: while the check plays it over and over, the server has a stream.
wav_file 1 22050 16 66150 >"$home/long.wav"
"$check" $(for _ in $(seq 40); do printf '%s ' "$home/long.wav"; done) >/dev/null &
player=$!
sounded=false
for _ in $(seq 1 40); do
  [ -n "$(pactl list short sink-inputs 2>/dev/null)" ] && { sounded=true; break; }
  sleep 0.1
done
wait "$player" || { echo "real sound: the check of a long sound failed" >&2; exit 1; }
$sounded || { echo "real sound: a playable sound never reached the sound server" >&2; exit 1; }

# A sound server that takes the connection and never answers: the cues and the program's end
# must not wait for it.
kill -STOP "$server"
status=0
timeout 30 "$check" "$good" "$good" || status=$?
kill -CONT "$server"
[ "$status" -eq 0 ] || { echo "real sound: with a sound server that does not answer the check ended with $status" >&2; exit 1; }
echo "real sound: a sound server that does not answer held nothing up"
