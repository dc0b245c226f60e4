# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Switches the window to inches and pounds from its menu by keyboard alone while Orca
listens, weighs the 2 x 1 x 36 in steel bar and switches back, and checks that Orca says the
units wherever it says the metric ones: "inches", "pounds", "cubic inches" and "pounds per
cubic inch".

The bar is 72 in³ at 0.2836 lb/in³: 20.419 lb; in metric units 0.0011799 m³ and 9.262 kg.

Usage: /usr/bin/python3 hear_inches.py PROGRAM   (run inside hear_orca.sh, whose
XDG_CONFIG_HOME is a folder of its own, so that the window starts in millimetres)
"""
import sys

from hear_run import hear

# Each step: what it does, the keys pressed, words that must be heard, words that must not.
RUN = [
    ("at start", [], ["Object type"], []),
    ("the Units submenu", ["shift+F10", "u"], ["Parts list menu", "Millimetres and kilograms"], []),
    ("inches chosen", ["i"], ["Inches and pounds"], ["kilograms"]),
    ("entry a before a solid", ["Tab"], ["Object dimension a in inches"], ["millimetres"]),
    ("back to the object type", ["shift+Tab"], ["Object type"], []),
    ("Parallelepiped from the list", ["Down"], ["Parallelepiped"], []),
    ("a in inches", ["Tab"], ["a, width of the front face, in inches"], ["millimetres"]),
    ("a = 2", ["2"], [], []),
    ("b in inches", ["Tab"], ["b, height of the front face, in inches"], []),
    ("b = 1", ["1"], [], []),
    ("c in inches", ["Tab"], ["c, depth (the receding edge) of the parallelepiped, in inches"], []),
    ("c = 36", ["3", "6"], [], []),
    ("on to the material box", ["Tab", "Tab", "Tab"], ["Material"], []),
    ("Iron in pounds per cubic inch", ["Down"], ["Iron ( Fe )", "Density 0.2844663 pounds per cubic inch"],
     ["kilograms"]),
    ("the density entry with its unit", ["Tab"], ["Density in pounds per cubic inch", "0.2844663 selected"], []),
    ("steel's density typed", ["0", "period", "2", "8", "3", "6"], [], []),
    ("back to Add object", ["shift+Tab", "shift+Tab", "shift+Tab"], ["Add object"], []),
    ("the bar weighed", ["space"], ["Weight 20.419 pounds, volume 72 cubic inches"], ["kilograms", "metres"]),
    # Back past the object type box to the end of the keyboard order: Parts list, Undo, Volume.
    ("the volume field", ["shift+Tab"] * 7, ["Volume in cubic inches", "72.0000000000 selected"], []),
    ("the weight field", ["shift+Tab"], ["Weight in pounds", "20.4190000000 selected"], []),
    ("back to millimetres", ["shift+F10", "u", "m"],
     ["Millimetres and kilograms: weight 9.262 kilograms, volume 0.0011799 cubic metres"], []),
    ("the weight field in kilograms", ["Tab", "shift+Tab"], ["Weight in kilograms", "9.2620000000 selected"], []),
]


def main():
    return hear("hear_inches", sys.argv[1], RUN)


if __name__ == "__main__":
    sys.exit(main())
