#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a headless Weston with only a Wayland display named, takes a
# screenshot through Weston's screenshooter and checks that the window shows on it with its
# title and app id, then asks the program to end with TERM and expects a normal end.
# Usage: wayland_weston.sh PROGRAM CAPTION
set -u
program=$1
caption=$2
app_id=org.pondrix.Pondrix

# In /tmp whatever TMPDIR is: a socket's path must fit in 108 bytes.
work=$(mktemp -d -p /tmp)
runtime="$work/runtime"
mkdir -m 0700 "$runtime"
socket="pondrix-test-$$"
weston_pid=
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "wayland_weston: $*"; exit 1; }

# --debug lets the screenshooter client take the picture.
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket="$socket" --use-pixman \
  --width=800 --height=600 --idle-time=0 --debug >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 1 100); do
  [ -S "$runtime/$socket" ] && break
  sleep 0.1
done
[ -S "$runtime/$socket" ] || { cat "$work/weston.log"; fail "weston did not open $socket"; }

# Mesa's software driver, which EGL loads when Qt asks whether the compositor draws window
# decorations, keeps a block in its own static data and is unloaded at exit with it. Under
# LeakSanitizer the block then looks lost, and the driver has no frame pointers, so only the
# slow unwinder reaches the named frames (libEGL_mesa) that tests/lsan.supp suppresses.
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"

(cd "$work" && exec env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" \
   WAYLAND_DEBUG=1 "$program" >"$work/program.out" 2>"$work/program.err") &
program_pid=$!

# The window is up once the compositor has configured its surface and a frame was drawn.
for _ in $(seq 1 200); do
  grep -q 'ack_configure' "$work/program.err" && grep -q 'wl_surface@[0-9]*\.attach(wl_buffer' "$work/program.err" && break
  kill -0 "$program_pid" 2>/dev/null || { cat "$work/program.err" | tail -20; fail "the program ended early"; }
  sleep 0.1
done
grep -q "xdg_toplevel@[0-9]*\.set_title(\"$caption\")" "$work/program.err" || fail "no toplevel titled '$caption'"
grep -q "xdg_toplevel@[0-9]*\.set_app_id(\"$app_id\")" "$work/program.err" || fail "app id is not $app_id"
grep -q 'ack_configure' "$work/program.err" || fail "the compositor never configured the window"

# The window's pale green fills a large part of the 800 x 600 screen once the compositor has
# put the program's first frame on it. A loaded machine may take a while to get there, so
# screenshots are taken until one shows that frame, for at most 20 seconds.
green_pixels() {
  convert "$1" -fill white -opaque 'rgb(192,220,192)' -fill black +opaque white -format '%[fx:int(mean*w*h)]' info:
}
green=0
for _ in $(seq 1 100); do
  rm -f "$work"/wayland-screenshot-*.png
  (cd "$work" && XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" weston-screenshooter) || fail "screenshooter failed"
  shot=$(ls "$work"/wayland-screenshot-*.png 2>/dev/null | head -n 1)
  [ -n "$shot" ] || fail "no screenshot written"
  green=$(green_pixels "$shot")
  [ "$green" -ge 100000 ] && break
  sleep 0.2
done
echo "wayland_weston: $green pixels of the window's green on the screenshot"
[ "$green" -ge 100000 ] || fail "the window is not on the screen"

kill -0 "$program_pid" 2>/dev/null || fail "the program ended before it was asked to"
kill -TERM "$program_pid"
for _ in $(seq 1 100); do
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$program_pid" 2>/dev/null && fail "the program still runs 10 seconds after TERM"
wait "$program_pid"
code=$?
program_pid=
# TERM, as a session sends at log-out, closes the window like its close box: a normal end.
[ "$code" -eq 0 ] || fail "the program ended with code $code after TERM"
echo "wayland_weston: window '$caption' ($app_id) shown natively on Wayland"
