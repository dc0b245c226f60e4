#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# On a display: starts PROGRAM, waits for the main window, presses Alt+H and waits for the help
# viewer to show the help file by name, then presses Exit and expects exit code 0.
# Usage: start_installed.sh PROGRAM CAPTION
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../xvfb_session.sh"
status=0

xvfb_start "$1" "$2" || { echo "start_installed: the program showed no window"; exit 1; }

xvfb_help
if timeout 10 xdotool search --sync --onlyvisible --name "^Pondrix Help - Tolvane.hlp\$" >/dev/null; then
  echo "start_installed: Help opened the installed Tolvane.hlp"
else
  echo "start_installed: Help did not find Tolvane.hlp"
  status=1
fi

xvfb_exit
xvfb_wait_end 10 || { echo "start_installed: still running after Exit"; status=1; }
[ "$xvfb_code" -eq 0 ] || { echo "start_installed: exit code $xvfb_code"; status=1; }
exit $status
