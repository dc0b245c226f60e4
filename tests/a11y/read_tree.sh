#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a reader of the accessibility tree against the real program as a screen reader sees
# it: a virtual X display, a private D-Bus session bus with the accessibility bus started on
# it, and Qt's AT-SPI bridge on. A missing tool fails the test; install-deps installs them.
# Usage: read_tree.sh PROGRAM READER
set -u
program=$1
reader=$2

for tool in Xvfb dbus-run-session dbus-send xdotool /usr/bin/python3 /usr/libexec/at-spi-bus-launcher; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "read_tree: $tool is not installed (scripts/install-deps installs it)"
        exit 1
    fi
done

# The reader exits with 3 when the program ended before it could be read, which is what a
# display lost to a neighbour looks like; the run is then repeated on a new display.
LOST_DISPLAY=3

if [ -z "${READ_TREE_INNER:-}" ]; then
    work=$(mktemp -d)
    xvfb=
    trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
    for attempt in 1 2 3; do
        # Xvfb picks a free display itself and writes its number once it accepts clients.
        : >"$work/display"
        Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
        xvfb=$!
        for _ in $(seq 1 100); do
            [ -s "$work/display" ] && break
            sleep 0.1
        done
        if [ ! -s "$work/display" ]; then
            echo "read_tree: Xvfb did not start"
            cat "$work/xvfb.log"
            exit 1
        fi
        DISPLAY=:$(cat "$work/display")
        export DISPLAY
        READ_TREE_INNER=1 dbus-run-session -- "$0" "$@"
        status=$?
        kill "$xvfb" 2>/dev/null
        wait "$xvfb" 2>/dev/null
        xvfb=
        [ "$status" -eq "$LOST_DISPLAY" ] || exit "$status"
        echo "read_tree: the program could not start on display $DISPLAY (attempt $attempt)"
    done
    exit 1
fi

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY NO_AT_BRIDGE
# The accessibility bus starts when first asked for its address.
if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null; then
    echo "read_tree: the accessibility bus did not start"
    exit 1
fi
exec /usr/bin/python3 "$reader" "$program"
