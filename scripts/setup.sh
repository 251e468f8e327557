#!/usr/bin/env bash
# Shared set-up of ./run.sh and ./test.sh: installs what is missing (Debian packages), then
# configures and builds. Idempotent; apt is not touched when everything is present.
set -euo pipefail

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Build, run time (sound back-ends, metric-compatible fonts, voice lines of the default media),
# and test packages (the real-window test, screenshots, a private sound server for the player,
# reading printed worksheets back, clang with libFuzzer for the fuzz programs), and what cpack
# needs to make the Debian package.
packages=(
  cmake make g++ qt6-base-dev qt6-multimedia-dev libgtest-dev libbenchmark-dev clang libclang-rt-dev
  dpkg-dev file
  libsqlite3-dev
  qt6-charts-dev libqt6opengl6-dev
  qt6-pdf-dev qt6-translations-l10n
  gstreamer1.0-plugins-good gstreamer1.0-alsa fonts-liberation2 fonts-dejavu-core espeak-ng
  xvfb xauth xdotool imagemagick pulseaudio pulseaudio-utils desktop-file-utils poppler-utils libx11-dev libxtst-dev
  libespeak-ng-dev
  sqlite3 python3
)

missing_packages() {
  local p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

install_missing() {
  local missing
  missing=$(missing_packages)
  [ -z "$missing" ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "setup: please install as root: $missing" >&2; exit 1; }
    sudo="sudo"
  fi
  echo "setup: installing $(echo $missing | tr '\n' ' ')"
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing >/dev/null
}

# build_tree FOLDER [cmake options…]: configure once, then build incrementally.
build_tree() {
  local folder="$1"; shift
  cmake -S "$top" -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$folder" -j "$(nproc)"
}

install_missing
