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
command=$(sed -n '/^## Weighing a parts list/,/^## /p' "$readme" | sed -n '/^    printf/,/pondrix-batch.* -$/p' | sed 's/^    //')
sed -n '/^## Weighing a parts list/,/^## /p' "$readme" | awk '/^It prints/{on=1; next} on && /^    /{print substr($0,5); seen=1; next} seen{exit}' >"$work/readme_expected"
[ -n "$command" ] && [ -s "$work/readme_expected" ] || fail "the README's example is not found"
(cd "$work" && PATH=$prefix/bin:$PATH LC_ALL=C bash -c "$command" >readme_actual) || fail "the README's example fails"
diff -u "$work/readme_expected" "$work/readme_actual" || fail "the README's example prints something else"
# The installed program loads the installed model module, from its private library folder.
cp "$source_dir/tests/model/fixtures/box_100x50x20.step" "$work/box.step"
printf 'step,density,file\ndensity,1000,\nmodel,,box.step\n' >"$work/model.csv"
measured=$(cd "$work" && LC_ALL=C "$program" model.csv) || fail "the installed program measures no model: $measured"
[ "$(sed -n 3p <<<"$measured")" = "3,model,0.0001000000,0.1000000000,,," ] || fail "the installed module measured: $measured"
echo "installed pondrix-batch, its manual page and both examples agree, and it measures a model"

# The README's commands, as written, after `bash scripts/run`: they name the folder build/, so
# this part runs on the tree in that folder only.
top=$(cd "$source_dir" && pwd -P)
if [ "$(cd "$build" && pwd -P)" != "$top/build" ]; then
  echo "the README's build/ commands were not tried: this tree is not $source_dir/build"
  exit 0
fi
readme_code() { sed -n 's/^    //p' "$readme" | grep -x "$1" || true; }          # an indented line
readme_inline() { grep -o "\`$1\`" "$readme" | head -n 1 | tr -d '\`' || true; } # in backticks
run_line=$(readme_code 'bash scripts/run')
batch_line=$(readme_inline 'build/bin/pondrix-batch')
install_line=$(readme_inline 'cmake --install build --prefix /usr/local')
cpack_line=$(readme_inline 'cpack --config build/CPackConfig.cmake')
deb_name=$(readme_inline 'pondrix_[0-9.]*_amd64.deb')
for line in run_line batch_line install_line cpack_line deb_name; do
  [ -n "${!line}" ] || fail "the README has no $line"
done

# scripts/run, on a virtual display: it starts the program it built in build/ (its process
# becomes the program), which TERM then closes.
cat >"$work/run_window.sh" <<'SCRIPT'
# The window opens on the virtual display, whatever platform the tests around it name.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
cd "$1" || exit 1
bash -c "$2" >"$3/run.out" 2>&1 &
pid=$!
timeout 120 xdotool search --sync --onlyvisible --name '^Pondrix [0-9.]*$' >/dev/null || { echo "no window"; exit 1; }
readlink "/proc/$pid/exe"
kill -TERM "$pid"
wait "$pid"
SCRIPT
started=$(xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/run_window.sh" "$source_dir" "$run_line" "$work") \
  || { cat "$work/run.out"; fail "'$run_line' did not start the window and end cleanly: $started"; }
[ "$started" = "$top/build/bin/pondrix" ] || fail "'$run_line' started $started, not build/bin/pondrix"

# Then the README's lines from the top of the tree, the install into a scratch prefix instead
# of /usr/local, and the package built in a scratch folder, where build/ leads to the tree.
(cd "$source_dir" && LC_ALL=C bash -c "${command/pondrix-batch /$batch_line }" >"$work/readme_built") \
  || fail "the README's example with $batch_line fails"
diff -u "$work/readme_expected" "$work/readme_built" || fail "$batch_line prints something else"
readme_prefix=$(mktemp -d "$prefix/readme.XXXXXX")
(cd "$source_dir" && bash -c "${install_line%/usr/local}$readme_prefix" >/dev/null) || fail "'$install_line' fails"
[ -x "$readme_prefix/bin/pondrix" ] && [ -x "$readme_prefix/bin/pondrix-batch" ] || fail "'$install_line' installs no programs"
package_folder=$(mktemp -d "$prefix/package.XXXXXX")
ln -s "$top/build" "$package_folder/build"
(cd "$package_folder" && bash -c "$cpack_line" >/dev/null) || fail "'$cpack_line' fails"
[ -f "$package_folder/$deb_name" ] || fail "'$cpack_line' makes no $deb_name: $(ls "$package_folder")"
echo "the README's commands work as written after '$run_line'"
