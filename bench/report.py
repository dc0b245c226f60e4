#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the table of benchmark figures and their ratios against the goals.

    report.py DIR     (DIR holds core.json, startup.json, outside.json, instructions.json,
                       latency.json and list_paths.json from bench/run, and materials_read.json
                       where it was run)
"""
import json
import os
import sys

CORE_GOAL = 3.0
STARTUP_GOAL = 1.3
# Against the floor with one label, the toolkit's floor for any window that shows text.
INSTRUCTIONS_GOAL = 1.2
RSS_TEXT_GOAL = 1.1
# The paths that grow with a list, beside the floor that reads and writes the same lists.
BATCH_GOAL = 2.0
OPEN_GOAL = 3.0
SAVE_GOAL = 2.0
LATENCY_GOAL_US = 1000.0
# The own materials file at its size limit, read at the first use of the box and by the batch.
MATERIALS_GOAL_MS = 1000.0


def ns_per_item(benchmarks, name):
    for bench in benchmarks:
        if bench["name"] == name and bench.get("run_type", "iteration") == "iteration":
            return 1e9 / bench["items_per_second"]
    sys.exit(f"no benchmark {name}")


def row(what, figure, floor, ratio, goal, met):
    print(f"{what:<40} {figure:>16} {floor:>12} {ratio:>8} {goal:>8}  {'met' if met else 'MISSED'}")


def list_path_rows(folder):
    """The rows of list_paths.json, where bench/run wrote it; whether their goals are met."""
    path = os.path.join(folder, "list_paths.json")
    if not os.path.exists(path):
        return True
    with open(path) as f:
        paths = json.load(f)
    lines = [("pondrix-batch, instructions a row", paths["pondrix-batch"], "per_row", "floor_per_row", BATCH_GOAL)]
    lines += [(f"Open {name} (M instr.)", figures, "instructions", "floor_instructions", OPEN_GOAL)
              for name, figures in paths["Open"].items()]
    lines.append(("Save, instructions a step", paths["Save"], "per_step", "floor_per_step", SAVE_GOAL))
    all_met = True
    for what, figures, key, floor_key, goal in lines:
        figure, floor = figures[key], figures[floor_key]
        if key == "instructions":
            figure, floor = figure / 1e6, floor / 1e6
        met = figures["ratio"] <= goal
        all_met &= met
        row(what, f"{figure:.1f}", f"{floor:.1f}", f"{figures['ratio']:.2f}x", f"<={goal}x", met)
    return all_met


def main():
    folder = sys.argv[1]
    with open(os.path.join(folder, "core.json")) as f:
        core = json.load(f)["benchmarks"]
    with open(os.path.join(folder, "startup.json")) as f:
        startup = json.load(f)
    with open(os.path.join(folder, "latency.json")) as f:
        latency = json.load(f)
    with open(os.path.join(folder, "instructions.json")) as f:
        instructions = json.load(f)
    with open(os.path.join(folder, "outside.json")) as f:
        outside = json.load(f)

    print(f"{'measure':<40} {'figure':>16} {'floor':>12} {'ratio':>8} {'goal':>8}")
    pairs = [("ReadNumber", "ReadNumberTypical", "FromCharsFloor"),
             ("FormatTotal", "FormatTotalValues", "SnprintfFloor"),
             ("FormatDensity", "FormatDensityValues", "SnprintfFloor")]
    adds = sorted({b["name"] for b in core if b["name"].startswith("AddObjectOf/")},
                  key=lambda n: int(n.split("/")[1]))
    labels = {b["name"]: b.get("label", "") for b in core}
    pairs += [(f"AddObject {labels[n]}", n, "AddObjectFloor") for n in adds]
    all_met = True
    for what, name, floor_name in pairs:
        figure, floor = ns_per_item(core, name), ns_per_item(core, floor_name)
        ratio = figure / floor
        met = ratio <= CORE_GOAL
        all_met &= met
        row(what + " (ns)", f"{figure:.1f}", f"{floor:.1f}", f"{ratio:.2f}x", f"<={CORE_GOAL}x", met)

    window, floor = startup["window"], startup["floor"]
    met = startup["time_ratio"] <= STARTUP_GOAL
    all_met &= met
    row(f"start-up, median of {startup['runs']} (ms)", f"{window['median_ms']:.1f}", f"{floor['median_ms']:.1f}",
        f"{startup['time_ratio']:.2f}x", f"<={STARTUP_GOAL}x", met)
    # An empty widget loads no font at all, so its memory is no floor for a window with text: the
    # goal for memory is set against the floor with one label, below.
    what = f"peak RSS, median of {startup['runs']} (KiB)"
    print(f"{what:<40} {window['median_rss_kb']:>16} {floor['median_rss_kb']:>12} {startup['rss_ratio']:>7.2f}x {'(info)':>8}")
    if "text_floor" in startup:
        text = startup["text_floor"]
        print(f"{'  beside the floor with one label:':<40} {window['median_ms']:>16.1f} {text['median_ms']:>12.1f}"
              f" {startup['time_ratio_text_floor']:>7.2f}x {'(info)':>8}")
        print(f"{'':<40} {window['median_rss_kb']:>16} {text['median_rss_kb']:>12}"
              f" {startup['rss_ratio_text_floor']:>7.2f}x {'(info)':>8}")
    counts = {name: instructions[name]["instructions"] / 1e6 for name in ("window", "floor", "text_floor")}
    met = instructions["ratio_text_floor"] <= INSTRUCTIONS_GOAL
    all_met &= met
    row("instructions to first frame (M)", f"{counts['window']:.1f}", f"{counts['text_floor']:.1f}",
        f"{instructions['ratio_text_floor']:.2f}x", f"<={INSTRUCTIONS_GOAL}x", met)
    print(f"{'  beside the empty floor:':<40} {counts['window']:>16.1f} {counts['floor']:>12.1f}"
          f" {instructions['ratio']:>7.2f}x {'(info)':>8}")
    if "text_floor" in startup:
        ratio = startup["rss_ratio_text_floor"]
        met = ratio <= RSS_TEXT_GOAL
        all_met &= met
        row("peak RSS beside the floor with one label", f"{window['median_rss_kb']}",
            f"{startup['text_floor']['median_rss_kb']}", f"{ratio:.2f}x", f"<={RSS_TEXT_GOAL}x", met)
    program = outside["program"]
    for floor, what in (("floor", "empty floor"), ("text_floor", "floor with one label")):
        print(f"{'installed program from outside (ms)' if floor == 'floor' else '':<40}"
              f" {program['median_ms']:>16.1f} {outside[floor]['median_ms']:>12.1f}"
              f" {outside['time_ratio_' + floor]:>7.2f}x {'(info)':>8}  beside the {what}")
    print(f"{'  its peak RSS (KiB)':<40} {program['median_rss_kb']:>16} {outside['text_floor']['median_rss_kb']:>12}"
          f" {program['median_rss_kb'] / outside['text_floor']['median_rss_kb']:>7.2f}x {'(info)':>8}")
    for key, what in (("set", "click to fields set"), ("painted", "click to fields repainted")):
        median, p95 = latency[f"{key}_median_us"], latency[f"{key}_p95_us"]
        met = median < LATENCY_GOAL_US
        if key == "set":
            all_met &= met
        row(f"{what}, median/p95 (us)", f"{median:.1f}/{p95:.1f}", "-", "-", "<1000us", met)
    all_met &= list_path_rows(folder)
    materials_path = os.path.join(folder, "materials_read.json")
    if os.path.exists(materials_path):
        with open(materials_path) as f:
            materials = json.load(f)
        for key, what in (("window_first_use_ms", "materials file at 1 MB, window (ms)"),
                          ("batch_ms", "materials file at 1 MB, batch (ms)")):
            figure = materials[key]["max"]
            met = figure < MATERIALS_GOAL_MS
            all_met &= met
            row(f"{what}, slowest", f"{figure:.1f}", "-", "-", "<1000ms", met)
    print("all goals met" if all_met else "some goals missed: see bench/RESULTS.md")


if __name__ == "__main__":
    main()
