#!/usr/bin/env bash
# Runs inside the X server that recorded_cue.sh started; see there.
set -euo pipefail
program="$1"
artefacts="$2"
data="$3"
source "$(dirname "$0")/recording.sh"
sound_server_session "$data"

# The game plays as someone who may not write its media, as an installed game's player: then
# the player's own folder lies over them, and a recording put there is taken first.
player_home="$home/player"
mkdir -p "$player_home"
chmod 755 "$home" "$home/pulse"
if [ "$(id -u)" -eq 0 ]; then
  chown 65534:65534 "$player_home"
  as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  cp "${XAUTHORITY:-/dev/null}" "$home/xauthority" 2>/dev/null || true
  chmod 644 "$home/xauthority" 2>/dev/null || true
  export XAUTHORITY="$home/xauthority"
else
  chmod -R a-w "$quiet"
  trap 'chmod -R u+w "$quiet"; end_sound_server_session' EXIT
  as_player=()
fi
own_sounds="$player_home/.local/share/zifflor/sound/ANFANG"

# wav FILE CHANNELS RATE BITS HZ: 1.5 seconds of a tone at half strength on every channel.
wav() {
  python3 - "$@" <<'PY'
import math, struct, sys
path, channels, rate, bits, hz = sys.argv[1], *map(int, sys.argv[2:])
frames = int(rate * 1.5)
width = bits // 8
data = bytearray()
for i in range(frames):
    value = int(round(0.5 * math.sin(2 * math.pi * hz * i / rate) * (2 ** (bits - 1) - 1)))
    data += value.to_bytes(width, 'little', signed=True) * channels
fmt = struct.pack('<HHIIHH', 1, channels, rate, rate * channels * width, channels * width, bits)
body = b'WAVE' + b'fmt ' + struct.pack('<I', len(fmt)) + fmt + b'data' + struct.pack('<I', len(data)) + data
open(path, 'wb').write(b'RIFF' + struct.pack('<I', len(body)) + body)
PY
}

# tone FILE HZ: "SECONDS PITCH SHARE STRENGTH" of the recording: how long it sounded, the pitch
# near HZ that is strongest in half a second from its middle, what share of that half second the
# tone at this pitch is (1: all of it), and the tone's peak on the 16-bit scale.
tone() {
  python3 - "$1" "$2" <<'PY'
import array, math, sys
samples = array.array('h', open(sys.argv[1], 'rb').read())
hz, rate, piece = float(sys.argv[2]), 22050, 441
loud = [i for i in range(0, len(samples), piece) if max(map(abs, samples[i:i + piece]), default=0) > 300]
if not loud:
    print("0 0 0 0")
    sys.exit()
middle = (loud[0] + loud[-1] + piece) // 2
part = samples[max(0, middle - rate // 4):middle + rate // 4]
def strength(pitch):
    s = sum(x * math.sin(2 * math.pi * pitch * k / rate) for k, x in enumerate(part))
    c = sum(x * math.cos(2 * math.pi * pitch * k / rate) for k, x in enumerate(part))
    return 2 * math.hypot(s, c) / len(part)
pitch = max((hz * (0.8 + 0.005 * step) for step in range(81)), key=strength)
rms = math.sqrt(sum(x * x for x in part) / len(part)) or 1
print(f"{len(loud) * piece / rate:.2f} {pitch:.0f} {strength(pitch) / (rms * math.sqrt(2)):.2f} {strength(pitch):.0f}")
PY
}

# until_sound_ended FILE SECONDS: until the recording has sounded and then been silent for half
# a second, at most that long. The monitor records only while the sink plays, so the recording's
# own time says nothing of when the cue began.
until_sound_ended() {
  for _ in $(seq 1 $(($2 * 4))); do
    python3 - "$1" <<'PY' && return 0
import array, sys
samples = array.array('h', open(sys.argv[1], 'rb').read())
tail = samples[-11025:]
sys.exit(not (max(map(abs, samples), default=0) > 300 and len(samples) > 11025 and max(map(abs, tail)) <= 300))
PY
    sleep 0.25
  done
}

# hear NAME CHANNELS RATE BITS HZ: the recording in place of every greeting, one run started,
# and its tone looked for on the sink.
hear() {
  local name="$1" hz="$5"
  rm -rf "$own_sounds"
  mkdir -p "$own_sounds"
  wav "$own_sounds/ANFANG-0.wav" "${@:2}"
  for n in $(seq 1 30); do cp "$own_sounds/ANFANG-0.wav" "$own_sounds/ANFANG-$n.wav"; done
  [ "$(id -u)" -eq 0 ] && chown -R 65534:65534 "$player_home"
  record "$home/$name.raw"
  HOME="$player_home" XDG_DATA_HOME="$player_home/.local/share" XDG_RUNTIME_DIR="$player_home" \
    start_game "${as_player[@]}" "$program" --data "$quiet"
  start
  wait_for 25 190 "$yellow" 30 "first answer box"
  until_sound_ended "$home/$name.raw" 15
  stop_recording
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
  read -r seconds pitch share strength < <(tone "$home/$name.raw" "$hz")
  # A rate taken wrongly would shift the pitch by far more than 1 %.
  awk "BEGIN { exit !($seconds >= 1.2 && $seconds <= 1.9 && $pitch >= $hz * 0.99 && $pitch <= $hz * 1.01 &&
                      $share >= 0.9 && $strength >= 8000) }" ||
    fail "the $name recording was not heard as its ${hz} Hz tone: ${seconds} s of sound, strongest at ${pitch} Hz, ${share} of it that tone, at ${strength}"
  echo "recorded cue: the $name recording was heard for ${seconds} s at ${pitch} Hz (${share} of it that tone, at ${strength})"
}

hear "24-bit 48 kHz" 2 48000 24 523
hear "16-bit 96 kHz" 1 96000 16 880
