#!/usr/bin/env bash
# "Wer spielt heute?" spoken on a real sound server: the chooser under Xvfb and a private
# PulseAudio whose silent sink is recorded. A child with Vorlesen hears its name as the focus
# reaches it, a child without does not; the chosen child's game, in the application made after
# the chooser's, still speaks its first question.
# Usage: chooser_speech.sh PROGRAM ARTEFACT_FOLDER MAKE_PLAYERS DATA_FOLDER
exec "$(dirname "$0")/../window/in_xvfb.sh" 1920x1080 ../sound_server/chooser_speech_session.sh "$@"
