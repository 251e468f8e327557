#!/usr/bin/env bash
# What a child sees of the text and the boxes, in a real X window under Xvfb on a screen of the
# given size (1920x1080: the window at its own size; 1366x768: scaled down to fit).
# Usage: child_view.sh PROGRAM ARTEFACT_FOLDER SCREEN
set -euo pipefail
program="$1"
artefacts="$2"
screen="$3"
mkdir -p "$artefacts"
here="$(cd "$(dirname "$0")" && pwd)"
exec xvfb-run -a -s "-screen 0 ${screen}x24" bash "$here/child_view_session.sh" "$program" "$artefacts" "$screen"
