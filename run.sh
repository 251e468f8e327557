#!/usr/bin/env bash
# Sets everything up, builds the game and its media alone (no tests, benchmarks or fuzz
# programs), showing each step and the build's progress, and starts it. A second start builds
# only what changed. `./run.sh --build-only` stops before starting; other arguments go to the game.
set -euo pipefail
top="$(cd "$(dirname "$0")" && pwd)"
build="$top/build"
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

build_only=false
game_arguments=()
for argument in "$@"; do
  if [ "$argument" = "--build-only" ]; then build_only=true; else game_arguments+=("$argument"); fi
done

step() { echo "run.sh [$1/4] $2"; }

# Said before anything is built, so nobody waits for a build that cannot be shown.
if ! $build_only && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display found — on a desktop start it there, or headless with: xvfb-run -a -s '-screen 0 1920x1080x24' ./run.sh" >&2
  exit 1
fi

step 1 "packages: checking what the build needs"
source "$top/scripts/setup.sh"

# Configured once; later builds configure again by themselves when the build files change.
if [ -f "$build/CMakeCache.txt" ]; then
  step 2 "configuring: done before, in $build"
else
  step 2 "configuring $build"
  mkdir -p "$build"
  cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIFFLOR_BENCH=OFF >"$build/run-configure.log" 2>&1 ||
    { cat "$build/run-configure.log" >&2; exit 1; }
fi

# build_target TARGET: the build's own percent lines, each shortened to what it makes; the whole
# output when it fails.
build_target() {
  local log="$build/run-build.log"
  local status=0
  cmake --build "$build" --target "$1" -j "$jobs" 2>&1 | tee "$log" | awk '
    match($0, /^\[ *[0-9]+%\] /) {
      percent = substr($0, 1, RLENGTH); what = substr($0, RLENGTH + 1)
      gsub(/[^0-9]/, "", percent)
      sub(/^Building CXX object /, "", what); sub(/^.*\.dir\//, "", what); sub(/\.o$/, "", what)
      printf "  %3d%%  %s\n", percent, what; fflush()
    }' || status=$?
  if [ "$status" -ne 0 ]; then
    cat "$log" >&2
    echo "run.sh: building $1 failed" >&2
    exit 1
  fi
}

step 3 "building the game"
build_target zifflor
step 4 "media: the default pictures and sounds"
build_target zifflor_default_media
echo "run.sh: ready"

$build_only && exit 0
exec "$build/zifflor" --data "$build/data" "${game_arguments[@]}"
