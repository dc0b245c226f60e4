# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Adds a model by keyboard alone while Orca listens: Ctrl+M, the file named in the file
dialog, then the model dialog, and checks that Orca reads the file's name, the volume with its
unit and the stock the model fits in, and, once the model is added, the outcome with the
totals.

Usage: /usr/bin/python3 hear_model.py PROGRAM   (run inside hear_orca.sh, which gives the run
a home of its own; the model is copied there first, and the program starts there)
"""
import os
import shutil
import sys

from hear_run import hear

FIXTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "model", "fixtures", "box_100x50x20.step")

# Each step: what it does, the keys pressed, words that must be heard, words that must not.
RUN = [
    ("at start", [], ["Object type"], []),
    ("Ctrl+M asks for the model", ["ctrl+m"], ["Add model"], []),
    ("the file named", ["b", "o", "x", "period", "s", "t", "e", "p"], [], []),
    ("the model read and shown", ["Return"],
     ["Add model dialog box.step: 1 solid, volume 100000 cubic millimetres, fits in 100 by 50 by 20 millimetres",
      "Quantity: 1 spin button"], ["superscript"]),
    ("two of them", ["Up"], ["2"], []),
    ("added as an object", ["Return"],
     ["Added box.step 2 times as an object: weight 0 kilograms, volume 0.0002 cubic metres"], []),
]


def main():
    home = os.environ["HOME"]
    shutil.copyfile(FIXTURE, os.path.join(home, "box.step"))
    os.chdir(home)
    return hear("hear_model", sys.argv[1], RUN)


if __name__ == "__main__":
    sys.exit(main())
