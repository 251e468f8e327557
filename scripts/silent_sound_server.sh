# Sourced: start_silent_sound_server FOLDER [SINK_OPTIONS] starts a private PulseAudio with a
# silent sink (with module-null-sink's options, e.g. "rate=22050 channels=1"), its socket and log
# (pulse.log) in FOLDER, points PULSE_SERVER at it and waits until it answers; sound_server_pid
# holds its process, which the caller stops. False when it does not answer.
start_silent_sound_server() {
  local folder="$1" sink_options="${2:-}"
  mkdir -p "$folder/pulse"
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=false \
    -L "module-null-sink sink_name=silent $sink_options" \
    -L "module-native-protocol-unix socket=$folder/pulse/native auth-anonymous=1" >"$folder/pulse.log" 2>&1 &
  sound_server_pid=$!
  export PULSE_SERVER="unix:$folder/pulse/native"
  for _ in $(seq 1 100); do
    pactl info >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  pactl info >/dev/null 2>&1
}

# Sourced: with_silent_sound_server SINK_OPTIONS COMMAND [ARGS…] runs the command with HOME and
# XDG_RUNTIME_DIR in a folder of its own and a private silent sound server (see above), which is
# stopped afterwards; the command's exit code, or 1 when the server does not start.
with_silent_sound_server() {
  local sink_options="$1" home status=0
  shift
  home="$(mktemp -d)"
  if ! (export HOME="$home" XDG_RUNTIME_DIR="$home"
        start_silent_sound_server "$home" "$sink_options" || { cat "$home/pulse.log" >&2; kill "$sound_server_pid"; exit 1; }
        trap 'kill "$sound_server_pid" 2>/dev/null; wait 2>/dev/null' EXIT
        "$@"); then
    status=1
  fi
  rm -rf "$home"
  return "$status"
}
