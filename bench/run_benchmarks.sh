#!/usr/bin/env bash
# Builds the benchmarks (Release), runs them and the window harness in one go, and prints every
# figure beside its yardstick and its limit as a table of ratios; exits 0 only when every limit
# holds, so it serves as a check.
# Usage: bench/run_benchmarks.sh [BUILD_FOLDER]   (default: build-bench beside the sources)
# Environment: ROUNDS (window rounds, 7), IDLE_SECONDS (10), CLICKS (right answers timed per
# round on number boxes, 3), FIGURE_CLICKS (on figure boxes, 3), BENCH_REPETITIONS (3),
# BENCH_DISPLAY (the X display number of its own Xvfb; by default the first free one from 97).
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

# ---- the real window: a display of its own, and a silent sound server as a desktop has one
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
"$build/window_harness" --game "$build/zifflor" --bare "$build/bare_window" --rounds "$rounds" \
  --idle-seconds "$idle_seconds" --clicks "$clicks" --figure-clicks "$figure_clicks" \
  --chooser-home "$work/class" >"$work/window.txt"

echo "machine load (1, 5, 15 min) at the end: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
limits_met=0
python3 "$top/bench/ratio_table.py" "$work/pictures_bench.json" "$work/task_bench.json" "$work/window.txt" ||
  limits_met=$?

# ---- the journal: one task's row as the game writes it, the real program's whole report, and a
# class's journal of 600,000 task rows read for its table and for one child, and written into
"$build/journal_bench" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
  --benchmark_format=json --benchmark_out="$work/journal_bench.json" --benchmark_out_format=json >/dev/null
python3 - "$work/journal_bench.json" <<'PY'
import json, sys
medians = {b["run_name"]: b["real_time"] for b in json.load(open(sys.argv[1]))["benchmarks"]
           if b.get("aggregate_name") == "median"}
for name, what, limit in (("write_task_row/real_time", "one judged task written (row and run totals, committed)", 2),
                          ("report_of_ten_thousand_tasks/real_time", "report of 10,000 tasks, PDF and CSV, whole program", 1000),
                          ("class_table_of_thirty_children/real_time", "class table of 30 children x 20,000 tasks", 500),
                          ("one_child_of_the_class/real_time", "one child's 20,000 tasks read from the class's journal", 500),
                          ("task_written_into_the_class_journal/real_time", "one judged task written into the class's journal", 2)):
    print(f"| {what} | {medians[name]:.2f} ms | | < {limit} ms |")
PY

# ---- Vorlesen: a printed question to its first speech samples, against the silent sound server
# above (its null sink is slow to take a stream's first samples), and the idle memory of the game
# started with Vorlesen on (the speech engine loaded), beside the game's and the bare window's.
"$build/speech_bench" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
  --benchmark_format=json --benchmark_out="$work/speech_bench.json" --benchmark_out_format=json >/dev/null
printf '#!/bin/sh\nexec "%s" --vorlesen "$@"\n' "$build/zifflor" >"$work/zifflor_vorlesen"
chmod +x "$work/zifflor_vorlesen"
"$build/window_harness" --game "$work/zifflor_vorlesen" --bare "$build/bare_window" --rounds "$rounds" \
  --idle-seconds "$idle_seconds" --clicks 0 --figure-clicks 0 >"$work/window_vorlesen.txt"
# A whole level-1 run with F2 before each pick, heard on a sound server of its own whose silent
# sink runs at the stream's rate (see tests/sound_server/speech_timing_check.cpp).
timing_status=0
with_silent_sound_server "rate=22050 channels=1" "$build/speech_timing_check" "$build/data" 2 \
  >"$work/speech_timing.txt" 2>"$work/speech_timing.err" || timing_status=$?
[ -s "$work/speech_timing.txt" ] || { cat "$work/speech_timing.err" >&2; echo "speech_timing_check printed nothing" >&2; }
speech_limits=0
python3 - "$work/speech_bench.json" "$work/window.txt" "$work/window_vorlesen.txt" "$work/speech_timing.txt" <<'PY' ||
import json, sys
missed = 0
# Only the rows of the whole run heard count in the exit code; the others are shown beside them.
def row(what, figure, yardstick, limit, kept=True, counts=False):
    global missed
    missed += counts and not kept
    print(f"| {what} | {figure} | {yardstick} | {limit}{'' if kept or not counts else ' (missed)'} |")
medians = {b["run_name"]: b["real_time"] for b in json.load(open(sys.argv[1]))["benchmarks"]
           if b.get("aggregate_name") == "median"}
for arg, kind in (("0", "level-1 sum"), ("1", "level-11 word problem")):
    handed = medians[f"question_to_samples_handed/{arg}/iterations:30/manual_time"]
    device = medians[f"question_to_samples_on_device/{arg}/iterations:10/manual_time"]
    row(f"question printed -> first speech samples out, {kind}",
        f"{handed:.2f} ms handed to the output, {device:.0f} ms taken by the silent server's sink", "", "<= 250 ms")
def figures(path):
    return {line.split()[0]: float(line.split()[1]) for line in open(path) if line.strip()}
off, on = figures(sys.argv[2]), figures(sys.argv[3])
bare = off["bare_idle_rss_mib"]
for name, window in (("Vorlesen off", off), ("Vorlesen on", on)):
    rss = window["game_idle_rss_mib"]
    row(f"idle resident memory, {name}", f"{rss:.1f} MiB ({rss / bare:.2f}x)", f"bare window: {bare:.1f} MiB",
        "<= 1.4x")
heard = {}
for line in open(sys.argv[4]):
    parts = line.split()
    if len(parts) >= 2: heard[parts[0]] = parts[1:]
def ms(name):
    return float(heard[name][0]) if name in heard else float("inf")
for name, what, limit in (("first_question_heard_ms", "first question of a run printed -> first word heard", 300),
                          ("next_question_heard_ms", "every next question printed -> first word heard (worst)", 300),
                          ("f2_heard_ms", "F2 -> first word heard (worst)", 300),
                          ("wrong_pick_silent_ms", "wrong pick -> the words silent (worst)", 50)):
    row(what, f"{ms(name):.0f} ms", "real run, shipped cues, 2 rounds", f"<= {limit} ms", ms(name) <= limit, True)
for name, what in (("cues_heard", "cues heard over the run"), ("questions_heard", "questions heard over the run")):
    got = heard.get(name, ["0", "of", "1"])
    row(what, " ".join(got), "", "all", got[0] == got[2] and got[0] != "0", True)
sys.exit(1 if missed else 0)
PY
  speech_limits=1
[ "$timing_status" -eq 0 ] || speech_limits=1

# The limits of the ratio table and of Vorlesen decide the exit code, once every figure has been
# printed.
[ "$limits_met" -ne 0 ] || limits_met=$speech_limits
exit "$limits_met"
