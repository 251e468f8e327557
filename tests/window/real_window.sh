#!/usr/bin/env bash
# The built program in a real X window under Xvfb: the window appears with its title, a
# screenshot is kept, and clicks on TON and then ENDE end it with exit code 0 (with the sound
# off ENDE leaves at once, without the farewell).
# Usage: real_window.sh PROGRAM ARTEFACT_FOLDER
set -euo pipefail
program="$1"
artefacts="$2"
mkdir -p "$artefacts"
here="$(cd "$(dirname "$0")" && pwd)"
exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$here/real_window_session.sh" "$program" "$artefacts"
