#!/usr/bin/env bash
# A parent's own recordings heard in the real game: a 24-bit 48 kHz stereo and a 16-bit 96 kHz
# mono WAV, each put in place of the greeting in the player's own folder, are played when a run
# starts, and the private sound server's silent sink carries each tone at its own pitch.
# Usage: recorded_cue.sh PROGRAM ARTEFACT_FOLDER DATA_FOLDER
exec "$(dirname "$0")/../window/in_xvfb.sh" 1920x1080 ../sound_server/recorded_cue_session.sh "$@"
