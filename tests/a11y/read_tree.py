# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running main window over AT-SPI, as a screen reader does, and checks it row by
row against literal expectations: after a choice of solid, the roles, names, descriptions
and showing state of the drawing, the dimension labels and entries; the names and texts of
the boxes; the items of each group; the events that follow an add and an undo.

Usage: /usr/bin/python3 read_tree.py PROGRAM   (run inside read_tree.sh)
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

CAPTION = "Pondrix 2.0"

# Exit code for a program that ended before it could be read; read_tree.sh then tries again
# on a new display.
LOST_DISPLAY = 3

# Where each control sits among its panel's items, in the order a screen reader meets them.
PANEL_ITEMS = {"drawing": 0, "type box": 1, "label a": 2, "entry a": 3, "label b": 4, "entry b": 5,
               "label c": 6, "entry c": 7, "quantity label": 8, "quantity": 9, "add button": 10}

# The items of each group as a screen reader steps through them: no unit and no superscript
# stands alone, and the boxes are named for what they choose.
GROUPS = [
    ("Object properties", [("label", "Material"), ("combo box", "Material"),
                           ("label", "Density in kilograms per cubic metre"),
                           ("text", "Density in kilograms per cubic metre")]),
    ("Object", [("image", "Drawing of the object type with its dimensions"), ("combo box", "Object type"),
                ("label", "Object dimension a in millimetres"), ("text", "Object dimension a in millimetres"),
                ("label", "Object dimension b in millimetres"), ("text", "Object dimension b in millimetres"),
                ("label", "Object dimension c in millimetres"), ("text", "Object dimension c in millimetres"),
                ("label", "Object quantity"), ("spin button", "Object quantity"), ("push button", "Add object")]),
    ("Aperture", [("image", "Drawing of the aperture type with its dimensions"), ("combo box", "Aperture type"),
                  ("label", "Aperture dimension a in millimetres"), ("text", "Aperture dimension a in millimetres"),
                  ("label", "Aperture dimension b in millimetres"), ("text", "Aperture dimension b in millimetres"),
                  ("label", "Aperture dimension c in millimetres"), ("text", "Aperture dimension c in millimetres"),
                  ("label", "Aperture quantity"), ("spin button", "Aperture quantity"),
                  ("push button", "Add aperture")]),
    ("Weight", [("text", "Weight in kilograms, empty")]),
    ("Volume", [("text", "Volume in cubic metres, empty")]),
]

# Boxes at start: group, item, role, name, the text a screen reader reads as its value.
BOXES = [
    ("material", "Object properties", 1, "combo box", "Material", "Choose Material"),
    ("object type", "Object", 1, "combo box", "Object type", "Choose Type"),
    ("aperture type", "Aperture", 1, "combo box", "Aperture type", "Choose Type"),
    ("object quantity", "Object", 9, "spin button", "Object quantity", "1"),
    ("aperture quantity", "Aperture", 9, "spin button", "Aperture quantity", "1"),
]

# Labels tied to what they name: group, label item, the name of the field it is a label for.
LABELS = [
    ("Object properties", 0, "Material"),
    ("Object properties", 2, "Density in kilograms per cubic metre"),
    ("Object", 2, "Object dimension a in millimetres"),
    ("Object", 8, "Object quantity"),
    ("Aperture", 6, "Aperture dimension c in millimetres"),
    ("Aperture", 8, "Aperture quantity"),
]


def hidden(side, letter):
    name = f"{side} dimension {letter} in millimetres"
    return (name, name, "Choose a solid first", False)


