#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# "pondrix FILE", as a file manager starts it: a good list opens at start as Open opens it (the
# window names it among the recent files, and keeps it in its state folder only once a step is
# added to it), and a file that is no list shows the window with Open's one box. Each run ends
# by Exit with status 0.
# Usage: open_at_start.sh PROGRAM CAPTION      (exit 77 = skipped: a tool is missing)
set -u
program=$1
caption=$2
here=$(cd "$(dirname "$0")" && pwd)

for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null 2>&1 || { echo "open_at_start: $tool is not installed; skipped"; exit 77; }
done
if [ -z "${OPEN_AT_START_INNER:-}" ]; then
  OPEN_AT_START_INNER=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

. "$here/../xvfb_session.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Nothing of the user's own is read or written.
export HOME="$work/home" XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config" \
  XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" && mkdir -m 0700 "$XDG_RUNTIME_DIR"
status=0
fail() { echo "open_at_start: $*"; status=1; }
kept="$XDG_STATE_HOME/pondrix"

# Windows now shown with exactly this title.
shown() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }

end_by_exit() { # WHAT
  xvfb_exit
  xvfb_wait_end 10 || fail "$1: the program did not end"
  [ "$xvfb_code" -eq 0 ] || fail "$1: exit status $xvfb_code, expected 0"
}

# A good list, named relative to the folder the program starts in.
mkdir "$work/lists"
printf '%s\n' 'step,material,type,a,b,c,quantity' 'material,Iron ( Fe ),,,,,' \
  'object,,Parallelepiped,100,50,20,2' >"$work/lists/plates.csv"
cd "$work/lists"
before=$status
# The window is named by the list it opened, as a document window is.
if xvfb_start "$program" "plates.csv — $caption" plates.csv; then
  for _ in $(seq 1 50); do
    grep -qx "file://$work/lists/plates.csv" "$kept/.recent-files" 2>/dev/null && break
    sleep 0.1
  done
  grep -qx "file://$work/lists/plates.csv" "$kept/.recent-files" 2>/dev/null \
    || fail "good file: not among the recent files"
  [ -z "$(ls "$kept" 2>/dev/null)" ] || fail "good file: the list was kept before a step was added to it"
  [ "$(shown pondrix)" -eq 0 ] || fail "good file: a box was shown"
  end_by_exit "good file"
  [ "$status" = "$before" ] && echo "open_at_start: good file opened at start"
else
  fail "good file: no window"
fi

# A file that is no list: the window, and Open's box over it.
rm -rf "$kept"
printf 'not a list\n' >"$work/lists/notes.txt"
before=$status
if xvfb_start "$program" "$caption" "$work/lists/notes.txt"; then
  box=$(timeout 10 xdotool search --sync --onlyvisible --name '^pondrix$' | head -n 1)
  if [ -z "$box" ]; then
    fail "bad file: no box"
  else
    sleep 0.5
    [ "$(shown pondrix)" -eq 1 ] || fail "bad file: $(shown pondrix) boxes, expected 1"
    [ "$(shown "$caption")" -eq 1 ] || fail "bad file: the window is not shown"
    xdotool windowfocus --sync "$box" key Return
    for _ in $(seq 1 50); do
      [ "$(shown pondrix)" -eq 0 ] && break
      sleep 0.1
    done
    [ "$(shown pondrix)" -eq 0 ] || fail "bad file: the box did not close"
  fi
  [ -z "$(ls "$kept" 2>/dev/null)" ] || fail "bad file: something was kept"
  end_by_exit "bad file"
  [ "$status" = "$before" ] && echo "open_at_start: bad file showed the window and one box"
else
  fail "bad file: no window"
fi
exit $status
