#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a virtual X display under the qt6ct platform theme, with a qt6ct
# configuration written here (a dark colour scheme, and a general font of DejaVu Sans 9, then
# of 14 points), and checks that the main window, and the material box's drop-down list, are
# the same pixel for pixel as under the default theme. The help viewer follows the desktop:
# its dark text pane shows that the theme was in force.
# Usage: desktop_theme_look.sh PROGRAM CAPTION    (exit 77 = skipped: a tool is missing)
set -u
program=$1
caption=$2
here=$(cd "$(dirname "$0")" && pwd)

for tool in xvfb-run xdotool import compare convert; do
  command -v "$tool" >/dev/null 2>&1 || { echo "desktop_theme_look: $tool is not installed; skipped"; exit 77; }
done
[ -f /usr/lib/x86_64-linux-gnu/qt6/plugins/platformthemes/libqt6ct.so ] \
  || { echo "desktop_theme_look: qt6ct is not installed; skipped"; exit 77; }

if [ -z "${THEME_LOOK_INNER:-}" ]; then
  THEME_LOOK_INNER=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

. "$here/../xvfb_session.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
status=0
fail() { echo "desktop_theme_look: $*"; status=1; }

# qt6ct's own dark scheme: its text pane colour (Base) is #3d3d3d.
write_config() { # FOLDER POINT_SIZE
  mkdir -p "$1/qt6ct"
  cat >"$1/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion

[Fonts]
fixed="DejaVu Sans Mono,$2,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
general="DejaVu Sans,$2,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
CONF
}

# Screenshot of a window's place on the screen, so that a drop-down list over it shows too.
shoot() { # WINDOW OUT.png
  eval "$(xdotool getwindowgeometry --shell "$1")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$2"
}

# Screenshots of the main window, then with the material list open, then of the help viewer.
# The material box's arrow sits at (257, 39) in the window: its group box at (8, 8), the box
# at (72, 21) in it, 185 x 21 pixels.
shots() { # NAME
  xvfb_start "$program" "$caption" || { fail "$1: no window"; return; }
  sleep 1.5
  shoot "$xvfb_window" "$work/$1-window.png"
  xdotool mousemove --window "$xvfb_window" 257 39 click 1
  sleep 1
  shoot "$xvfb_window" "$work/$1-list.png"
  xdotool key Escape mousemove 0 0
  sleep 0.5
  xvfb_help
  help=$(timeout 10 xdotool search --sync --onlyvisible --name "^Pondrix Help" | head -n 1)
  sleep 1
  [ -n "$help" ] && shoot "$help" "$work/$1-help.png"
  kill "$xvfb_pid"
  wait "$xvfb_pid"
}

# Share of a picture's pixels in one colour, in per cent.
share() { # PICTURE COLOUR
  convert "$1" -fill white -opaque "$2" -fill black +opaque white -format '%[fx:int(mean*100)]' info:
}

(unset QT_QPA_PLATFORMTHEME XDG_CONFIG_HOME; shots default)
for size in 9 14; do
  write_config "$work/config-$size" "$size"
  (export QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$work/config-$size"; shots "dark-$size")
  for part in window list; do
    if ! differing=$(compare -metric AE "$work/default-$part.png" "$work/dark-$size-$part.png" \
                       "$work/dark-$size-$part-diff.png" 2>&1); then
      fail "qt6ct, dark, $size points: the $part differs from the default in $differing pixels"
    fi
  done
  dark=$(share "$work/dark-$size-help.png" '#3d3d3d')
  [ "${dark:-0}" -ge 30 ] || fail "qt6ct, $size points: the help viewer is not dark ($dark% dark), the theme did not apply"
done
# THEME_LOOK_KEEP=FOLDER keeps the screenshots there, to look at them.
[ -n "${THEME_LOOK_KEEP:-}" ] && cp "$work"/*.png "$THEME_LOOK_KEEP"/
[ "$status" -eq 0 ] && echo "desktop_theme_look: the window and its list are the same under qt6ct, dark, 9 and 14 points"
exit $status
