# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Opens the parts list window by keyboard alone while Orca listens, on a flange typed with a
wrong bore: a disc of 150 x 20 mm, a bore of 55 where 50 was meant, six holes of 14, fifty
pieces of structural steel (7850 kg per cubic metre). Checks that Orca reads a row as one
sentence with its units, and hears the outcome of each correction: the totals of one piece
and of all pieces; then a price per kilogram typed in, and the price and the costs read with
the currency of the program's locale, British English. The totals are worked out by hand in
the core's tests.

Usage: /usr/bin/python3 hear_parts_list.py PROGRAM   (run inside hear_orca.sh)
"""
import os
import sys

from hear_run import hear

LIST = ("step,material,density,type,a,b,c,quantity\n"
        "density,,7850,,,,,\n"
        "object,,,Cylinder,150,20,,1\n"
        "aperture,,,Cylinder,55,20,,1\n"
        "aperture,,,Cylinder,14,20,,6\n"
        "pieces,,,,,,,50\n")

# Orca reads a notification's sentences one after the other.
FLANGE = ("One piece: weight 2.3211 kilograms, volume 0.00029569 cubic metres. | "
          "All 50 pieces: weight 116.06 kilograms, volume 0.014784 cubic metres.")

# Each step: what it does, the keys pressed, words that must be heard, words that must not.
RUN = [
    ("at start", [], ["Opened flange.csv: 5 steps"], []),
    ("Ctrl+L opens the parts list", ["ctrl+l"], ["Parts list", "table with 4 rows"], []),
    # Orca reads the whole row when the row changes, one cell after the other.
    ("down to the disc", ["Down"],
     ["Object 2. | Cylinder. | diameter 150 millimetres. | length 20 millimetres. | quantity 1. | "
      "353 430 cubic millimetres."], []),
    ("down to the bore", ["Down"],
     ["Aperture 3. | Cylinder. | diameter 55 millimetres. | length 20 millimetres. | quantity 1. | "
      "minus 47 517 cubic millimetres."], []),
    ("down to the holes", ["Down"],
     ["Aperture 4. | Cylinder. | diameter 14 millimetres. | length 20 millimetres. | quantity 6. | "
      "minus 18 473 cubic millimetres."], []),
    ("back to the bore, then its diameter", ["Up", "Right", "Right"], ["diameter 55 millimetres"], []),
    ("the diameter corrected", ["F2", "ctrl+a", "5", "0", "Return"], ["notification Aperture 3 corrected. | " + FLANGE], []),
    # The flange without its bore: 0.000334956333973... m3 and 2.62940716743... kg a piece.
    ("the bore removed", ["Delete"],
     ["notification Aperture 3 removed. | One piece: weight 2.6294 kilograms, volume 0.00033496 cubic metres. | "
      "All 50 pieces: weight 131.47 kilograms, volume 0.016748 cubic metres."], []),
    ("the removal taken back", ["ctrl+z"], ["notification Correction taken back. | " + FLANGE], []),
    ("the holes moved up", ["Down", "alt+Up"], ["notification Aperture 4 moved up: now Aperture 3. | " + FLANGE], []),
    ("on to the pieces", ["Tab"], ["Pieces", "50"], []),
    # Two hundred flanges: 0.0591372896... m3 and 464.2277240... kg.
    ("two hundred pieces", ["ctrl+a", "2", "0", "0", "Return"],
     ["notification One piece: weight 2.3211 kilograms, volume 0.00029569 cubic metres. | "
      "All 200 pieces: weight 464.23 kilograms, volume 0.059137 cubic metres."], ["table with"]),
    ("on to the price", ["Tab"], [("Price per kg", "In £.")], []),
    # 2.10 is the single 2.099999904632568359375: 4.8743908814... a piece and 974.8781762859...
    # for two hundred, each rounded once to pence.
    ("a price typed in", ["2", "period", "1", "0", "Return"],
     ["notification Price £2.10 per kilogram. | One piece: weight 2.3211 kilograms, volume 0.00029569 cubic "
      "metres, material cost £4.87. | All 200 pieces: weight 464.23 kilograms, volume 0.059137 cubic metres, "
      "material cost £974.88."], []),
    ("the weight of one piece", ["Tab", "Tab"], ["Weight of one piece in kilograms", "2.3211000000"], []),
    ("the cost of one piece", ["Tab"], ["Material cost of one piece", "£4.87"], []),
    ("the weight of all pieces", ["Tab", "Tab"], ["Weight of all 200 pieces in kilograms", "464.2300000000"], []),
    ("the cost of all pieces", ["Tab"], ["Material cost of all 200 pieces", "£974.88"], []),
]


def main():
    home = os.environ["HOME"]
    path = os.path.join(home, "flange.csv")
    with open(path, "w", encoding="utf-8") as file:
        file.write(LIST)
    # The program opens the list it is given, as a file manager starts it.
    wrapper = os.path.join(home, "pondrix-with-flange")
    with open(wrapper, "w", encoding="utf-8") as file:
        file.write(f"#!/bin/sh\nexport LC_ALL=en_GB.UTF-8\nexec '{sys.argv[1]}' '{path}'\n")
    os.chmod(wrapper, 0o755)
    return hear("hear_parts_list", wrapper, RUN, caption=r"flange\.csv .* Pondrix 2\.0")


if __name__ == "__main__":
    sys.exit(main())
