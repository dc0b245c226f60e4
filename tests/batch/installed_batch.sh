#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs into a scratch prefix, then checks that the batch program and its manual page are
# there, that the page renders without warnings, and that the examples in the page and in the
# README print what the installed program prints.
set -euo pipefail
build=$1
source_dir=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
program=$prefix/bin/pondrix-batch
page=$prefix/share/man/man1/pondrix-batch.1.gz
[ -x "$program" ] || fail "no $program"
[ -f "$page" ] || fail "no $page"

warnings=$(zcat "$page" | groff -man -Tutf8 -ww -z 2>&1)
[ -z "$warnings" ] || fail "the manual page renders with warnings: $warnings"

# The page's example: the lines after "$ cat parts.csv" are the list, those after
# "$ pondrix-batch parts.csv" the output, and the line after "$ echo $?" the status.
example=$(zcat "$page" | sed -n '/^\.SH EXAMPLE/,/^\.SH /p' | sed 's/\\(aq/'"'"'/g')
work=$(mktemp -d "$prefix/example.XXXXXX")
printf '%s\n' "$example" | sed -n '/^\$ cat parts.csv$/,/^\$ pondrix-batch/p' | sed '1d;$d' >"$work/parts.csv"
printf '%s\n' "$example" | sed -n '/^\$ pondrix-batch parts.csv$/,/^\$ echo/p' | sed '1d;$d' >"$work/expected"
expected_status=$(printf '%s\n' "$example" | sed -n '/^\$ echo \$?$/{n;p}')
[ -s "$work/parts.csv" ] && [ -s "$work/expected" ] && [ -n "$expected_status" ] || fail "the page's example is not found"
status=0
(cd "$work" && LC_ALL=C "$program" parts.csv >actual) || status=$?
[ "$status" = "$expected_status" ] || fail "the page's example exits with $status, not $expected_status"
diff -u "$work/expected" "$work/actual" || fail "the page's example prints something else"

# The README's example: the indented command and the indented lines after "It prints".
readme=$source_dir/README.md
command=$(sed -n '/^## Weighing a parts list/,/^## /p' "$readme" | sed -n '/^    printf/,/pondrix-batch -$/p' | sed 's/^    //')
sed -n '/^## Weighing a parts list/,/^## /p' "$readme" | awk '/^It prints/{on=1; next} on && /^    /{print substr($0,5); seen=1; next} seen{exit}' >"$work/readme_expected"
[ -n "$command" ] && [ -s "$work/readme_expected" ] || fail "the README's example is not found"
(cd "$work" && PATH=$prefix/bin:$PATH LC_ALL=C bash -c "$command" >readme_actual) || fail "the README's example fails"
diff -u "$work/readme_expected" "$work/readme_actual" || fail "the README's example prints something else"
echo "installed pondrix-batch, its manual page and both examples agree"
