#!/usr/bin/env bash
# What a child sees of the text and the boxes, in a real X window under Xvfb on a screen of the
# given size (1920x1080: the window at its own size; 1366x768: scaled down to fit).
# Usage: child_view.sh PROGRAM ARTEFACT_FOLDER SCREEN
exec "$(dirname "$0")/in_xvfb.sh" "$3" child_view_session.sh "$@"
