# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The display and buses a screen reader test runs on. Sourced; POSIX sh.
#   private_display_start NAME WORK  starts an Xvfb of its own on a free display and waits
#                                    until it accepts clients; sets and exports DISPLAY and
#                                    sets private_display_pid. On failure NAME opens the
#                                    message, Xvfb's log follows and it returns 1.
#   accessibility_bus_start NAME     starts the accessibility bus on the session bus

private_display_start() {
    # Xvfb picks a free display itself and writes its number once it accepts clients.
    : >"$2/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$2/display" 2>"$2/xvfb.log" &
    private_display_pid=$!
    for _ in $(seq 1 100); do
        [ -s "$2/display" ] && break
        sleep 0.1
    done
    if [ ! -s "$2/display" ]; then
        echo "$1: Xvfb did not start"
        cat "$2/xvfb.log"
        return 1
    fi
    DISPLAY=:$(cat "$2/display")
    export DISPLAY
}

# The bus starts when first asked for its address.
accessibility_bus_start() {
    if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null; then
        echo "$1: the accessibility bus did not start"
        return 1
    fi
}
