#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's way to read both manual pages before installing: each indented "man -l" line,
# run from the top of the tree with build/ standing for this build tree, shows its page.
# Usage: readme_manual_pages.sh SOURCE_DIR BUILD_DIR
set -u
source_dir=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "readme_manual_pages: $*"; status=1; }

mapfile -t lines < <(sed -n 's/^    \(man -l build\/.*\)$/\1/p' "$source_dir/README.md")
[ "${#lines[@]}" -eq 2 ] || fail "the README has ${#lines[@]} 'man -l build/...' lines, expected 2"
ln -s "$build" "$work/build"
for page in pondrix pondrix-batch; do
  line=$(printf '%s\n' "${lines[@]}" | grep "/$page\.1\.gz$")
  [ -n "$line" ] || { fail "no line reads $page(1)"; continue; }
  shown=$(cd "$work" && MANPAGER=cat MANWIDTH=80 LC_ALL=C bash -c "$line" 2>/dev/null)
  grep -Eq "^ *$page +- " <<<"$shown" || fail "'$line' does not show the page of $page: $(head -n 3 <<<"$shown")"
done
[ "$status" -eq 0 ] && echo "readme_manual_pages: both pages read with man -l from the build tree"
exit $status
