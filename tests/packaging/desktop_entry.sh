#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry is valid, starts the program with the file a file manager hands it, and
# offers it for CSV files, the parts lists it saves, without making it their default: the
# desktop database lists it for text/csv, and the package installs no default choice.
# Usage: desktop_entry.sh DESKTOP_ENTRY PACKAGING_FOLDER
set -u
entry=$1
packaging=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "desktop_entry: $*"; status=1; }

desktop-file-validate "$entry" || fail "desktop-file-validate finds the entry invalid"
[ "$(sed -n 's/^Exec=//p' "$entry")" = "pondrix %f" ] || fail "Exec is not 'pondrix %f'"
[ "$(sed -n 's/^MimeType=//p' "$entry")" = "text/csv;" ] || fail "MimeType is not 'text/csv;'"

mkdir "$work/applications"
cp "$entry" "$work/applications/"
update-desktop-database "$work/applications" || fail "update-desktop-database failed"
grep -qx "text/csv=$(basename "$entry");" "$work/applications/mimeinfo.cache" \
  || fail "the desktop database does not offer it for text/csv"
if grep -rl 'mimeapps' "$packaging"; then
  fail "the packaging names a default application"
fi
[ "$status" -eq 0 ] && echo "desktop_entry: valid, opens FILE, offered for text/csv"
exit $status
