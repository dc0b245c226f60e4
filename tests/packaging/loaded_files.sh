#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# On a display: starts PROGRAM, waits until its window is painted, prints the fonts and the
# toolkit plugins the running program has loaded, one path a line, and ends it. These are
# loaded by name at run time, so the package's library scan cannot see them.
# Usage: loaded_files.sh PROGRAM CAPTION
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../xvfb_session.sh"

xvfb_start "$1" "$2" >&2 || exit 1
# The faces load when the first frame is drawn.
sleep 1
awk '{print $6}' "/proc/$xvfb_pid/maps" | grep -E '^/usr/(share/fonts/|lib/.*/qt6/plugins/)' | sort -u
xvfb_exit
xvfb_wait_end 10 >&2
