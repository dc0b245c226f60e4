#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Instructions from exec to the first painted frame, counted by callgrind, one run each.

    instructions.py --out DIR WINDOW_PROBE FLOOR_PROBE TEXT_FLOOR_PROBE

Each probe runs once under valgrind --tool=callgrind. The probe calls pondrix_first_frame()
once its first window has been painted and flushed, and --dump-after=pondrix_first_frame makes
callgrind write everything counted up to that moment into a dump of its own (part 1). The count
is deterministic: the same program under the same display gives the same figure, run after run,
whatever else the machine is doing.

Only the probe's own process is counted. A library may fork (libdbus starts a session bus with
dbus-launch when none is given, for one): callgrind then writes a second profile for the forked
child, a copy of the parent's counters at the fork, which would count those instructions twice.
Children are not traced (--trace-children=no), each profile is named by its process id, and only
the profile of the process that was started is read.

Prints one JSON object: each probe's count, the ratios of the window to both floors, and the
path of each profile for callgrind_annotate. Writes DIR/<probe>.top.txt, the ten costliest
functions by inclusive cost to the first frame.
"""
import argparse
import glob
import json
import os
import re
import subprocess
import sys

from probe_runs import display_env

TOP = 10


def count(program, out, env):
    name = os.path.basename(program)
    for old in glob.glob(os.path.join(out, name + ".*")):
        os.remove(old)
    command = ["valgrind", "--tool=callgrind", "--trace-children=no", "--dump-after=pondrix_first_frame",
               f"--callgrind-out-file={out}/{name}.%p", program]
    with open(os.path.join(out, name + ".log"), "w") as log:
        child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=log, env=env)
        if child.wait() != 0:
            sys.exit(f"{program} failed under callgrind: see {log.name}")
    # valgrind runs the program in its own process, so the probe's process id is the child's.
    profile = os.path.join(out, f"{name}.{child.pid}.1")
    if not os.path.exists(profile):
        sys.exit(f"{program} never reached its first frame under callgrind")
    pids = {re.fullmatch(re.escape(name) + r"\.(\d+)(\.\d+)?", os.path.basename(p)) for p in
            glob.glob(os.path.join(out, name + ".*"))}
    others = {m.group(1) for m in pids if m} - {str(child.pid)}
    with open(profile) as f:
        summary = next(int(line.split()[1]) for line in f if line.startswith("summary:"))
    listing = subprocess.run(["callgrind_annotate", "--inclusive=yes", profile], capture_output=True, text=True,
                             check=True).stdout.splitlines()
    start = next(i for i, line in enumerate(listing) if line.strip().startswith("Ir") and "file:function" in line)
    with open(os.path.join(out, name + ".top.txt"), "w") as top:
        top.write("\n".join(listing[start + 2:start + 2 + TOP]) + "\n")
    return {"instructions": summary, "profile": profile, "other_processes": len(others)}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("window")
    parser.add_argument("floor")
    parser.add_argument("text_floor")
    args = parser.parse_args()
    env = display_env("instructions.py")
    os.makedirs(args.out, exist_ok=True)

    report = {name: count(getattr(args, name), args.out, env) for name in ("window", "floor", "text_floor")}
    window = report["window"]["instructions"]
    report["ratio"] = round(window / report["floor"]["instructions"], 3)
    report["ratio_text_floor"] = round(window / report["text_floor"]["instructions"], 3)
    print(json.dumps(report))


if __name__ == "__main__":
    main()
