#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Instructions of the paths that grow with a list, counted by callgrind, beside the floor.

    bench/list_paths.py --batch PATH/TO/pondrix-batch --open PATH/TO/list_open_bench
                        --floor PATH/TO/list_floor [--rows N] [--only batch,open,save]

The floor (list_floor) reads the same CSV, parses every field with std::from_chars and writes
two numbers a row with std::to_chars; for Save it writes the same bytes from rows held in memory
and syncs them. Every count is deterministic: load does not move it.

- pondrix-batch: the whole program on the lists of bench/batch_bench.py (batch_bench_steps.csv
  repeated) of N and 2N rows (default 100 000); the instructions a row are the difference
  divided by N, so that the start counts for nothing. The floor likewise.
- Open: list_open_bench --job-only on the lists of bench/list_open.py (250 000 adds of five
  solids, 250 000 failed adds, 1 000 rows of 32 000 bytes), counting TListOpening::Run only; the
  floor counting RunFloor only.
- Save: list_open_bench opens the 250 000 adds and saves them, counting the save's own work:
  TPartsListActions::Save on the window's thread and the job that writes the list on its own
  (TListSaving::Run), each where the program has it; the floor writes the file Save wrote,
  counting WriteRows.

Prints one JSON object of the counts, the figures a row or a step and the ratios to the floor.
"""
import argparse
import json
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import batch_bench  # noqa: E402
import list_open  # noqa: E402

OPEN_LISTS = (
    ("250 000 adds", "250 000 adds of five solids", 250_000),
    ("250 000 failed adds", "250 000 failed adds: the most steps, the slowest rows", 250_000),
    ("1 000 long rows, 32 MB", "1000 rows of 32 000 bytes as saved: the most bytes (32 MB)", 1_000),
)
ENV = {**os.environ, "LC_ALL": "C", "QT_QPA_PLATFORM": "offscreen"}


def callgrind(command, folder, name, toggles=()):
    """Instructions counted, all of them or only inside the functions named."""
    out = os.path.join(folder, name + ".callgrind")
    options = ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out]
    options += ["--toggle-collect=" + toggle for toggle in toggles]
    # pondrix-batch exits with 1 where a step of its list failed, as these lists' steps do.
    done = subprocess.run(options + command, env=ENV, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                          text=True, check=False)
    counts = re.findall(r"(?:Collected|I\s+refs)\s*:\s*([\d,]+)", done.stderr)
    if done.returncode not in (0, 1) or not counts:
        sys.exit(f"{' '.join(command)}: exit status {done.returncode}\n{done.stderr[-2000:]}")
    return int(counts[-1].replace(",", ""))


def write(folder, name, text):
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)
    return path


def ratio(figure, floor):
    return round(figure / floor, 2)


def batch_figures(args, folder):
    small, large = os.path.join(folder, "small.csv"), os.path.join(folder, "large.csv")
    batch_bench.write_list(small, args.rows)
    batch_bench.write_list(large, 2 * args.rows)
    program = [callgrind([args.batch, path], folder, "batch" + str(i)) for i, path in enumerate((small, large))]
    floor = [callgrind([args.floor, path], folder, "batch_floor" + str(i)) for i, path in enumerate((small, large))]
    per_row = (program[1] - program[0]) / args.rows
    floor_row = (floor[1] - floor[0]) / args.rows
    return {"rows": [args.rows, 2 * args.rows], "instructions": program, "floor_instructions": floor,
            "per_row": round(per_row), "floor_per_row": round(floor_row), "ratio": ratio(per_row, floor_row)}


def open_figures(args, folder):
    made = dict(list_open.LISTS)
    figures = {}
    for name, source, rows in OPEN_LISTS:
        path = write(folder, "open.csv", made[source]())
        program = callgrind([args.open, "--job-only", path], folder, "open", ["pondrix::TListOpening::Run()"])
        floor = callgrind([args.floor, path], folder, "open_floor", ["RunFloor"])
        figures[name] = {"bytes": os.path.getsize(path), "instructions": program, "floor_instructions": floor,
                         "per_row": round(program / rows), "floor_per_row": round(floor / rows),
                         "ratio": ratio(program, floor)}
    return figures


def save_figures(args, folder):
    made = dict(list_open.LISTS)
    path = write(folder, "save.csv", made[OPEN_LISTS[0][1]]())
    saved = os.path.join(folder, "saved.csv")
    toggles = ["pondrix::TPartsListActions::Save()", "pondrix::TListSaving::Run()"]
    program = callgrind([args.open, "--no-frames", "--save", saved, path], folder, "save", toggles)
    floor = callgrind([args.floor, "--save", saved, os.path.join(folder, "floor_saved.csv")], folder, "save_floor",
                      ["WriteRows"])
    steps = OPEN_LISTS[0][2]
    return {"steps": steps, "bytes": os.path.getsize(saved), "instructions": program, "floor_instructions": floor,
            "per_step": round(program / steps), "floor_per_step": round(floor / steps), "ratio": ratio(program, floor)}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--batch", required=True)
    parser.add_argument("--open", required=True)
    parser.add_argument("--floor", required=True)
    parser.add_argument("--rows", type=int, default=100_000)
    parser.add_argument("--only", default="batch,open,save")
    args = parser.parse_args()
    only = args.only.split(",")
    results = {}
    with tempfile.TemporaryDirectory(prefix="pondrix-list-paths-") as folder:
        os.environ["XDG_STATE_HOME"] = folder
        if "batch" in only:
            results["pondrix-batch"] = batch_figures(args, folder)
        if "open" in only:
            results["Open"] = open_figures(args, folder)
        if "save" in only:
            results["Save"] = save_figures(args, folder)
    json.dump(results, sys.stdout, indent=2)
    print()


if __name__ == "__main__":
    main()
