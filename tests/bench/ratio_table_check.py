#!/usr/bin/env python3
"""The benchmark's table judges every row it prints: run on the figures of a real run on a busy
machine, then on copies with one figure planted, with the misses mended, and with a file gone.

Usage: ratio_table_check.py RATIO_TABLE FIGURES_FOLDER
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

table_program, figures = sys.argv[1], sys.argv[2]
failures = []


def judged(folder):
    """The table's exit code, its rows marked NO and the rows it names as missed."""
    run = subprocess.run([sys.executable, table_program, folder], capture_output=True, text=True, timeout=30)
    marked = {line.split("|")[0].strip() for line in run.stdout.splitlines()
              if "|" in line and line.rstrip().endswith("NO")}
    named = {line[len("missed: "):].strip() for line in run.stdout.splitlines() if line.startswith("missed: ")}
    return run.returncode, marked, named


def expect(what, condition, detail=""):
    if not condition:
        failures.append(f"{what} {detail}".rstrip())


def set_window_figure(folder, file, name, value):
    path = os.path.join(folder, file)
    with open(path) as f:
        lines = f.read().splitlines()
    lines = [f"{name} {value:.2f} 5" if line.split()[0] == name else line for line in lines]
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def set_benchmark_ms(folder, file, name, value):
    path = os.path.join(folder, file)
    with open(path) as f:
        report = json.load(f)
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    for b in report["benchmarks"]:
        if b.get("run_name", b["name"]) == name:
            b["real_time"] = value / scale[b["time_unit"]]
    with open(path, "w") as f:
        json.dump(report, f)


def set_timing(folder, name, value):
    path = os.path.join(folder, "speech_timing.txt")
    with open(path) as f:
        lines = [f"{name} {value}" if line.split()[0] == name else line for line in f.read().splitlines()]
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def mend(folder):
    """The busy run's misses made good: each game figure set to its yardstick's."""
    set_benchmark_ms(folder, "pictures_bench.json", "faded_picture", 0.5)
    set_window_figure(folder, "window.txt", "click_to_changed_screen_ms", 3.94)
    set_window_figure(folder, "window.txt", "figure_click_to_changed_screen_ms", 3.94)
    set_window_figure(folder, "window.txt", "chooser_launch_to_drawn_ms", 58.67)
    set_window_figure(folder, "window.txt", "game_idle_pss_mib", 15.06)
    set_window_figure(folder, "window_vorlesen.txt", "game_idle_rss_mib", 28.25)
    set_window_figure(folder, "window_vorlesen.txt", "game_idle_pss_mib", 19.27)


def copy_of_figures():
    folder = tempfile.mkdtemp()
    for name in os.listdir(figures):
        shutil.copy(os.path.join(figures, name), folder)
    return folder


# As measured: every row marked NO is named, the script fails, and the rows printed but never
# counted before (Vorlesen on, memory) are among them.
code, marked, named = judged(figures)
expect("the busy run fails", code == 1, f"(exit {code})")
expect("every row marked NO is named as missed", marked == named, f"{sorted(marked)} vs {sorted(named)}")
expect("Vorlesen on's memory counts", "idle resident memory, Vorlesen on" in named, str(sorted(named)))

# Mended, every limit holds and the script passes.
mended = copy_of_figures()
mend(mended)
code, marked, named = judged(mended)
expect("the mended run passes", code == 0 and not marked and not named, f"(exit {code}, missed {sorted(named)})")

# One figure at a time past its limit in the mended run: the table fails and names that row.
plants = [
    ("heard speech", lambda f: set_benchmark_ms(f, "speech_bench.json",
                                                "question_to_first_sample_heard/1/iterations:10/manual_time", 300),
     "question printed -> first sample heard on the null sink"),
    ("launch beside the text window", lambda f: set_window_figure(f, "window.txt", "game_launch_to_drawn_ms", 70),
     "launch -> main screen drawn vs text window"),
    ("idle memory beside the text window",
     lambda f: set_window_figure(f, "window.txt", "game_idle_pss_mib", 27.5), "idle proportional memory vs text window"),
    ("the first question heard in a whole run", lambda f: set_timing(f, "first_question_heard_ms", 400),
     "question"),
]
for what, plant, row in plants:
    folder = copy_of_figures()
    mend(folder)
    plant(folder)
    code, marked, named = judged(folder)
    expect(f"{what}: fails", code == 1, f"(exit {code})")
    expect(f"{what}: names its row", any(name.startswith(row) or row in name for name in named), str(sorted(named)))
    shutil.rmtree(folder)

# A figure file gone counts as its rows missed (the tasks' rows are shown without a limit).
for name in sorted(set(os.listdir(figures)) - {"task_bench.json"}):
    folder = copy_of_figures()
    mend(folder)
    os.remove(os.path.join(folder, name))
    code, _, named = judged(folder)
    expect(f"without {name}: fails", code == 1 and named, f"(exit {code})")
    shutil.rmtree(folder)
shutil.rmtree(mended)

for failure in failures:
    print("FAILED:", failure)
sys.exit(1 if failures else 0)
