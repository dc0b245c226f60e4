# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the start-up scripts share: the environment the programs run in, and runs in rotation."""
import os
import statistics
import sys


def display_env(script):
    """The environment for programs on the benchmark's display, which must be set."""
    if not os.environ.get("DISPLAY"):
        sys.exit(f"{script} needs a display: run it under xvfb-run")
    env = dict(os.environ)
    env.pop("QT_QPA_PLATFORM", None)
    env.setdefault("XDG_RUNTIME_DIR", "/tmp/runtime-" + str(os.getuid()))
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    return env


def run_in_rotation(programs, runs, warmup, run_once):
    """Runs each named program warmup + runs times, one after another; run_once(path) returns
    (milliseconds, peak RSS in KiB). Returns the summary of the kept runs by name."""
    names = list(programs)
    samples = {name: [] for name in names}
    for index in range(warmup + runs):
        # Rotate the order so that no program always runs on a warmer cache.
        order = names[index % len(names):] + names[:index % len(names)]
        for name in order:
            result = run_once(programs[name])
            if index >= warmup:
                samples[name].append(result)
    summary = {}
    for name, kept in samples.items():
        times = [t for t, _ in kept]
        rss = [r for _, r in kept]
        summary[name] = {
            "median_ms": round(statistics.median(times), 2),
            "min_ms": round(min(times), 2),
            "max_ms": round(max(times), 2),
            "median_rss_kb": int(statistics.median(rss)),
            "max_rss_kb": max(rss),
        }
    return summary
