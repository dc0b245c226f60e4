# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the window after a crash left a parts list that its window never ended, while Orca
listens, and checks that Orca says once, without a question, where that work is, and that
"Recent work" lists it first.

Usage: /usr/bin/python3 hear_unended.py PROGRAM   (run inside hear_orca.sh, which points HOME
at a folder of its own; the list is written into its state folder first)
"""
import os
import sys

from hear_run import hear

# The typical run as a window kept it before it was killed, and the info beside it that says
# its window never ended it.
LIST = ("step,material,density,type,a,b,c,quantity,volume,weight,error\n"
        "material,Iron ( Fe ),7874,,,,,,,,\n"
        "object,,,Parallelepiped,100,50,20,2,2E-4,15748E-4,\n"
        "aperture,,,Cylinder,10,20,,1,19843E-8,15624E-4,\n")
NAME = "2026-01-02T03-04-05.678Z-4711.csv"

RUN = [
    ("at start, the work is told of once", [],
     ["Object type", "Unsaved work from", "(3 steps) is in Recent work."], ["Question", "dialog"]),
    ("Recent work lists it first", ["shift+F10", "Up", "Up", "Right"], [", 3 steps."], []),
    ("out of the menus", ["Escape", "Escape"], ["Object type"], ["Unsaved work"]),
]


def main():
    folder = os.path.join(os.environ["HOME"], ".local", "state", "pondrix")
    os.makedirs(folder, mode=0o700, exist_ok=True)
    with open(os.path.join(folder, NAME), "w", encoding="utf-8") as file:
        file.write(LIST)
    info = ("pondrix kept list 2\nlength %019d\nsteps %019d\nended 0\nfile \n" % (len(LIST.encode()), 3))
    with open(os.path.join(folder, "." + NAME + ".info"), "w", encoding="utf-8") as file:
        file.write(info)
    return hear("hear_unended", sys.argv[1], RUN)


if __name__ == "__main__":
    sys.exit(main())
