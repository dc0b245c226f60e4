#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page promises that a TERM, INT or HUP signal closes the window the way Exit does,
# with exit status 0. Checks that the page names exactly these signals, then for Exit and for
# each signal starts the real program on a virtual X display with the help window open, ends
# it that way and expects it gone within 10 seconds, with status 0 and nothing on stderr.
# Usage: termination_signals.sh PROGRAM CAPTION MANUAL_PAGE   (exit 77 = skipped: no xvfb-run)
set -u
program=$1
caption=$2
page=$3
here=$(cd "$(dirname "$0")" && pwd)
signals=(TERM INT HUP)

for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null 2>&1 || { echo "termination_signals: $tool is not installed; skipped"; exit 77; }
done
if [ -z "${SIGNALS_INNER:-}" ]; then
  SIGNALS_INNER=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

. "$here/../xvfb_session.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
status=0
fail() { echo "termination_signals: $*"; status=1; }

# The signal names in the page's EXIT STATUS section, as the page renders.
named=$(sed -n '/^\.SH EXIT STATUS/,/^\.SH /p' "$page" | tr -s ' \n' '  ' | grep -o 'by a [A-Za-z, ]* signal' \
          | grep -o '\b[A-Z]\{3,4\}\b' | sort | tr '\n' ' ')
[ "$named" = "HUP INT TERM " ] || fail "the manual page names the signals '$named', not HUP INT TERM"

for way in Exit "${signals[@]}"; do
  xvfb_start "$program" "$caption" 2>"$work/stderr" || { fail "$way: the program showed no window"; continue; }
  xvfb_help
  timeout 10 xdotool search --sync --onlyvisible --name "^Pondrix Help - " >/dev/null || fail "$way: no help window"
  if [ "$way" = Exit ]; then
    xvfb_exit
  else
    kill -s "$way" "$xvfb_pid"
  fi
  if ! xvfb_wait_end 10; then
    fail "$way: the program did not end"
    continue
  fi
  [ "$xvfb_code" -eq 0 ] || fail "$way: exit status $xvfb_code, expected 0"
  # Qt's own note on a missing runtime folder aside, a clean end says nothing.
  grep -v '^QStandardPaths:' "$work/stderr" >"$work/said" || true
  [ ! -s "$work/said" ] || { fail "$way: the program wrote to stderr:"; cat "$work/said"; }
  [ "$status" -eq 0 ] && echo "termination_signals: $way closed the window, status 0"
done
exit $status
