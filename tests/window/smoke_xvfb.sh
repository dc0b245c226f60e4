#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a virtual X display, waits for its window to map, opens help
# with Alt+H, presses Exit and checks that the program ends with code 0 with help still open.
# Usage: smoke_xvfb.sh PROGRAM CAPTION      (exit 77 = skipped: a tool is missing)
set -u
program=$1
caption=$2
here=$(cd "$(dirname "$0")" && pwd)

for tool in xvfb-run xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "smoke_xvfb: $tool is not installed; skipped"
        exit 77
    fi
done

if [ -z "${SMOKE_INNER:-}" ]; then
    SMOKE_INNER=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

. "$here/../xvfb_session.sh"

xvfb_start "$program" "$caption" || { echo "smoke_xvfb: the program showed no window"; exit 1; }
echo "smoke_xvfb: window $xvfb_window titled '$(xdotool getwindowname "$xvfb_window")' mapped"

# The help window comes up beside the main window.
named_windows() { xdotool search --onlyvisible --name "." 2>/dev/null | wc -l; }
before=$(named_windows)
xvfb_help
after=$before
for _ in $(seq 1 50); do
    after=$(named_windows)
    [ "$after" -gt "$before" ] && break
    sleep 0.1
done
if [ "$after" -le "$before" ]; then
    echo "smoke_xvfb: Alt+H opened no help window"
    status=1
else
    echo "smoke_xvfb: Alt+H opened the help window"
    status=0
fi

xvfb_exit
xvfb_wait_end 30 || status=1
echo "smoke_xvfb: program ended with code $xvfb_code"
[ "$xvfb_code" -eq 0 ] || status=1
exit $status
