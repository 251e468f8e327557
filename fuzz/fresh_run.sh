#!/bin/sh
# fresh_run.sh FOLDER PROGRAM ARGUMENTS...: empties FOLDER, where the fuzzer keeps the inputs it
# finds, then runs the program. Each run so starts from the kept seeds and regressions alone,
# and its length does not grow with what earlier runs found.
set -eu
found=$1
shift
rm -rf "$found"
mkdir -p "$found"
exec "$@"
