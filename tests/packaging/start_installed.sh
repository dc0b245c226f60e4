#!/bin/bash
# On a display: starts PROGRAM, waits for the main window, presses Alt+H and waits for the help
# viewer to show the help file by name, then presses Exit and expects exit code 0.
# Usage: start_installed.sh PROGRAM CAPTION
set -u
program=$1
caption=$2
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

"$program" &
pid=$!
status=0
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^${caption}\$" | head -n 1)
if [ -z "$window" ]; then
  echo "start_installed: no window titled '$caption' mapped"
  kill "$pid"
  exit 1
fi

xdotool windowfocus --sync "$window" key --window "$window" alt+h
if timeout 10 xdotool search --sync --onlyvisible --name "^Pondrix Help - Tolvane.hlp\$" >/dev/null; then
  echo "start_installed: Help opened the installed Tolvane.hlp"
else
  echo "start_installed: Help did not find Tolvane.hlp"
  status=1
fi

xdotool windowraise "$window"  # the help viewer may lie over the Exit button
sleep 0.3
xdotool mousemove --window "$window" 527 404 click 1  # Exit
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && { echo "start_installed: still running after Exit"; kill "$pid"; status=1; }
wait "$pid"
code=$?
[ "$code" -eq 0 ] || { echo "start_installed: exit code $code"; status=1; }
exit $status
