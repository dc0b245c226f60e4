#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up of unmodified programs seen from outside: exec to the first complete frame.

    outside.py [--runs N] [--warmup N] [--settle MS] PROGRAM FLOOR TEXT_FLOOR

Nothing inside the programs is used: the installed program is timed as a user starts it. A
watcher on the same X display takes CLOCK_MONOTONIC just before spawning a program, then follows
the server's own events: the MapNotify of the program's first top-level window, and the DAMAGE
extension's reports of every change to the screen's contents (a damage object on the root window
reports drawing in any window on it). The first complete frame is the last change reported after
the map before the screen stays still for the settle time (default 150 ms), or before the window
goes away (the floors quit once they have painted). Then the program is ended with SIGTERM if it
still runs, and its peak RSS is read from its rusage.

The three programs run in rotation in one session, after discarded warm-up runs. Prints one JSON
object with the medians and the program's ratios to both floors.
"""
import argparse
import ctypes
import ctypes.util
import json
import os
import select
import signal
import sys
import time

from probe_runs import display_env, run_in_rotation

MAP_NOTIFY = 19
UNMAP_NOTIFY = 18
DESTROY_NOTIFY = 17
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
DAMAGE_REPORT_RAW_RECTANGLES = 0
DAMAGE_NOTIFY = 0
TIMEOUT_S = 30.0


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("pad", ctypes.c_long * 24)]


def window_of(event):
    # XMapEvent, XUnmapEvent and XDestroyWindowEvent: type, serial, send_event, display, event,
    # window; the window is the sixth field, at the same offset in all three.
    return event.pad[5]


class Watcher:
    def __init__(self):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.damage = ctypes.CDLL(ctypes.util.find_library("Xdamage"))
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x.XPending.argtypes = [ctypes.c_void_p]
        self.x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        self.x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.damage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                                      ctypes.POINTER(ctypes.c_int)]
        self.damage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
        self.damage.XDamageCreate.restype = ctypes.c_ulong

        self.display = self.x.XOpenDisplay(None)
        if not self.display:
            sys.exit("outside.py cannot open the display")
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not self.damage.XDamageQueryExtension(self.display, ctypes.byref(event_base), ctypes.byref(error_base)):
            sys.exit("the X server has no DAMAGE extension")
        self.damage_notify = event_base.value + DAMAGE_NOTIFY
        root = self.x.XDefaultRootWindow(self.display)
        self.x.XSelectInput(self.display, root, SUBSTRUCTURE_NOTIFY_MASK)
        self.damage.XDamageCreate(self.display, root, DAMAGE_REPORT_RAW_RECTANGLES)
        self.x.XFlush(self.display)
        self.fd = self.x.XConnectionNumber(self.display)

    def events(self, wait_s):
        """Yields (clock, event type, window) for every event that arrives within wait_s."""
        if not self.x.XPending(self.display):
            ready, _, _ = select.select([self.fd], [], [], max(wait_s, 0.0))
            if not ready:
                return
        event = XEvent()
        while self.x.XPending(self.display):
            self.x.XNextEvent(self.display, ctypes.byref(event))
            yield time.clock_gettime_ns(time.CLOCK_MONOTONIC), event.type, window_of(event)

    def drain(self, quiet_s):
        while any(True for _ in self.events(quiet_s)):
            pass

    def run_once(self, program, env, settle_s):
        self.drain(0.2)
        start = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
        pid = os.posix_spawn(program, [program], env,
                             file_actions=[(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0)])
        window = None
        last_change = None
        deadline = time.monotonic() + TIMEOUT_S
        while time.monotonic() < deadline:
            # Before the map, wait for it; after it, wait for the screen to stay still.
            wait = settle_s if window else deadline - time.monotonic()
            arrived = False
            for clock, kind, which in self.events(wait):
                arrived = True
                if kind == MAP_NOTIFY and window is None:
                    window = which
                elif kind in (UNMAP_NOTIFY, DESTROY_NOTIFY) and which == window:
                    deadline = 0
                    break
                elif kind == self.damage_notify and window is not None:
                    last_change = clock
            if window is not None and last_change is not None and not arrived:
                break
        if last_change is None:
            os.kill(pid, signal.SIGKILL)
            os.wait4(pid, 0)
            sys.exit(f"{program} showed no painted window")
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        _, _, usage = os.wait4(pid, 0)
        return (last_change - start) / 1e6, usage.ru_maxrss  # milliseconds, kilobytes


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--warmup", type=int, default=2)
    parser.add_argument("--settle", type=float, default=150.0)
    parser.add_argument("program")
    parser.add_argument("floor")
    parser.add_argument("text_floor")
    args = parser.parse_args()
    env = display_env("outside.py")
    watcher = Watcher()
    programs = {"program": args.program, "floor": args.floor, "text_floor": args.text_floor}
    report = {"runs": args.runs, "settle_ms": args.settle}
    report.update(run_in_rotation(programs, args.runs, args.warmup,
                                  lambda program: watcher.run_once(program, env, args.settle / 1000)))
    for floor in ("floor", "text_floor"):
        report[f"time_ratio_{floor}"] = round(report["program"]["median_ms"] / report[floor]["median_ms"], 3)
    print(json.dumps(report))


if __name__ == "__main__":
    main()
