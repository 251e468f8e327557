#!/usr/bin/env bash
# Vorlesen's timing heard on a private PulseAudio whose silent sink runs at the stream's own rate,
# mono, so the shipped cues arrive sample for sample; see speech_timing_check.cpp.
# Usage: real_speech_timing.sh SPEECH_TIMING_CHECK DATA_FOLDER [ROUNDS]
set -euo pipefail
check="$1"
data="$2"
rounds="${3:-1}"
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
start_silent_sound_server "$home" "rate=22050 channels=1" || started=false
server=$sound_server_pid
$started || { echo "speech timing: the sound server did not start" >&2; cat "$home/pulse.log" >&2; exit 1; }
timeout 240 "$check" "$data" "$rounds"
