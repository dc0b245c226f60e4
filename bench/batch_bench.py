#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times pondrix-batch on parts lists of growing length and reads its peak memory.

    bench/batch_bench.py PATH/TO/pondrix-batch [OTHER/pondrix-batch ...] [--runs N]
                         [--rows 1000,100000,1000000,10000000] [--stdin]

Writes lists of each number of rows (by default 1 000, 100 000, 1 000 000 and 10 000 000)
and one file with a 100 MB line into a scratch folder, runs each program on each input N
times (default 5) with its output going to /dev/null, the programs in turn so that a change
in the machine's load falls on all of them alike, and prints JSON: per program and input,
the median wall and CPU (user + system) times, the rows a second from the median wall time
and the largest peak RSS. With --stdin the lists are given on standard input ("-") instead of
by name. CPU time and peak RSS come from GNU time (Debian package time), wall time from
CLOCK_MONOTONIC around it.
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

STEPS_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "batch_bench_steps.csv")
DEFAULT_ROWS = (1000, 100000, 1000000, 10000000)


def write_list(path, rows):
    """The header and the step rows of batch_bench_steps.csv, repeated to that many rows."""
    with open(STEPS_FILE, encoding="utf-8") as source:
        header, *steps = source.read().splitlines(keepends=True)
    block = "".join(steps)
    with open(path, "w", encoding="utf-8") as out:
        out.write(header)
        repeats = rows // len(steps)
        for start in range(0, repeats, 10000):
            out.write(block * min(10000, repeats - start))
        out.write("".join(steps[: rows % len(steps)]))


def write_long_line(path, megabytes):
    with open(path, "w", encoding="utf-8") as out:
        out.write("step,a\nundo,")
        chunk = "5" * (1 << 20)
        for _ in range(megabytes):
            out.write(chunk)
        out.write("\n")


def run(program, path, from_stdin):
    # GNU time measures the peak RSS: it forks from its own small image, so the figure is the
    # program's. A child spawned from this script would inherit the script's high-water mark.
    with open(os.devnull, "wb") as null, open(path if from_stdin else os.devnull, "rb") as stdin:
        start = time.clock_gettime(time.CLOCK_MONOTONIC)
        timed = subprocess.run(["/usr/bin/time", "-f", "%U %S %M %x", program, "-" if from_stdin else path],
                               stdin=stdin, stdout=null, stderr=subprocess.PIPE, text=True,
                               env={**os.environ, "LC_ALL": "C"})
        elapsed = time.clock_gettime(time.CLOCK_MONOTONIC) - start
    user, system, peak, code = timed.stderr.split()[-4:]
    return elapsed, float(user) + float(system), int(peak), int(code)


def main():
    args = sys.argv[1:]
    runs, rows_list, from_stdin = 5, DEFAULT_ROWS, False
    programs = []
    i = 0
    while i < len(args):
        if args[i] == "--runs":
            runs = int(args[i + 1])
            i += 2
        elif args[i] == "--rows":
            rows_list = tuple(int(r) for r in args[i + 1].split(","))
            i += 2
        elif args[i] == "--stdin":
            from_stdin = True
            i += 1
        else:
            programs.append(args[i])
            i += 1
    results = {program: {} for program in programs}
    with tempfile.TemporaryDirectory(prefix="pondrix-batch-bench-") as scratch:
        inputs = []
        for rows in rows_list:
            path = os.path.join(scratch, f"rows_{rows}.csv")
            write_list(path, rows)
            inputs.append((f"{rows} rows", rows, path))
        long_path = os.path.join(scratch, "long_line.csv")
        write_long_line(long_path, 100)
        inputs.append(("one 100 MB line", 0, long_path))
        for name, rows, path in inputs:
            samples = {program: [] for program in programs}
            for _ in range(runs):
                for program in programs:
                    samples[program].append(run(program, path, from_stdin))
            for program in programs:
                times = [s[0] for s in samples[program]]
                wall = statistics.median(times)
                results[program][name] = {
                    "bytes": os.path.getsize(path),
                    "median_seconds": round(wall, 4),
                    "median_cpu_seconds": round(statistics.median(s[1] for s in samples[program]), 4),
                    "rows_per_second": round(rows / wall) if rows else None,
                    "peak_rss_kib": max(s[2] for s in samples[program]),
                    "exit_codes": sorted({s[3] for s in samples[program]}),
                }
    json.dump(results, sys.stdout, indent=2)
    print()


if __name__ == "__main__":
    main()
