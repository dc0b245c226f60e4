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

. "$(dirname "$0")/private_display.sh"

# The reader exits with 3 when the program ended before it could be read, which is what a
# display lost to a neighbour looks like; the run is then repeated on a new display.
LOST_DISPLAY=3

if [ -z "${READ_TREE_INNER:-}" ]; then
    work=$(mktemp -d)
    private_display_pid=
    trap 'kill "$private_display_pid" 2>/dev/null; wait "$private_display_pid" 2>/dev/null; rm -rf "$work"' EXIT
    for attempt in 1 2 3; do
        private_display_start read_tree "$work" || exit 1
        READ_TREE_INNER=1 READ_TREE_WORK=$work dbus-run-session -- "$0" "$@"
        status=$?
        kill "$private_display_pid" 2>/dev/null
        wait "$private_display_pid" 2>/dev/null
        private_display_pid=
        [ "$status" -eq "$LOST_DISPLAY" ] || exit "$status"
        echo "read_tree: the program could not start on display $DISPLAY (attempt $attempt)"
    done
    exit 1
fi

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The steps the reader takes are kept in a state folder of the test's own, not the user's.
export XDG_STATE_HOME="$READ_TREE_WORK/state"
unset WAYLAND_DISPLAY NO_AT_BRIDGE
accessibility_bus_start read_tree || exit 1
exec /usr/bin/python3 "$reader" "$program"