# After a choice: row name, panel, how the text gets there ("keys" types it on the keyboard
# into the focused box; "set" sets it through the box's text), the text, the drawing's name,
# then rows a, b, c as (label name, entry name, entry description, showing). A screen reader
# names a field by its label, so both carry the unit.
CHOICES = [
    ("object Cylinder typed at start", "Object", "keys", "Cylinder",
     "Drawing of the cylinder: a is the diameter, b is the length",
     [("a, diameter of the cylinder, in millimetres", "a, diameter of the cylinder, in millimetres", "Object: cylinder", True),
      ("b, length of the cylinder, in millimetres", "b, length of the cylinder, in millimetres", "Object: cylinder", True),
      hidden("Object", "c")]),
    ("object Part of sphere", "Object", "set", "Part of sphere",
     "Drawing of the part of sphere: a is the radius of the sphere (the picture marks it as R = a), "
     "b is the height of the cap",
     [("a, radius of the sphere (the picture marks it as R = a), in millimetres",
       "a, radius of the sphere (the picture marks it as R = a), in millimetres", "Object: part of sphere", True),
      ("b, height of the cap, in millimetres", "b, height of the cap, in millimetres", "Object: part of sphere", True),
      hidden("Object", "c")]),
    ("object Pyramid", "Object", "set", "Pyramid",
     "Drawing of the pyramid: a is the length of the rectangular base, b is the width of the base, "
     "c is the height of the apex above the base",
     [("a, length of the rectangular base, in millimetres", "a, length of the rectangular base, in millimetres", "Object: pyramid",
       True),
      ("b, width of the base, in millimetres", "b, width of the base, in millimetres", "Object: pyramid", True),
      ("c, height of the apex above the base, in millimetres", "c, height of the apex above the base, in millimetres",
       "Object: pyramid", True)]),
    ("object Pipe", "Object", "set", "Pipe",
     "Drawing of the pipe: a is the outer diameter, b is the inner diameter, c is the length",
     [("a, outer diameter of the pipe, in millimetres", "a, outer diameter of the pipe, in millimetres", "Object: pipe", True),
      ("b, inner diameter of the pipe, in millimetres", "b, inner diameter of the pipe, in millimetres", "Object: pipe", True),
      ("c, length of the pipe, in millimetres", "c, length of the pipe, in millimetres", "Object: pipe", True)]),
    ("aperture Sphere", "Aperture", "set", "Sphere", "Drawing of the sphere: a is the diameter",
     [("a, diameter of the sphere, in millimetres", "a, diameter of the sphere, in millimetres", "Aperture: sphere", True),
      hidden("Aperture", "b"), hidden("Aperture", "c")]),
    ("aperture Truncated cone", "Aperture", "set", "Truncated cone",
     "Drawing of the truncated cone: a is the bottom diameter, b is the top diameter, c is the height",
     [("a, bottom diameter of the truncated cone, in millimetres", "a, bottom diameter of the truncated cone, in millimetres",
       "Aperture: truncated cone", True),
      ("b, top diameter of the truncated cone, in millimetres", "b, top diameter of the truncated cone, in millimetres",
       "Aperture: truncated cone", True),
      ("c, height of the truncated cone, in millimetres", "c, height of the truncated cone, in millimetres",
       "Aperture: truncated cone", True)]),
]

# The typical run, step by step, with the events a screen reader receives after each press:
# the result entries' new texts and the notification that carries both totals.
RUN = [
    ("add object", "Add object", "1.5748000000", "0.0002000000",
     "Weight 1.5748 kilograms, volume 0.0002 cubic metres"),
    ("add aperture", "Add aperture", "1.5624000000", "0.0001984300",
     "Weight 1.5624 kilograms, volume 0.00019843 cubic metres"),
    ("undo", "Undo", "1.5748000000", "0.0002000000",
     "Undone: weight 1.5748 kilograms, volume 0.0002 cubic metres"),
]

failures = []


def check(row, what, seen, expected):
    if seen != expected:
        failures.append(f"{row}: {what}: saw {seen!r}, expected {expected!r}")


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def find_application(program):
    end = time.monotonic() + 30
    while time.monotonic() < end and program.poll() is None:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == program.pid and app.childCount > 0:
                # Read what the program says now, never what an earlier answer left behind.
                app.set_cache_mask(Atspi.Cache.NONE)
                return app
        time.sleep(0.1)
    if program.poll() is not None:
        print(f"read_tree: the program ended with code {program.poll()} before it could be read")
        sys.exit(LOST_DISPLAY)
    raise SystemExit("read_tree: the program never appeared on the accessibility bus")


def child_named(parent, role, name):
    for child in parent:
        if child is not None and child.getRoleName() == role and child.name == name:
            return child
    raise LookupError(f"no {role} named {name!r} in {parent.name!r}")


def showing(item):
    return item.getState().contains(pyatspi.STATE_SHOWING)


def text_of(item):
    text = item.queryText()
    return text.getText(0, text.characterCount)


def box_text(box):
    """What a screen reader reads as a box's value: its editable text, or its own text."""
    for child in box:
        if child is not None and child.getRoleName() == "text":
            return text_of(child)
    return text_of(box)


def label_targets(item):
    targets = []
    for relation in item.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR:
            targets += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return targets


def keyboard(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=30)


