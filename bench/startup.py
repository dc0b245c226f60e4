#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up time and peak memory of two probe programs, run alternately on one display.

    startup.py [--runs N] [--warmup N] [--text-floor PROBE] WINDOW_PROBE FLOOR_PROBE

Each run takes CLOCK_MONOTONIC just before spawning the probe; the probe prints the clock
once its first window has been painted and shown, then quits. Peak RSS comes from the
child's rusage. Prints one JSON object with the medians, the fastest runs and the ratios.
The text floor (the floor with one label) is reported beside them for information.
"""
import argparse
import json
import os
import sys
import time

from probe_runs import display_env, run_in_rotation


def run_once(program, env):
    read_end, write_end = os.pipe()
    actions = [
        (os.POSIX_SPAWN_DUP2, write_end, 1),
        (os.POSIX_SPAWN_CLOSE, read_end),
        (os.POSIX_SPAWN_CLOSE, write_end),
    ]
    start = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
    pid = os.posix_spawn(program, [program], env, file_actions=actions)
    os.close(write_end)
    with os.fdopen(read_end) as output:
        text = output.read()
    _, status, usage = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{program} failed with status {status}")
    painted = [int(line.split()[1]) for line in text.splitlines() if line.startswith("first_paint_ns ")]
    if len(painted) != 1:
        sys.exit(f"{program} did not report its first paint: {text!r}")
    return (painted[0] - start) / 1e6, usage.ru_maxrss  # milliseconds, kilobytes


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--warmup", type=int, default=2)
    parser.add_argument("--text-floor", dest="text_floor")
    parser.add_argument("window")
    parser.add_argument("floor")
    args = parser.parse_args()
    env = display_env("startup.py")
    programs = {"window": args.window, "floor": args.floor}
    if args.text_floor:
        programs["text_floor"] = args.text_floor
    report = {"runs": args.runs}
    report.update(run_in_rotation(programs, args.runs, args.warmup, lambda program: run_once(program, env)))
    report["time_ratio"] = round(report["window"]["median_ms"] / report["floor"]["median_ms"], 3)
    report["rss_ratio"] = round(report["window"]["median_rss_kb"] / report["floor"]["median_rss_kb"], 3)
    if args.text_floor:
        report["time_ratio_text_floor"] = round(report["window"]["median_ms"] / report["text_floor"]["median_ms"], 3)
        report["rss_ratio_text_floor"] = round(
            report["window"]["median_rss_kb"] / report["text_floor"]["median_rss_kb"], 3)
    print(json.dumps(report))


if __name__ == "__main__":
    main()
