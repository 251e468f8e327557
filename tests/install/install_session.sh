#!/usr/bin/env bash
# Runs inside the X server that install.sh started: starts the installed program twice from a
# folder without media, as the player, and reads the logo corner of its window.
set -euo pipefail
artefacts="$1"
source "$(dirname "$0")/../window/window_lib.sh"
fail() { echo "install: $*" >&2; kill "${pid:-0}" 2>/dev/null || true; exit 1; }

# The player's programs reach this X server through a copy of its key they may read.
cp "${XAUTHORITY:-/dev/null}" "$work/xauthority" 2>/dev/null || true
chmod 644 "$work/xauthority" 2>/dev/null || true

# Starts the installed program, waits for its window and prints the colour at the middle of
# the avatar corner (1160, 7, 132 × 162), where the logo is shown.
logo_colour() {
  local shot="$1"
  # shellcheck disable=SC2086
  launch "^ZIFFLOR-MATHE-1-4 screen" env -C "$work/elsewhere" -u QT_QPA_PLATFORM -u XDG_DATA_HOME \
    HOME="$home" XAUTHORITY="$work/xauthority" DISPLAY="$DISPLAY" $as_player_words "$prefix/bin/zifflor"
  sleep 1                               # the logo is the last step of start-up
  local program_pid
  program_pid=$(xdotool getwindowpid "$window" 2>/dev/null || pgrep -n -f "$prefix/bin/zifflor")
  data_folder=$(readlink "/proc/$program_pid/cwd")
  shot "$shot"
  colour=$(pixel 1226 88)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

logo_colour install_installed_logo.png
[ "$data_folder" = "$prefix/share/zifflor" ] || fail "the program works in $data_folder, not the installed data folder"
[ -n "$colour" ] && [ "$colour" != "#FFFFFF" ] && [ "$colour" != "#FF0000" ] ||
  fail "the installed logo was not shown (the corner is $colour)"

# A logo of the player's own, in their folder: it wins over the installed one.
mine="$home/.local/share/zifflor/avatar"
mkdir -p "$mine"
convert -size 132x162 xc:'#FF0000' "BMP3:$mine/logo_14.bmp"
[ "$(id -u)" -eq 0 ] && chown -R 65534:65534 "$home"
logo_colour install_own_logo.png
[ "$colour" = "#FF0000" ] || fail "the player's own logo was not shown (the corner is $colour)"
