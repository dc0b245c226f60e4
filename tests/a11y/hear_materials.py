# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Opens the dialog of the user's own materials by keyboard alone while Orca listens, and
checks that Orca reads each row of its table as the material and its density with the unit,
"Stainless steel 304, 7930 kilograms per cubic metre", and names each button; then adds a
row, whose cell editors are named by their columns, and keeps the materials with OK, which is
heard once the window has the focus back.

Usage: /usr/bin/python3 hear_materials.py PROGRAM   (run inside hear_orca.sh, which points
XDG_CONFIG_HOME at a folder of its own; the own materials file is written there first)
"""
import os
import sys

from hear_run import hear, typed

MATERIALS = "material,density\nStainless steel 304,7930\nPEEK,1310\n"

# Each step: what it does, the keys pressed, words that must be heard, words that must not.
RUN = [
    ("at start", [], ["Object type"], []),
    ("Materials from the menu", ["shift+F10", "m"],
     ["Own materials dialog", "Own materials. | table with 2 rows 3 columns"], []),
    # Orca reads the whole row whenever the row changes, one cell after the other.
    ("a cell of the first row", ["Right"], ["Stainless steel 304. | 7930 kilograms per cubic metre. | No price."], []),
    ("down to the second row", ["Down"], ["PEEK. | 1310 kilograms per cubic metre."], ["Stainless"]),
    ("back up to the first", ["Up"], ["Stainless steel 304. | 7930 kilograms per cubic metre."], ["PEEK"]),
    ("Tab to the buttons", ["Tab"], ["Add push button"], []),
    ("then Remove", ["Tab"], ["Remove push button"], []),
    ("Esc closes the dialog", ["Escape"], ["Object type"], []),
    ("Materials again", ["shift+F10", "m"], ["Own materials dialog"], []),
    ("on to Add", ["Tab"], ["Add push button"], []),
    ("Add edits the new row's name", ["space"], ["Material text"], []),
    ("a name typed", typed("pom"), [], []),
    ("Tab on to its density", ["Tab"], ["Density in kilograms per cubic metre text"], []),
    ("a density typed", typed("1410"), [], []),
    ("Return ends the typing", ["Return"], [], []),
    ("Return presses OK", ["Return"], [("Object type", "3 own materials kept")], []),
    ("the window takes keys again", ["Tab"], ["Object dimension a in millimetres"], []),
]


def main():
    folder = os.path.join(os.environ["XDG_CONFIG_HOME"], "pondrix")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "materials.csv"), "w", encoding="utf-8") as file:
        file.write(MATERIALS)
    return hear("hear_materials", sys.argv[1], RUN)


if __name__ == "__main__":
    sys.exit(main())
