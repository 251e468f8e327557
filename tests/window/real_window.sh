#!/usr/bin/env bash
# The built program in a real X window under Xvfb: the window appears with its title, a
# screenshot is kept, and clicks on TON and then ENDE end it with exit code 0 (with the sound
# off ENDE leaves at once, without the farewell).
# Usage: real_window.sh PROGRAM ARTEFACT_FOLDER
exec "$(dirname "$0")/in_xvfb.sh" 1920x1080 real_window_session.sh "$@"
