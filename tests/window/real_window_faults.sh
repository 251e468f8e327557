#!/usr/bin/env bash
# The built program under Xvfb, closed at awkward moments and started without media.
# Usage: real_window_faults.sh PROGRAM ARTEFACT_FOLDER CLOSE_WINDOW
set -euo pipefail
mkdir -p "$2"
here="$(cd "$(dirname "$0")" && pwd)"
exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$here/faults_session.sh" "$1" "$2" "$3"
