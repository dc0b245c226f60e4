#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program with each command line and display setting in the table below and
# checks its exit code and the exact first line it prints (stdout for help and version,
# stderr otherwise). Display failures must print exactly one line, and never abort.
# Usage: start_failures.sh PROGRAM
set -u
program=$1
# In /tmp whatever TMPDIR is: a socket's path must fit in 108 bytes.
work=$(mktemp -d -p /tmp)
trap 'rm -rf "$work"' EXIT
runtime="$work/runtime"
mkdir -m 0700 "$runtime"

# An X display number nothing listens on.
free=4711
while [ -e "/tmp/.X11-unix/X$free" ]; do free=$((free + 1)); done
absent="pondrix-absent-$$"
tail='run it in a desktop session or under xvfb-run'

# name | environment (VAR=value, space separated; DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM
# start unset) | arguments | exit code | stream | first line | line count on the stream (- = any)
cases=(
  "help|-|--help|0|out|Usage: pondrix [options] [FILE]|-"
  "short help|-|-h|0|out|Usage: pondrix [options] [FILE]|-"
  "version|-|--version|0|out|pondrix 2.0|2"
  "version after a Qt option|-|-style Windows --version|0|out|pondrix 2.0|2"
  "unknown option|-|--frobnicate|2|err|pondrix: Unknown option 'frobnicate'.|2"
  "unknown single-dash option|-|-x|2|err|pondrix: Unknown option 'x'.|2"
  "two file names|-|part.csv more.csv|2|err|pondrix: Unexpected argument 'more.csv'.|2"
  "a file name without a display|-|part.csv|2|err|pondrix: cannot open a display: neither WAYLAND_DISPLAY nor DISPLAY is set; $tail|1"
  "no display set|-|-|2|err|pondrix: cannot open a display: neither WAYLAND_DISPLAY nor DISPLAY is set; $tail|1"
  "wrong DISPLAY|DISPLAY=:$free|-|2|err|pondrix: cannot open a display: X display \":$free\" cannot be opened; $tail|1"
  "Wayland socket not there|WAYLAND_DISPLAY=$absent|-|2|err|pondrix: cannot open a display: Wayland display \"$absent\" cannot be opened; DISPLAY is not set; $tail|1"
  "Wayland asked for, socket not there|WAYLAND_DISPLAY=$absent QT_QPA_PLATFORM=wayland|-|2|err|pondrix: cannot open a display: Wayland display \"$absent\" cannot be opened; $tail|1"
  "missing platform plugin|QT_QPA_PLATFORM=nosuch|-|2|err|pondrix: cannot open a display: the \"nosuch\" display platform is not installed; $tail|1"
  "missing plugin named on the command line|DISPLAY=:$free|-platform nosuch|2|err|pondrix: cannot open a display: the \"nosuch\" display platform is not installed; $tail|1"
  "missing plugin named after two dashes|DISPLAY=:$free|--platform nosuch|2|err|pondrix: cannot open a display: the \"nosuch\" display platform is not installed; $tail|1"
)

status=0
for row in "${cases[@]}"; do
  IFS='|' read -r name environment arguments code stream line count <<<"$row"
  settings=(XDG_RUNTIME_DIR="$runtime")
  [ "$environment" != - ] && read -r -a more <<<"$environment" && settings+=("${more[@]}")
  args=()
  [ "$arguments" != - ] && read -r -a args <<<"$arguments"
  (cd "$work" && timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${settings[@]}" \
     "$program" "${args[@]}" >"$work/out" 2>"$work/err")
  got=$?
  first=$(head -n 1 "$work/$stream")
  lines=$(wc -l <"$work/$stream")
  problems=()
  [ "$got" -eq "$code" ] || problems+=("exit code $got, expected $code")
  [ "$first" = "$line" ] || problems+=("first line '$first', expected '$line'")
  [ "$count" = - ] || [ "$lines" -eq "$count" ] || problems+=("$lines lines on std$stream, expected $count")
  if ((${#problems[@]})); then
    echo "FAIL $name: ${problems[*]}"
    sed 's/^/    /' "$work/out" "$work/err"
    status=1
  else
    echo "ok   $name"
  fi
done

# The version's second line is the licence, as the About text of a free program gives it.
licence='Copyright 2026 The Pondrix developers. License GPL-3.0-or-later: GNU GPL version 3 or later.'
got=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version | sed -n 2p)
if [ "$got" = "$licence" ]; then
  echo "ok   licence line"
else
  echo "FAIL licence line: '$got', expected '$licence'"
  status=1
fi
exit $status
