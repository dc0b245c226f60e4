#!/bin/sh
# Starts the real program on a virtual X display, waits for its window to map, opens help
# with Alt+H, presses Exit and checks that the program ends with code 0 with help still open.
# Usage: smoke_xvfb.sh PROGRAM CAPTION      (exit 77 = skipped: a tool is missing)
set -u
program=$1
caption=$2

for tool in xvfb-run xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "smoke_xvfb: $tool is not installed; skipped"
        exit 77
    fi
done

if [ -z "${SMOKE_INNER:-}" ]; then
    SMOKE_INNER=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
"$program" &
pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name "^${caption}\$" | head -n 1)
if [ -z "$window" ]; then
    echo "smoke_xvfb: no window titled '$caption' mapped"
    kill "$pid" 2>/dev/null
    wait "$pid"
    exit 1
fi
echo "smoke_xvfb: window $window titled '$(xdotool getwindowname "$window")' mapped"

# Alt+H, the mnemonic of "&Help", opens the help window beside the main window.
named_windows() { xdotool search --onlyvisible --name "." 2>/dev/null | wc -l; }
before=$(named_windows)
xdotool windowfocus --sync "$window"
xdotool key --window "$window" alt+h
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

# Exit sits at 490,392 and measures 75 x 25 in the client area; bring the main window above
# the help window and click the middle of Exit.
xdotool windowraise "$window"
xdotool mousemove --window "$window" 527 404 click 1

for _ in $(seq 1 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "smoke_xvfb: the program did not end after Exit"
    kill "$pid"
    status=1
fi
wait "$pid"
code=$?
echo "smoke_xvfb: program ended with code $code"
[ "$code" -eq 0 ] || status=1
exit $status
