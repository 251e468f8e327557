#!/usr/bin/env bash
# "Wer spielt heute?" in a real window under Xvfb: a journal with two children, the chooser
# before the game, a child chosen by keyboard playing a run, and that run read back from the
# journal and from the report the parents' window makes, with a worksheet; then the chooser
# closed with Escape, and a game without a name.
# Usage: real_window_chooser.sh PROGRAM ARTEFACT_FOLDER MAKE_PLAYERS
exec "$(dirname "$0")/in_xvfb.sh" 1920x1080 real_window_chooser_session.sh "$@"
