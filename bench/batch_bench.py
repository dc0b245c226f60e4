#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times pondrix-batch on parts lists of growing length and reads its peak memory.

    bench/batch_bench.py PATH/TO/pondrix-batch [--runs N]

Writes lists of 1 000, 100 000 and 1 000 000 rows and one file with a 100 MB line into a
scratch folder, runs the program on each N times (default 5) with its output going to
/dev/null, and prints JSON: the median wall and CPU (user + system) times and the largest peak
RSS of each input. CPU time and peak RSS come from GNU time (Debian package time), wall time
from CLOCK_MONOTONIC around it.
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

STEPS_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "batch_bench_steps.csv")


def write_list(path, rows):
    """The header and the step rows of batch_bench_steps.csv, repeated to that many rows."""
    with open(STEPS_FILE, encoding="utf-8") as source:
        header, *steps = source.read().splitlines(keepends=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(header)
        out.write("".join(steps) * (rows // len(steps)))
        out.write("".join(steps[: rows % len(steps)]))


def write_long_line(path, megabytes):
    with open(path, "w", encoding="utf-8") as out:
        out.write("step,a\nundo,")
        chunk = "5" * (1 << 20)
        for _ in range(megabytes):
            out.write(chunk)
        out.write("\n")


def run(program, path):
    # GNU time measures the peak RSS: it forks from its own small image, so the figure is the
    # program's. A child spawned from this script would inherit the script's high-water mark.
    with open(os.devnull, "wb") as null:
        start = time.clock_gettime(time.CLOCK_MONOTONIC)
        timed = subprocess.run(["/usr/bin/time", "-f", "%U %S %M %x", program, path], stdout=null,
                               stderr=subprocess.PIPE, text=True, env={**os.environ, "LC_ALL": "C"})
        elapsed = time.clock_gettime(time.CLOCK_MONOTONIC) - start
    user, system, peak, code = timed.stderr.split()[-4:]
    return elapsed, float(user) + float(system), int(peak), int(code)


def main():
    program = sys.argv[1]
    runs = int(sys.argv[sys.argv.index("--runs") + 1]) if "--runs" in sys.argv else 5
    results = {}
    with tempfile.TemporaryDirectory(prefix="pondrix-batch-bench-") as scratch:
        inputs = []
        for rows in (1000, 100000, 1000000):
            path = os.path.join(scratch, f"rows_{rows}.csv")
            write_list(path, rows)
            inputs.append((f"{rows} rows", path))
        long_path = os.path.join(scratch, "long_line.csv")
        write_long_line(long_path, 100)
        inputs.append(("one 100 MB line", long_path))
        for name, path in inputs:
            times, cpus, peaks, codes = [], [], [], set()
            for _ in range(runs):
                elapsed, cpu, peak, code = run(program, path)
                times.append(elapsed)
                cpus.append(cpu)
                peaks.append(peak)
                codes.add(code)
            results[name] = {
                "bytes": os.path.getsize(path),
                "median_seconds": round(statistics.median(times), 4),
                "median_cpu_seconds": round(statistics.median(cpus), 4),
                "peak_rss_kib": max(peaks),
                "exit_codes": sorted(codes),
            }
    json.dump(results, sys.stdout, indent=2)
    print()


if __name__ == "__main__":
    main()
