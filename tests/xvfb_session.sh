# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the real program on an X display with xdotool, as a user at the keyboard does.
# Sourced by the scripts that start the program under Xvfb; POSIX sh.
#   xvfb_start PROGRAM CAPTION [ARGUMENT...]
#                                starts PROGRAM with the arguments in the background and waits
#                                until a window titled CAPTION maps; sets xvfb_pid and xvfb_window
#   xvfb_help                    presses Alt+H, the mnemonic of "&Help", in the main window
#   xvfb_exit                    presses Exit through the keyboard, from the starting focus
#   xvfb_wait_end SECONDS        waits for the program to end, stops it if it does not;
#                                sets xvfb_code to its exit code (or 124 when it was stopped)

xvfb_start() {
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    xvfb_caption=$2
    xvfb_program=$1
    shift 2
    "$xvfb_program" "$@" &
    xvfb_pid=$!
    xvfb_window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$xvfb_caption\$" | head -n 1)
    if [ -z "$xvfb_window" ]; then
        echo "no window titled '$xvfb_caption' mapped"
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid"
        return 1
    fi
}

xvfb_help() {
    xdotool windowraise "$xvfb_window" windowfocus --sync "$xvfb_window" key alt+h
}

# The object type box holds the focus from the start (Alt+H does not move it), and the
# window's keyboard order runs ... Exit, Weight, Volume, Undo, Parts list, object type box:
# five steps back reach Exit wherever the window, its buttons or the help viewer sit on the
# screen.
xvfb_exit() {
    xdotool windowraise "$xvfb_window" windowfocus --sync "$xvfb_window"
    sleep 0.2
    xdotool key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space
}

xvfb_wait_end() {
    tenths=$(($1 * 10))
    while [ "$tenths" -gt 0 ] && kill -0 "$xvfb_pid" 2>/dev/null; do
        sleep 0.1
        tenths=$((tenths - 1))
    done
    if kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "the program did not end within $1 s"
        kill "$xvfb_pid"
        wait "$xvfb_pid"
        xvfb_code=124
        return 1
    fi
    wait "$xvfb_pid"
    xvfb_code=$?
}
