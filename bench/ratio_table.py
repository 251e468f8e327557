#!/usr/bin/env python3
"""Prints every benchmark figure beside its yardstick and its limit as one table, and exits 1 when
any limit it prints is missed (a figure that is missing misses its limit too), else 0.

Usage: ratio_table.py FOLDER
FOLDER holds what run_benchmarks.sh wrote: pictures_bench.json, task_bench.json,
journal_bench.json, speech_bench.json (Google Benchmark), window.txt and window_vorlesen.txt
(window_harness) and speech_timing.txt (speech_timing_check).
"""
import json
import math
import os
import sys

MISSING = math.inf


def medians(path):
    """Benchmark name (with its argument) -> the median aggregate's record; {} without the file."""
    if not os.path.exists(path):
        return {}
    with open(path) as f:
        report = json.load(f)
    found = {}
    for b in report["benchmarks"]:
        if b.get("aggregate_name", "median") == "median" and "error_occurred" not in b:
            found[b.get("run_name", b["name"])] = b
    return found


def named_lines(path):
    """The first word of each line -> the words after it; {} without the file."""
    if not os.path.exists(path):
        return {}
    with open(path) as f:
        return {parts[0]: parts[1:] for parts in (line.split() for line in f) if len(parts) >= 2}


def window_figures(path):
    return {name: float(words[0]) for name, words in named_lines(path).items()}


def ms(records, name):
    if name not in records:
        return MISSING
    record = records[name]
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[record["time_unit"]]
    return record["real_time"] * scale


class Table:
    def __init__(self):
        self.rows = []  # (figure, game, yardstick, ratio, limit, met: True, False or None for no limit)

    def info(self, name, game, yardstick="-", ratio="-"):
        self.rows.append((name, game, yardstick, ratio, "-", None))

    def absolute(self, name, value, unit, limit, yardstick="-", digits=1):
        self.rows.append((name, f"{value:.{digits}f} {unit}", yardstick, "-", f"<= {limit:g} {unit}", value <= limit))

    def ratio(self, name, game, yardstick, unit, limit=None, yardstick_name="", digits=1):
        ratio = game / yardstick if yardstick > 0 else MISSING
        shown = f"{yardstick_name}{yardstick:.{digits}f} {unit}"
        if limit is None:
            self.info(name, f"{game:.{digits}f} {unit}", shown, f"{ratio:.2f}x")
        else:
            self.rows.append((name, f"{game:.{digits}f} {unit}", shown, f"{ratio:.2f}x", f"<= {limit:.2f}x",
                              ratio <= limit))

    def check(self, name, shown, met, limit, yardstick="-"):
        self.rows.append((name, shown, yardstick, "-", limit, met))

    def print(self):
        header = ("figure", "game", "yardstick", "ratio", "limit", "met")
        met_words = {True: "yes", False: "NO", None: "-"}
        table = [header] + [r[:5] + (met_words[r[5]],) for r in self.rows]
        widths = [max(len(str(r[i])) for r in table) for i in range(len(header))]
        for i, r in enumerate(table):
            print(" | ".join(str(c).ljust(w) for c, w in zip(r, widths)))
            if i == 0:
                print("-+-".join("-" * w for w in widths))
        limited = [r for r in self.rows if r[5] is not None]
        missed = [r[0] for r in limited if not r[5]]
        print(f"limits met: {len(limited) - len(missed)} of {len(limited)}")
        for name in missed:
            print(f"missed: {name}")
        return 1 if missed else 0


def picture_rows(table, pictures):
    faded = ms(pictures, "faded_picture")
    rows_image = ms(pictures, "rows_into_image")
    table.absolute("faded picture after a pick, whole main area", faded, "ms", 3, f"{rows_image:.2f} ms rows")
    table.ratio("faded picture after a pick vs rows into an image", faded, rows_image, "ms", 5, digits=2)
    table.info("faded picture made at a run's start", f"{ms(pictures, 'faded_picture_made'):.1f} ms")
    table.ratio("plain picture, whole main area", ms(pictures, "plain_picture"), rows_image, "ms",
                yardstick_name="rows ", digits=2)
    labels = ["1280x720 jpg", "6000x4000 jpg", "1280x720 png", "6000x4000 png"]
    for index, label in enumerate(labels):
        game = ms(pictures, f"reward_picture/{index}/process_time/real_time")
        bare = ms(pictures, f"bare_decode/{index}/process_time/real_time")
        table.ratio(f"picture into planes, {label}", game, bare, "ms", 1.3 if label == "6000x4000 jpg" else None)
    memory = {index: pictures.get(f"memory_of_loading/{index}/iterations:1", {}) for index in range(len(labels))}
    table.ratio("peak memory, 6000x4000 jpg", memory[1].get("game_peak_MiB", MISSING),
                memory[1].get("bare_peak_MiB", 0), "MiB", 1.2)
    table.ratio("plane memory vs pixel bytes, 1280x720 jpg", memory[0].get("planes_MiB", MISSING),
                memory[0].get("pixel_MiB", 0), "MiB", 1.5)


def task_rows(table, tasks):
    for level, label in (("1/1", "level-1"), ("11/1", "level-11 figure")):
        per_second = tasks.get(f"whole_task/{level}", {}).get("tasks_per_second", 0)
        table.info(f"{label} task end to end (manual clock)", f"{per_second:.0f} tasks/s")
    number_pick = ms(tasks, "right_pick/1/1/manual_time")
    table.info("right pick in the game, number box (manual clock)", f"{number_pick:.2f} ms")
    table.ratio("right pick in the game, figure box vs number box", ms(tasks, "right_pick/11/1/manual_time"),
                number_pick, "ms", digits=2)


