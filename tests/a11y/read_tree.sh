#!/bin/sh
# Runs a reader of the accessibility tree against the real program as a screen reader sees
# it: a virtual X display, a private D-Bus session bus with the accessibility bus started on
# it, and Qt's AT-SPI bridge on. A missing tool fails the test; install-deps installs them.
# Usage: read_tree.sh PROGRAM READER
set -u
program=$1
reader=$2

for tool in Xvfb xauth dbus-run-session dbus-send xdotool /usr/bin/python3 /usr/libexec/at-spi-bus-launcher; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "read_tree: $tool is not installed (scripts/install-deps installs it)"
        exit 1
    fi
done

if [ -z "${READ_TREE_INNER:-}" ]; then
    # Xvfb picks a free display itself and writes its number once it accepts clients, so
    # several displays can start side by side.
    work=$(mktemp -d)
    trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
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
    exit $?
fi

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY NO_AT_BRIDGE
# The accessibility bus starts when first asked for its address.
if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null; then
    echo "read_tree: the accessibility bus did not start"
    exit 1
fi
exec /usr/bin/python3 "$reader" "$program"
