#!/usr/bin/env bash
# Vorlesen against a real sound server: the game under Xvfb and a private PulseAudio whose silent
# sink is recorded from its monitor. With Vorlesen on a run's first question is heard; new words
# cut the old; with TON off, and with no sound server at all, nothing is heard, nothing is
# complained about, and the run goes on at once.
# Usage: real_speech.sh PROGRAM ARTEFACT_FOLDER SPEECH_CHECK DATA_FOLDER
exec "$(dirname "$0")/../window/in_xvfb.sh" 1920x1080 ../sound_server/real_speech_session.sh "$@"
