#!/usr/bin/env bash
# The parents' and teachers' window, started as the desktop menu starts it (zifflor --eltern), on a
# 1024 × 600 screen and driven by the keyboard alone: a child added with Hilfen, a worksheet saved
# as PDF through the save dialog; the journal then knows the child and the sheet reads back.
# Usage: parents_window.sh PROGRAM ARTEFACT_FOLDER
exec "$(dirname "$0")/in_xvfb.sh" 1024x600 parents_window_session.sh "$@"
