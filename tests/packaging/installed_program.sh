#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks it as a desktop would see it: valid
# desktop entry and metainfo, the icon, the installed program started from another folder
# under a virtual X display with Help finding the installed help file, and the Debian package,
# which lintian must pass without errors or warnings.
# Usage: installed_program.sh BUILD_DIR CAPTION
set -u
here=$(cd "$(dirname "$0")" && pwd)
build=$1
caption=$2
app_id=org.pondrix.Pondrix
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
status=0
fail() { echo "installed_program: $*"; status=1; }

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "installed_program: install failed"; exit 1; }

for file in bin/pondrix share/pondrix/Tolvane.hlp share/applications/$app_id.desktop \
            share/metainfo/$app_id.metainfo.xml share/icons/hicolor/32x32/apps/$app_id.png \
            share/icons/hicolor/scalable/apps/$app_id.svg share/man/man1/pondrix.1.gz \
            share/doc/pondrix/copyright share/doc/pondrix/changelog.gz; do
  [ -f "$prefix/$file" ] || fail "missing $file"
done
[ "$(identify -format '%wx%h' "$prefix/share/icons/hicolor/32x32/apps/$app_id.png")" = 32x32 ] || fail "icon is not 32 x 32"

# What the desktop entry and the metainfo name, as paths under the prefix: the program the entry
# runs and the metainfo provides, the icon the entry shows (a PNG at its size or an SVG in the
# hicolor theme, which every desktop falls back to), the entry the metainfo launches, and the
# metainfo itself under its component id.
promised() { # ROOT (the prefix or the package's usr folder)
  local desktop=$1/share/applications/$app_id.desktop metainfo=$1/share/metainfo/$app_id.metainfo.xml
  sed -n 's/^Exec=\([^ ]*\).*/bin\/\1/p; s/^TryExec=\(.*\)/bin\/\1/p' "$desktop"
  sed -n 's/^Icon=\(.*\)/icon \1/p' "$desktop"
  sed -n 's/.*<binary>\(.*\)<\/binary>.*/bin\/\1/p' "$metainfo"
  sed -n 's/.*<launchable type="desktop-id">\(.*\)<\/launchable>.*/share\/applications\/\1/p' "$metainfo"
  sed -n 's/.*<id>\(.*\)<\/id>.*/share\/metainfo\/\1.metainfo.xml/p' "$metainfo"
}
check_promises() { # ROOT WHERE
  local count=0 kind name sizes file size
  while read -r kind name; do
    count=$((count + 1))
    if [ "$kind" != icon ]; then
      [ -f "$1/$kind" ] || fail "$2: the desktop entry or metainfo names $kind, which is not installed"
      continue
    fi
    sizes=0
    for file in "$1"/share/icons/hicolor/*/apps/"$name".png "$1"/share/icons/hicolor/scalable/apps/"$name".svg; do
      [ -f "$file" ] || continue
      sizes=$((sizes + 1))
      case $file in
        *.png) size=$(basename "$(dirname "$(dirname "$file")")")
               [ "$(identify -format '%wx%h' "$file")" = "$size" ] || fail "$2: $file is not $size" ;;
      esac
    done
    [ "$sizes" -gt 0 ] || fail "$2: the desktop entry shows icon $name, which is not installed in hicolor"
  done < <(promised "$1" | sed 's/^\([^ ]*\)$/\1 -/')
  [ "$count" -ge 5 ] || fail "$2: only $count promises found in the desktop entry and metainfo"
}
check_promises "$prefix" "installed"
desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "desktop entry invalid"
# Docks match the window's X11 class to the entry by this key.
grep -qx 'StartupWMClass=pondrix' "$prefix/share/applications/$app_id.desktop" || fail "no StartupWMClass=pondrix"
zcat "$prefix/share/man/man1/pondrix.1.gz" | grep -qx 'pondrix \\- volume and weight of a machined part' \
  || fail "manual page lacks its NAME line"
# The report module lies in the private library folder, and the program does not link what
# only the module needs, so that starting the program does not load print support.
[ -n "$(find "$prefix/lib" -path '*/pondrix/libpondrix_report.so')" ] || fail "missing lib/.../pondrix/libpondrix_report.so"
if readelf -d "$prefix/bin/pondrix" | grep -E 'NEEDED.*(PrintSupport|Svg)'; then
  fail "the program links print support or the SVG renderer itself"
fi
# So does the model module, which both programs load the first time they read a model.
[ -n "$(find "$prefix/lib" -path '*/pondrix/libpondrix_model.so')" ] || fail "missing lib/.../pondrix/libpondrix_model.so"
[ -n "$(find "$prefix/lib" -path '*/pondrix/pondrix-model-reader' -perm -u+x)" ] \
  || fail "missing lib/.../pondrix/pondrix-model-reader"
for program in pondrix pondrix-batch; do
  if readelf -d "$prefix/bin/$program" | grep -E 'NEEDED.*libTK'; then
    fail "$program links the geometry kernel itself"
  fi
done
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >/dev/null || fail "metainfo invalid"

# The installed program, started from an unrelated folder, finds its help in share/pondrix.
(cd "$work" && xvfb-run -a -s "-screen 0 1024x768x24" "$here/start_installed.sh" \
   "$prefix/bin/pondrix" "$caption") || status=1

# The Debian package holds the same files and names its run-time dependencies.
cpack --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null || fail "cpack failed"
deb=$(ls "$work"/deb/pondrix_2.0*_amd64.deb 2>/dev/null | head -n 1)
if [ -z "$deb" ]; then
  fail "no pondrix_2.0..._amd64.deb"
else
  contents=$(dpkg-deb -c "$deb")
  for file in usr/bin/pondrix usr/share/pondrix/Tolvane.hlp usr/share/applications/$app_id.desktop \
              usr/share/icons/hicolor/32x32/apps/$app_id.png usr/share/metainfo/$app_id.metainfo.xml; do
    grep -q "\./$file\$" <<<"$contents" || fail "package lacks $file"
  done
  dpkg-deb -x "$deb" "$work/unpacked"
  check_promises "$work/unpacked/usr" "package"
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "installed_program: Depends: $depends"
  grep -Eq '\./usr/lib[^ ]*/pondrix/libpondrix_report\.so$' <<<"$contents" || fail "package lacks the report module"
  grep -Eq '\./usr/lib[^ ]*/pondrix/libpondrix_model\.so$' <<<"$contents" || fail "package lacks the model module"
  grep -Eq '\./usr/lib[^ ]*/pondrix/pondrix-model-reader$' <<<"$contents" || fail "package lacks the model reader"
  for package in libqt6widgets6 libqt6gui6 qt6-qpa-plugins qt6-wayland libqt6printsupport6 libqt6svg6 fonts-liberation \
                 libocct-foundation-7.6 libocct-modeling-data-7.6 libocct-modeling-algorithms-7.6 \
                 libocct-data-exchange-7.6 occt-misc; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package"
  done
  # What the running program loads by name: the faces of its designed font and the toolkit's
  # plugins. The package of each such file must be named in Depends.
  loaded=$(cd "$work" && xvfb-run -a -s "-screen 0 1024x768x24" "$here/loaded_files.sh" "$prefix/bin/pondrix" "$caption")
  grep -q '^/usr/share/fonts/' <<<"$loaded" || fail "the running program loaded no font: $loaded"
  while read -r file; do
    [ -n "$file" ] || continue
    package=$(dpkg -S "$file" 2>/dev/null | head -n 1 | cut -d: -f1)
    if [ -z "$package" ]; then
      fail "no package holds $file, which the program loads"
    elif ! grep -Eq "(^|, )$package( |,|$)" <<<"$depends"; then
      fail "Depends lacks $package, whose $file the program loads"
    fi
  done <<<"$loaded"
  for file in usr/share/man/man1/pondrix.1.gz usr/share/doc/pondrix/copyright usr/share/doc/pondrix/changelog.gz; do
    grep -q "\./$file\$" <<<"$contents" || fail "package lacks $file"
  done
  summary=$(dpkg-deb -f "$deb" Description | head -n 1)
  [ "${#summary}" -le 80 ] || fail "short description longer than 80 characters"
  if ! lint=$(lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2>&1); then
    fail "lintian found errors or warnings"
  fi
  grep -v 'running with root privileges' <<<"$lint"
fi
exit $status
