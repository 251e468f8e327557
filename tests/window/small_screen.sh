#!/usr/bin/env bash
# The built program on a laptop screen (1366 × 768) under Xvfb: the 1305 × 915 window is shown
# whole, scaled down evenly, and a run is played by clicking where the boxes are shown.
# Usage: small_screen.sh PROGRAM ARTEFACT_FOLDER
set -euo pipefail
program="$1"
artefacts="$2"
mkdir -p "$artefacts"
here="$(cd "$(dirname "$0")" && pwd)"
exec xvfb-run -a -s "-screen 0 1366x768x24" bash "$here/small_screen_session.sh" "$program" "$artefacts"
