#!/usr/bin/env bash
# The built program on a laptop screen (1366 × 768) under Xvfb: the 1305 × 915 window is shown
# whole, scaled down evenly, and a run is played by clicking where the boxes are shown.
# Usage: small_screen.sh PROGRAM ARTEFACT_FOLDER
exec "$(dirname "$0")/in_xvfb.sh" 1366x768 small_screen_session.sh "$@"
