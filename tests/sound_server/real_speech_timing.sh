#!/usr/bin/env bash
# Vorlesen's timing heard on a private PulseAudio whose silent sink runs at the stream's own rate,
# mono, so the shipped cues arrive sample for sample; see speech_timing_check.cpp.
# Usage: real_speech_timing.sh SPEECH_TIMING_CHECK DATA_FOLDER [ROUNDS]
set -euo pipefail
source "$(dirname "$0")/../../scripts/silent_sound_server.sh"
with_silent_sound_server "rate=22050 channels=1" timeout 240 "$1" "$2" "${3:-1}"
