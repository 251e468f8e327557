#!/usr/bin/env bash
# Runs inside the X server that parents_window.sh started.
set -euo pipefail
program="$1"
artefacts="$2"
source "$(dirname "$0")/window_lib.sh"
data_args "$program"

own_home

# keys KEY…: pressed in the window that has the focus, with a moment for each to be handled.
keys() { for key in "$@"; do xdotool key --window "$window" "$key"; sleep 0.2; done; }

launch "^Zifflor für Eltern und Lehrkräfte$" "$program" --eltern "${args[@]}"
[ "$WIDTH" -le 1024 ] && [ "$HEIGHT" -le 600 ] || fail "window is ${WIDTH}x${HEIGHT}, larger than the screen"
# One click into the window gives it the focus (there is no window manager); then keys alone.
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT - 20)) click 1
sleep 0.3
keys alt+n
xdotool type --window "$window" --delay 30 "Anna"
keys alt+i alt+z
sleep 0.5
keep parents_child_added.png

keys alt+a
sleep 2
keep parents_worksheet.png
keys alt+s
dialog=""
for _ in $(seq 1 50); do
  dialog=$(xdotool search --onlyvisible --name "^Arbeitsblatt speichern$" 2>/dev/null | head -n 1 || true)
  [ -n "$dialog" ] && break
  sleep 0.1
done
[ -n "$dialog" ] || fail "Alt+S opened no save dialog"
xdotool key --window "$dialog" ctrl+a
xdotool type --window "$dialog" --delay 20 "$home/blatt.pdf"
# Return closes the dialog as it is pressed: its release may find the window gone.
xdotool key --window "$dialog" Return 2>/dev/null || true
for _ in $(seq 1 50); do [ -s "$home/blatt.pdf" ] && break; sleep 0.1; done
keep parents_worksheet_saved.png
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""

[ -s "$home/blatt.pdf" ] || fail "the worksheet was not saved"
pdftotext "$home/blatt.pdf" - | grep -q "^Level 1, Stufe 1: " || fail "the saved sheet is not of Level 1, Stufe 1"
"$program" --bericht --spieler Anna --csv "$home/anna.csv" >/dev/null ||
  fail "the journal does not know the child added in the window"
echo "parents' window: a child added and a worksheet saved by the keyboard"
