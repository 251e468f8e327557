#!/usr/bin/env bash
# in_xvfb.sh SCREEN SESSION PROGRAM ARTEFACT_FOLDER [ARGS…]: the session script beside this one
# on a virtual X screen of that size (such as 1920x1080), the artefact folder made first; the
# session gets PROGRAM, ARTEFACT_FOLDER and the rest.
set -euo pipefail
screen="$1"
session="$2"
shift 2
mkdir -p "$2"
# The user's own journal could hold children, and then the game would first ask who plays: each
# session starts with a data folder of its own, empty unless the session fills it.
data_home="$(mktemp -d)"
trap 'rm -rf "$data_home"' EXIT
export XDG_DATA_HOME="$data_home"
xvfb-run -a -s "-screen 0 ${screen}x24" bash "$(cd "$(dirname "$0")" && pwd)/$session" "$@"