class Events:
    TYPES = ("object:text-changed:insert", "object:state-changed:showing")

    def __init__(self):
        self.seen = []
        for kind in self.TYPES:
            pyatspi.Registry.registerEventListener(self.record, kind)

    def record(self, event):
        try:
            self.seen.append((event.type, event.source.getRoleName(), event.source.name, event.detail1,
                              event.any_data if isinstance(event.any_data, str) else ""))
        except Exception:  # an object gone by the time its event is read
            pass

    def wait_for(self, expected, seconds=5):
        end = time.monotonic() + seconds
        while time.monotonic() < end and not all(e in self.seen for e in expected):
            pump(0.05)
        return [e for e in expected if e not in self.seen]


def main():
    program = subprocess.Popen([sys.argv[1]])
    try:
        events = Events()
        app = find_application(program)
        window = child_named(app, "filler", CAPTION)
        pump(0.5)  # the program learns of the listeners before anything is done
        groups = {name: child_named(window, "panel", name) for name, _ in GROUPS}

        for name, items in GROUPS:
            check(f"group {name}", "items", [(c.getRoleName(), c.name) for c in groups[name]], items)

        for row, group, index, role, name, text in BOXES:
            item = groups[group][index]
            check(row, "role", item.getRoleName(), role)
            check(row, "name", item.name, name)
            check(row, "value", box_text(item), text)

        for group, index, target in LABELS:
            label = groups[group][index]
            check(f"label {label.name!r}", "label for", label_targets(label), [target])

        for row, group, how, text, drawing, rows in CHOICES:
            panel = groups[group]
            box = panel[PANEL_ITEMS["type box"]]
            if how == "keys":
                window_id = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{CAPTION}$"],
                                           check=True, capture_output=True, text=True, timeout=30).stdout.split()[0]
                keyboard("windowfocus", "--sync", window_id)
                keyboard("type", "--delay", "30", text)
            else:
                child_named(box, "text", "").queryEditableText().setTextContents(text)
            end = time.monotonic() + 5
            while time.monotonic() < end and box_text(box) != text:
                pump(0.05)
            check(row, "type box text", box_text(box), text)
            picture = panel[PANEL_ITEMS["drawing"]]
            check(row, "drawing", (picture.getRoleName(), picture.name, picture.description),
                  ("image", drawing, ""))
            for letter, (label_name, entry_name, description, shown) in zip("abc", rows):
                label = panel[PANEL_ITEMS[f"label {letter}"]]
                entry = panel[PANEL_ITEMS[f"entry {letter}"]]
                check(row, f"label {letter}", (label.getRoleName(), label.name, showing(label)),
                      ("label", label_name, shown))
                check(row, f"entry {letter}", (entry.getRoleName(), entry.name, entry.description, showing(entry)),
                      ("text", entry_name, description, shown))

        # The typical run: Iron, a 100 x 50 x 20 parallelepiped twice, less a 10 x 20 cylinder.
        def set_text(group, index, text):
            item = groups[group][index]
            target = child_named(item, "text", "") if item.getRoleName() == "combo box" else item
            target.queryEditableText().setTextContents(text)

        set_text("Object properties", 1, "Iron ( Fe )")
        set_text("Object", PANEL_ITEMS["type box"], "Parallelepiped")
        for letter, value in zip("abc", ("100", "50", "20")):
            set_text("Object", PANEL_ITEMS[f"entry {letter}"], value)
        groups["Object"][PANEL_ITEMS["quantity"]].queryValue().currentValue = 2
        set_text("Aperture", PANEL_ITEMS["type box"], "Cylinder")
        for letter, value in zip("ab", ("10", "20")):
            set_text("Aperture", PANEL_ITEMS[f"entry {letter}"], value)
        pump(0.3)
        buttons = {button.name: button for button in
                   list(window) + list(groups["Object"]) + list(groups["Aperture"])
                   if button is not None and button.getRoleName() == "push button"}
        for row, button, weight, volume, notice in RUN:
            events.seen.clear()
            buttons[button].queryAction().doAction(0)
            expected = [
                ("object:text-changed:insert", "text", "Weight in kilograms", 0, weight),
                ("object:text-changed:insert", "text", "Volume in cubic metres", 0, volume),
                ("object:state-changed:showing", "notification", notice, 1, ""),
            ]
            for missing in events.wait_for(expected):
                failures.append(f"{row}: no event {missing!r}; saw {events.seen!r}")

        buttons["Reset"].queryAction().doAction(0)
        pump(0.3)
        for name, items in GROUPS:
            check(f"after Reset, group {name}", "items", [(c.getRoleName(), c.name) for c in groups[name]], items)
    finally:
        program.terminate()
        program.wait(timeout=30)

    for failure in failures:
        print("FAIL", failure)
    print(f"read_tree: {'failed' if failures else 'passed'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
