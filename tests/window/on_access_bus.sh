#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program where Qt's accessibility bridge is active, so that accessibility events
# are passed on at all: a virtual X display and a private D-Bus session bus with the
# accessibility bus started on it. A missing tool fails the test; install-deps installs it.
# Usage: on_access_bus.sh PROGRAM [ARGUMENTS]
set -u
for tool in xvfb-run dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "on_access_bus: $tool is not installed (scripts/install-deps installs it)"
        exit 1
    fi
done
if [ -z "${ON_ACCESS_BUS_INNER:-}" ]; then
    ON_ACCESS_BUS_INNER=1 exec dbus-run-session -- "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset WAYLAND_DISPLAY NO_AT_BRIDGE
if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null; then
    echo "on_access_bus: the accessibility bus did not start"
    exit 1
fi
exec xvfb-run -a "$@"
