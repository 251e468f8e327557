#!/usr/bin/env python3
"""Prints the benchmark figures beside their yardsticks and limits as one table of ratios.

Usage: ratio_table.py PICTURES_JSON TASK_JSON WINDOW_TXT
"""
import json
import sys


def medians(path):
    """Benchmark name (with its argument) -> the median aggregate's record."""
    with open(path) as f:
        report = json.load(f)
    found = {}
    for b in report["benchmarks"]:
        if b.get("aggregate_name", "median") == "median":
            found[b.get("run_name", b["name"])] = b
    return found


def window_figures(path):
    figures = {}
    with open(path) as f:
        for line in f:
            name, value, _count = line.split()
            figures[name] = float(value)
    return figures


def ms(record):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[record["time_unit"]]
    return record["real_time"] * scale


def main():
    pictures = medians(sys.argv[1])
    tasks = medians(sys.argv[2])
    window = window_figures(sys.argv[3])
    rows = []  # (figure, game, yardstick, ratio, limit, met)

    def ratio_row(name, game, bare, unit, limit):
        ratio = game / bare if bare > 0 else float("inf")
        rows.append((name, f"{game:.1f} {unit}", f"{bare:.1f} {unit}", f"{ratio:.2f}x", f"<= {limit:.2f}x",
                     ratio <= limit))

    def absolute_row(name, value, unit, limit, yardstick="-"):
        rows.append((name, f"{value:.1f} {unit}", yardstick, "-", f"<= {limit:g} {unit}", value <= limit))

    faded = ms(pictures["faded_picture"])
    plain = ms(pictures["plain_picture"])
    rows_image = ms(pictures["rows_into_image"])
    absolute_row("faded picture after a pick, whole main area", faded, "ms", 3, f"{rows_image:.2f} ms rows")
    ratio_row("faded picture after a pick vs rows into an image", faded, rows_image, "ms", 5)
    rows.append(("faded picture made at a run's start", f"{ms(pictures['faded_picture_made']):.1f} ms", "-", "-",
                 "-", True))
    rows.append(("plain picture, whole main area", f"{plain:.1f} ms", f"{rows_image:.2f} ms rows",
                 f"{plain / rows_image:.2f}x", "-", True))
    labels = ["1280x720 jpg", "6000x4000 jpg", "1280x720 png", "6000x4000 png"]
    for index, label in enumerate(labels):
        game = ms(pictures[f"reward_picture/{index}/process_time/real_time"])
        bare = ms(pictures[f"bare_decode/{index}/process_time/real_time"])
        limit = 1.3 if label == "6000x4000 jpg" else float("inf")
        if limit == float("inf"):
            rows.append((f"picture into planes, {label}", f"{game:.1f} ms", f"{bare:.1f} ms", f"{game / bare:.2f}x",
                         "-", True))
        else:
            ratio_row(f"picture into planes, {label}", game, bare, "ms", limit)
    for index, label in enumerate(labels):
        memory = pictures[f"memory_of_loading/{index}/iterations:1"]
        if label == "6000x4000 jpg":
            ratio_row(f"peak memory, {label}", memory["game_peak_MiB"], memory["bare_peak_MiB"], "MiB", 1.2)
        if label == "1280x720 jpg":
            ratio_row(f"plane memory vs pixel bytes, {label}", memory["planes_MiB"], memory["pixel_MiB"], "MiB", 1.5)
    for level, label in (("1/1", "level-1"), ("11/1", "level-11 figure")):
        task = tasks[f"whole_task/{level}"]
        rows.append((f"{label} task end to end (manual clock)", f"{task['tasks_per_second']:.0f} tasks/s",
                     "-", "-", "-", True))
    number_pick = ms(tasks["right_pick/1/1/manual_time"])
    figure_pick = ms(tasks["right_pick/11/1/manual_time"])
    rows.append(("right pick in the game, number box (manual clock)", f"{number_pick:.2f} ms", "-", "-", "-", True))
    ratio_row("right pick in the game, figure box vs number box", figure_pick, number_pick, "ms", float("inf"))
    rows[-1] = rows[-1][:4] + ("-", True)
    click = window.get("click_to_changed_screen_ms", float("inf"))
    bare_repaint = window.get("bare_repaint_to_changed_screen_ms", 0)
    absolute_row("click -> changed screen, right answer", click, "ms", 16)
    ratio_row("click -> changed screen vs bare repaint", click, bare_repaint, "ms", 1.25)
    ratio_row("figure-box click vs number-box click", window.get("figure_click_to_changed_screen_ms", float("inf")),
              click, "ms", 1.10)
    ratio_row("launch -> mapped", window["game_launch_to_mapped_ms"], window["bare_launch_to_mapped_ms"], "ms",
              float("inf"))
    rows[-1] = rows[-1][:4] + ("-", True)
    ratio_row("launch -> main screen drawn", window["game_launch_to_drawn_ms"], window["bare_launch_to_drawn_ms"],
              "ms", 1.3)
    if "chooser_launch_to_drawn_ms" in window:
        ratio_row("launch -> chooser drawn vs launch -> main screen drawn", window["chooser_launch_to_drawn_ms"],
                  window["game_launch_to_drawn_ms"], "ms", 1.1)
        ratio_row("launch -> chooser mapped vs launch -> main window mapped", window["chooser_launch_to_mapped_ms"],
                  window["game_launch_to_mapped_ms"], "ms", float("inf"))
        rows[-1] = rows[-1][:4] + ("-", True)
    ratio_row("idle resident memory", window["game_idle_rss_mib"], window["bare_idle_rss_mib"], "MiB", 1.4)
    ratio_row("idle proportional memory", window["game_idle_pss_mib"], window["bare_idle_pss_mib"], "MiB", 1.6)
    absolute_row("idle CPU", window["game_idle_cpu_ms_per_10s"], "ms/10s", 20,
                 f"{window['bare_idle_cpu_ms_per_10s']:.1f} ms/10s")

    header = ("figure", "game", "yardstick", "ratio", "limit", "met")
    table = [header] + [r[:5] + ("yes" if r[5] else "NO",) for r in rows]
    widths = [max(len(str(r[i])) for r in table) for i in range(len(header))]
    for i, r in enumerate(table):
        print(" | ".join(str(c).ljust(w) for c, w in zip(r, widths)))
        if i == 0:
            print("-+-".join("-" * w for w in widths))
    return 0 if all(r[5] for r in rows) else 1


if __name__ == "__main__":
    sys.exit(main())
