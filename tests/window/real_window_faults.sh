#!/usr/bin/env bash
# The built program under Xvfb, closed at awkward moments and started without media.
# Usage: real_window_faults.sh PROGRAM ARTEFACT_FOLDER CLOSE_WINDOW
exec "$(dirname "$0")/in_xvfb.sh" 1920x1080 faults_session.sh "$@"
