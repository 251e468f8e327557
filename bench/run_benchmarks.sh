#!/usr/bin/env bash
# Builds the benchmarks (Release), runs them and the window harness in one go, and prints every
# figure beside its yardstick and its limit as one table (bench/ratio_table.py); exits 0 only when
# every limit the table prints holds, so it serves as a check.
# Usage: bench/run_benchmarks.sh [BUILD_FOLDER]   (default: build-bench beside the sources)
# Environment: ROUNDS (window rounds, 7), IDLE_SECONDS (10), CLICKS (right answers timed per
# round on number boxes, 3), FIGURE_CLICKS (on figure boxes, 3), BENCH_REPETITIONS (3),
# BENCH_DISPLAY (the X display number of its own Xvfb; by default the first free one from 97),
# BENCH_KEEP (a folder that keeps the raw figures, for `bench/ratio_table.py FOLDER` later).
set -euo pipefail

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$top/build-bench}"
rounds="${ROUNDS:-7}"
idle_seconds="${IDLE_SECONDS:-10}"
clicks="${CLICKS:-3}"
figure_clicks="${FIGURE_CLICKS:-3}"
repetitions="${BENCH_REPETITIONS:-3}"

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZIFFLOR_BENCH=ON -DZIFFLOR_MEDIA=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target zifflor bare_window pictures_bench task_bench drawing_bench \
  window_harness >/dev/null
cmake --build "$build" -j "$(nproc)" --target journal_bench >/dev/null
cmake --build "$build" -j "$(nproc)" --target speech_bench speech_timing_check zifflor_sound \
  zifflor_default_media >/dev/null
cmake --build "$build" -j "$(nproc)" --target make_players >/dev/null

work="$(mktemp -d)"
xvfb="" pulse=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  [ -n "$pulse" ] && kill "$pulse" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
source "$top/scripts/silent_sound_server.sh"

# ---- the benchmarks, each result the median of its repetitions
for program in pictures_bench task_bench; do
  "$build/$program" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_format=json --benchmark_out="$work/$program.json" --benchmark_out_format=json >/dev/null
done

# ---- the real window: a display of its own, and a silent sound server as a desktop has one; the
# yardsticks are a bare window and one with the game's kinds of controls and three lines of text
if [ -n "${BENCH_DISPLAY:-}" ]; then
  display_number="${BENCH_DISPLAY#:}"
  if [ -e "/tmp/.X11-unix/X$display_number" ]; then
    echo "run_benchmarks: display :$display_number is taken" >&2
    exit 2
  fi
else
  display_number=97
  while [ -e "/tmp/.X11-unix/X$display_number" ]; do display_number=$((display_number + 1)); done
fi
Xvfb ":$display_number" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY=":$display_number"
for _ in $(seq 1 100); do [ -e "/tmp/.X11-unix/X$display_number" ] && break; sleep 0.05; done
if command -v pulseaudio >/dev/null; then
  export HOME="$work" XDG_RUNTIME_DIR="$work"
  start_silent_sound_server "$work" || true
  pulse=$sound_server_pid
fi
# A class of thirty children, each with one of the game's faces and 20,000 tasks, for the start
# with the chooser.
mkdir -p "$work/class/zifflor"
children=()
for n in $(seq 1 30); do children+=("Kind $n,$n,0,0,1"); done
"$build/make_players" "$work/class/zifflor/journal.sqlite" "${children[@]}"
sqlite3 "$work/class/zifflor/journal.sqlite" <"$top/bench/class_journal.sql"
"$build/window_harness" --game "$build/zifflor" --bare "$build/bare_window" --text yes \
  --rounds "$rounds" --idle-seconds "$idle_seconds" --clicks "$clicks" --figure-clicks "$figure_clicks" \
  --chooser-home "$work/class" >"$work/window.txt"

# ---- the journal: one task's row as the game writes it, the real program's whole report, and a
# class's journal of 600,000 task rows read for its table and for one child, and written into
"$build/journal_bench" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
  --benchmark_format=json --benchmark_out="$work/journal_bench.json" --benchmark_out_format=json >/dev/null

# ---- Vorlesen: a printed question to its first speech samples handed to the output, and to the
# first of them heard on the silent sound server above (its null sink's monitor recorded), and the
# idle memory of the game started with Vorlesen on (the speech engine loaded), beside the
# yardsticks of the first window run.
"$build/speech_bench" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
  --benchmark_format=json --benchmark_out="$work/speech_bench.json" --benchmark_out_format=json >/dev/null
printf '#!/bin/sh\nexec "%s" --vorlesen "$@"\n' "$build/zifflor" >"$work/zifflor_vorlesen"
chmod +x "$work/zifflor_vorlesen"
"$build/window_harness" --game "$work/zifflor_vorlesen" --bare "$build/bare_window" --rounds "$rounds" \
  --idle-seconds "$idle_seconds" --clicks 0 --figure-clicks 0 >"$work/window_vorlesen.txt"
# A whole level-1 run with F2 before each pick, heard on a sound server of its own whose silent
# sink runs at the stream's rate (see tests/sound_server/speech_timing_check.cpp).
# Its own verdict is its rows in the table.
with_silent_sound_server "rate=22050 channels=1" "$build/speech_timing_check" "$build/data" 2 \
  >"$work/speech_timing.txt" 2>"$work/speech_timing.err" || cat "$work/speech_timing.err" >&2

echo "machine load (1, 5, 15 min) at the end: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
if [ -n "${BENCH_KEEP:-}" ]; then mkdir -p "$BENCH_KEEP" && cp "$work"/*.json "$work"/*.txt "$BENCH_KEEP"/; fi
# Every row with a limit decides the exit code, once every figure has been printed.
python3 "$top/bench/ratio_table.py" "$work"
