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
mkdir -p "$home/pulse"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=false \
  -L "module-null-sink sink_name=silent" \
  -L "module-native-protocol-unix socket=$home/pulse/native auth-anonymous=1" >"$home/server.log" 2>&1 &
server=$!
export PULSE_SERVER="unix:$home/pulse/native"
for _ in $(seq 1 100); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
pactl info >/dev/null 2>&1 || { echo "real sound: the sound server did not start" >&2; cat "$home/server.log" >&2; exit 1; }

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