def window_rows(table, window, vorlesen):
    def figure(source, name):
        return source.get(name, MISSING)

    click = figure(window, "click_to_changed_screen_ms")
    table.absolute("click -> changed screen, right answer", click, "ms", 16)
    table.ratio("click -> changed screen vs bare repaint", click, window.get("bare_repaint_to_changed_screen_ms", 0),
                "ms", 1.25)
    table.ratio("figure-box click vs number-box click", figure(window, "figure_click_to_changed_screen_ms"), click,
                "ms", 1.10)
    table.ratio("launch -> mapped vs bare window", figure(window, "game_launch_to_mapped_ms"),
                window.get("bare_launch_to_mapped_ms", 0), "ms")
    drawn = figure(window, "game_launch_to_drawn_ms")
    text_drawn = window.get("text_launch_to_drawn_ms", 0)
    # The bare window loads no font: beside it the game's launch is shown, judged beside the
    # window that draws text as the game does.
    table.ratio("launch -> main screen drawn vs bare window", drawn, window.get("bare_launch_to_drawn_ms", 0), "ms")
    table.ratio("text window's launch -> drawn vs bare window", text_drawn, window.get("bare_launch_to_drawn_ms", 0),
                "ms")
    table.ratio("launch -> main screen drawn vs text window", drawn, text_drawn, "ms", 1.1)
    if "chooser_launch_to_drawn_ms" in window:
        table.ratio("launch -> chooser drawn vs launch -> main screen drawn", window["chooser_launch_to_drawn_ms"],
                    drawn, "ms", 1.1)
        table.ratio("launch -> chooser mapped vs launch -> main window mapped", window["chooser_launch_to_mapped_ms"],
                    figure(window, "game_launch_to_mapped_ms"), "ms")
    bare_rss = window.get("bare_idle_rss_mib", 0)
    bare_pss = window.get("bare_idle_pss_mib", 0)
    text_pss = window.get("text_idle_pss_mib", 0)
    table.ratio("text window's idle proportional memory vs bare window", text_pss, bare_pss, "MiB")
    for mode, source in (("Vorlesen off", window), ("Vorlesen on", vorlesen)):
        rss = figure(source, "game_idle_rss_mib")
        pss = figure(source, "game_idle_pss_mib")
        table.ratio(f"idle resident memory, {mode}", rss, bare_rss, "MiB", 1.4, "bare ")
        if mode == "Vorlesen off":
            table.ratio(f"idle proportional memory, {mode}", pss, bare_pss, "MiB", 1.6, "bare ")
        table.ratio(f"idle proportional memory vs text window, {mode}", pss, text_pss, "MiB", 1.4, "text ")
    table.absolute("idle CPU", figure(window, "game_idle_cpu_ms_per_10s"), "ms/10s", 20,
                   f"{window.get('bare_idle_cpu_ms_per_10s', MISSING):.1f} ms/10s")


def journal_rows(table, journal):
    for name, what, limit in (
            ("write_task_row/real_time", "one judged task written (row and run totals, committed)", 2),
            ("report_of_ten_thousand_tasks/real_time", "report of 10,000 tasks, PDF and CSV, whole program", 1000),
            ("class_table_of_thirty_children/real_time", "class table of 30 children x 20,000 tasks", 500),
            ("one_child_of_the_class/real_time", "one child's 20,000 tasks read from the class's journal", 500),
            ("task_written_into_the_class_journal/real_time", "one judged task written into the class's journal", 2)):
        table.absolute(what, ms(journal, name), "ms", limit, digits=2)


def speech_rows(table, speech, timing):
    for arg, kind in (("0", "level-1 sum"), ("1", "level-11 word problem")):
        handed = ms(speech, f"question_to_samples_handed/{arg}/iterations:30/manual_time")
        heard = ms(speech, f"question_to_first_sample_heard/{arg}/iterations:10/manual_time")
        table.info(f"question printed -> first speech samples handed to the output, {kind}", f"{handed:.2f} ms")
        table.absolute(f"question printed -> first sample heard on the null sink, {kind}", heard, "ms", 250,
                       "its monitor recorded")

    def heard_ms(name):
        return float(timing[name][0]) if name in timing else MISSING

    for name, what, limit in (("first_question_heard_ms", "first question of a run printed -> first word heard", 300),
                              ("next_question_heard_ms", "every next question printed -> first word heard (worst)", 300),
                              ("f2_heard_ms", "F2 -> first word heard (worst)", 300),
                              ("wrong_pick_silent_ms", "wrong pick -> the words silent (worst)", 50)):
        table.absolute(what, heard_ms(name), "ms", limit, "real run, shipped cues, 2 rounds", digits=0)
    for name, what in (("cues_heard", "cues heard over the run"), ("questions_heard", "questions heard over the run")):
        got = timing.get(name, ["0", "of", "1"])
        table.check(what, " ".join(got), got[0] == got[2] and got[0] != "0", "all")


def main():
    folder = sys.argv[1]
    table = Table()
    picture_rows(table, medians(os.path.join(folder, "pictures_bench.json")))
    task_rows(table, medians(os.path.join(folder, "task_bench.json")))
    window_rows(table, window_figures(os.path.join(folder, "window.txt")),
                window_figures(os.path.join(folder, "window_vorlesen.txt")))
    journal_rows(table, medians(os.path.join(folder, "journal_bench.json")))
    speech_rows(table, medians(os.path.join(folder, "speech_bench.json")),
                named_lines(os.path.join(folder, "speech_timing.txt")))
    return table.print()


if __name__ == "__main__":
    sys.exit(main())
