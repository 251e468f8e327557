#!/usr/bin/env bash
# The built program in a real X window under Xvfb, started with no player and no option: the
# terminal shows nothing but what the game itself prints, the task-selection editor adds only its
# closing line, a wrong pick frames no box, and a run ends with "neu starten ?" and a blank line;
# then the same with --hilfen, where the hint, the type names and the frame are there.
# Usage: default_start.sh PROGRAM ARTEFACT_FOLDER
exec "$(dirname "$0")/in_xvfb.sh" 1920x1080 default_start_session.sh "$@"
