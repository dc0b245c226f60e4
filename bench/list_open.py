#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Opens long parts lists in the real main window and reads how long it takes, whether the
window keeps repainting and how much memory it takes.

    bench/list_open.py PATH/TO/list_open_bench [--runs N]

Writes the lists at the edge of each limit Open keeps (250 000 steps, 32 MB as saved, rows of
1 MiB as saved) and the issue's lists into a scratch folder, runs list_open_bench on each N
times (default 5) on the offscreen platform, once asking the window for a frame every 16 ms
and once not, and prints one JSON line a list: the medians of the time Open took with no
frames asked for, of the longest stall of the event loop and of the longest time without a
repaint while frames were asked for, and of the CPU time the same job takes alone on one
thread; the same for saving the list that opened; the largest peak RSS; and the box shown.
Each run is its own process, started through GNU time, which forks from its own small image:
a process started from this script would begin with the script's peak RSS as its own.
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile

SOLIDS = (
    "object,Parallelepiped,100,50,20",
    "aperture,Cylinder,10,20,",
    "object,Part of sphere,40,10,",
    "object,Truncated cone,30,20,15",
    "aperture,Prism2,10,6,5",
)


def failing_objects(lengths):
    """Rows whose a is a long text that is no number: each row fails."""
    return "step,type,a,b\n" + "".join("object,Cylinder," + "x" * n + ",20\n" for n in lengths)


LISTS = (
    ("250 000 undo rows: the most steps, the shortest rows", lambda: "step\n" + "undo\n" * 250_000),
    ("250 000 failed adds: the most steps, the slowest rows",
     lambda: "step,type,a,b\n" + "object,Cylinder,x,1\n" * 250_000),
    ("250 000 adds of five solids",
     lambda: "step,type,a,b,c\n" + "".join(SOLIDS[i % 5] + "\n" for i in range(250_000))),
    ("1000 rows of 32 000 bytes as saved: the most bytes (32 MB)",
     lambda: failing_objects([31_878] * 999 + [31_816])),
    ("one row of 1 MiB as saved", lambda: failing_objects([1_048_455])),
    ("issue: 100 000 adds, 3.3 MB",
     lambda: "step,material,type,a,b,c\nmaterial,Iron ( Fe ),,,,\n"
     + "object,,Parallelepiped,100,50,20\n" * 99_999),
    ("issue: 2 000 000 undo rows, 10 MB (refused)", lambda: "step\n" + "undo\n" * 1_999_998),
    ("250 001 undo rows (refused)", lambda: "step\n" + "undo\n" * 250_001),
)


def run(bench, path, frames):
    saved = path + ".saved"
    command = ["/usr/bin/time", "-f", "", bench] + ([] if frames else ["--no-frames"]) + ["--save", saved, path]
    done = subprocess.run(command, capture_output=True, text=True, check=True,
                          env={**os.environ, "LC_ALL": "C", "QT_QPA_PLATFORM": "offscreen"})
    return json.loads(done.stdout.strip().splitlines()[-1])


def main():
    bench = sys.argv[1]
    runs = int(sys.argv[sys.argv.index("--runs") + 1]) if "--runs" in sys.argv else 5
    with tempfile.TemporaryDirectory() as folder:
        for name, make in LISTS:
            path = os.path.join(folder, "list.csv")
            with open(path, "w", encoding="utf-8") as out:
                out.write(make())
            size = os.path.getsize(path)
            seen, plain = [], []
            for _ in range(runs):
                seen.append(run(bench, path, True))
                plain.append(run(bench, path, False))
            median = lambda key, runs=seen: round(statistics.median(r[key] for r in runs), 1)
            print(json.dumps({
                "list": name, "bytes": size, "runs": runs,
                "open_ms": median("open_ms", plain), "open_ms_with_frames": median("open_ms"),
                "longest_stall_ms": median("longest_stall_ms"),
                "longest_without_repaint_ms": median("longest_without_repaint_ms"),
                "job_alone_cpu_ms": median("job_alone_cpu_ms", plain),
                "peak_rss_kib": max(r["peak_rss_kib"] for r in seen + plain),
                "rss_before_open_kib": median("rss_before_open_kib"),
                "save_ms": median("save_ms", plain), "save_longest_stall_ms": median("save_longest_stall_ms"),
                "save_longest_without_repaint_ms": median("save_longest_without_repaint_ms"),
                "steps_kept": seen[0]["steps_kept"], "box": seen[0]["boxes"][:120],
            }), flush=True)


if __name__ == "__main__":
    main()
