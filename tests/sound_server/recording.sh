# What the sound-server tests share: a session with its own sound server, the media without
# sounds, the silent sink's monitor recorded, and how much of it was heard. Source it; `recorder`
# holds the recording's process while it runs. Set `artefacts` first (for window_lib.sh).
recorder=""
source "$(dirname "${BASH_SOURCE[0]}")/../window/window_lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/silent_sound_server.sh"

# record FILE … stop_recording: the sink's monitor as 16-bit mono at 22050 Hz.
record() {
  parec -d silent.monitor --raw --format=s16le --rate=22050 --channels=1 >"$1" &
  recorder=$!
  sleep 0.3
}
stop_recording() { kill "$recorder" 2>/dev/null || true; wait "$recorder" 2>/dev/null || true; recorder=""; }
# heard FILE: "VOICED SPAN": seconds of 20 ms pieces that are not silent, and from the first such
# piece to the last.
heard() {
  python3 - "$1" <<'PY'
import array, sys
samples = array.array('h', open(sys.argv[1], 'rb').read())
piece = 441
loud = [i for i in range(0, len(samples), piece) if max(map(abs, samples[i:i + piece]), default=0) > 300]
span = (loud[-1] - loud[0] + piece) / 22050 if loud else 0
print(f"{len(loud) * piece / 22050:.2f} {span:.2f}")
PY
}

# sound_server_session DATA: the session's own home (HOME, XDG_RUNTIME_DIR), a private sound
# server in it, the media of DATA without sounds in $quiet, and at the end the program, the
# recording and the server stopped and the home removed; sets home, server and quiet.
sound_server_session() {
  home="$(mktemp -d)"
  server=""
  trap end_sound_server_session EXIT
  export HOME="$home" XDG_RUNTIME_DIR="$home"
  start_silent_sound_server "$home" || fail "the sound server did not start"
  server=$sound_server_pid
  quiet_media "$1"
}
end_sound_server_session() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  [ -n "$recorder" ] && kill "$recorder" 2>/dev/null || true
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$home"
}

# quiet_media DATA: a copy of the media in $home/quiet without a single sound, so that whatever
# the sink hears is speech.
quiet_media() {
  quiet="$home/quiet"
  cp -r "$1" "$quiet"
  find "$quiet/sound" -name '*.wav' -delete
}
