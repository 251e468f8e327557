#!/usr/bin/env bash
# Sets everything up and starts the game.
set -euo pipefail
top="$(cd "$(dirname "$0")" && pwd)"
source "$top/scripts/setup.sh"
build_tree "$top/build" -DZIFFLOR_BENCH=OFF >/dev/null
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display found — on a desktop start it there, or headless with: xvfb-run -a -s '-screen 0 1920x1080x24' ./run.sh" >&2
  exit 1
fi
exec "$top/build/zifflor" --data "$top/build/data" "$@"
