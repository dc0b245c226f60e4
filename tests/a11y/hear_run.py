# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks the typical run by keyboard alone while Orca listens, and checks what Orca says
after each key against a literal table: words that must be heard, words that must not.

The run: Iron, two plates 100 x 50 x 20, a hole of 10 x 20, Undo, a wrong entry; the parts
list's menu by Shift+F10, the list saved and opened again through the file dialogs, and
"Recent work"; another list opened by typing its name into the file dialog; Reset, and that
list opened again from "Recent work"; then Help by F1, the contents and a topic read by arrow
keys, the index narrowed to a keyword and its topic read by "say all".

Usage: /usr/bin/python3 hear_run.py PROGRAM   (run inside hear_orca.sh)
"""
import os
import subprocess
import sys
import time

# A list beside the one the run saves, opened by its name: Iron, two pipes, three holes as
# truncated cones, no failed step. Each of its steps changes many fields.
PLATES = ("step,material,density,type,a,b,c,quantity\n"
          "material,Iron ( Fe ),7874,,,,,\n"
          "object,,,Pipe,100,80,200,2\n"
          "aperture,,,Truncated cone,50,30,40,3\n")

CAPTION = "Pondrix 2.0"

# Orca has finished with a key once neither its speech nor its log has grown for this long.
QUIET_SECONDS = 1.0
# Nor does any key wait longer than this, so the test never hangs.
KEY_SECONDS = 12.0
# Orca's "say all" key, which goes on speaking: it is pressed last.
SAY_ALL = "KP_Add"


def typed(text):
    """The keys that type a name."""
    return [{".": "period"}.get(character, character) for character in text]


# Each step: what it does, the keys pressed one at a time, words that must be heard after
# them (a tuple of words: each heard after the one before), and words that must not be.
# Utterances are joined with " | ", so "100 | selected" is the value read out on its own
# before the field is named, the value heard twice. The keyboard order of the window is: object type, a, b,
# c, Add object, object quantity, material, density, aperture type, a, b, aperture quantity,
# Add aperture, c, Help, Reset, Exit, Weight, Volume, Undo.
RUN = [
    ("at start", [],
     ["Object type", "Choose Type", "the drawing shows what a, b and c mean"], []),
    ("entry a before a solid", ["Tab"],
     ["Object dimension a in millimetres", "Choose a solid first"], ["a = text", "0 | selected"]),
    ("back to the object type", ["shift+Tab"], ["Object type"], []),
    ("Parallelepiped from the list", ["Down"], ["Parallelepiped"], ["unselected"]),
    ("a is named with its unit", ["Tab"], ["a, width of the front face, in millimetres"], []),
    ("a = 100", ["1", "0", "0"], [], []),
    ("b is named with its unit", ["Tab"], ["b, height of the front face, in millimetres"], ["unselected"]),
    ("b = 50", ["5", "0"], [], []),
    ("c is named with its unit", ["Tab"], ["c, depth (the receding edge) of the parallelepiped, in millimetres"], []),
    ("c = 20", ["2", "0"], [], []),
    ("back onto b, 50 whole", ["shift+Tab"], ["b, height of the front face, in millimetres", "50 selected"],
     ["5 selected", "unselected", "50 | selected"]),
    ("back onto a, 100 whole", ["shift+Tab"], ["a, width of the front face, in millimetres", "100 selected"],
     ["10 selected", "unselected", "100 | selected"]),
    ("on to the object quantity", ["Tab", "Tab", "Tab", "Tab"], ["Object quantity"], ["Quantity Object quantity"]),
    ("two plates", ["2"], [], []),
    ("the material box", ["Tab"], ["Material", "Choose Material"], []),
    ("Iron from the list", ["Down"], ["Iron ( Fe )", "Density 7874 kilograms per cubic metre"], ["unselected"]),
    ("the density, whole and with its unit", ["Tab"], ["Density in kilograms per cubic metre", "7874 selected"],
     ["787 selected", "unselected", "7874 | selected"]),
    ("back to Add object", ["shift+Tab", "shift+Tab", "shift+Tab"], ["Add object"], []),
    ("add the plates", ["space"], ["Weight 1.5748 kilograms, volume 0.0002 cubic metres"], ["1.5748000000"]),
    ("on to the aperture type", ["Tab", "Tab", "Tab", "Tab"], ["Aperture type", "Choose Type"], []),
    ("Cylinder from the drop-down list", ["alt+Down", "Down", "Return"], ["List with", "Cylinder"],
     ["unselected"]),
    ("aperture a with its unit", ["Tab"], ["a, diameter of the cylinder, in millimetres"], []),
    ("a = 10", ["1", "0"], [], []),
    ("aperture b with its unit", ["Tab"], ["b, length of the cylinder, in millimetres"], []),
    ("b = 20", ["2", "0"], [], []),
    ("the aperture quantity", ["Tab"], ["Aperture quantity"], ["Quantity Aperture quantity"]),
    ("Add aperture", ["Tab"], ["Add aperture"], []),
    ("cut the hole", ["space"], ["Weight 1.5624 kilograms, volume 0.00019843 cubic metres"], ["1.5624000000"]),
    ("the weight field keeps its text", ["Tab", "Tab", "Tab", "Tab"], ["Weight in kilograms", "1.5624000000 selected"],
     ["1.562400000 selected", "empty"]),
    ("the volume field", ["Tab"], ["Volume in cubic metres", "0.0001984300 selected"], ["0.000198430 selected"]),
    ("Undo", ["Tab"], ["Undo"], []),
    ("undo the hole", ["space"], ["Undone: weight 1.5748 kilograms, volume 0.0002 cubic metres"],
     ["notification Weight"]),
    ("back to aperture a", ["shift+Tab"] * 9, ["a, diameter of the cylinder, in millimetres", "10 selected"],
     ["1 selected"]),
    ("a wrong entry", ["x"], [], []),
    ("on to Add aperture", ["Tab", "Tab", "Tab"], ["Add aperture"], []),
    ("the error box", ["space"], ["alert Pondrix", "'x' is not a valid integer value"], ["alert pondrix"]),
    ("the error box dismissed", ["Return"], ["Add aperture"], []),
    # The menu opens with its first action current, so that both are heard at once. Closed, it
    # leaves the focus where it was, which is not said again.
    ("Shift+F10 names the menu and its first action", ["shift+F10"], ["Save parts list", "Parts list menu"], []),
    ("the menu closed", ["Escape"], [], ["Save parts list"]),
    ("the Menu key, from an entry too", ["shift+Tab", "Menu"], ["Save parts list", "Parts list menu"],
     ["Undo", "Cut", "Paste"]),
    ("the menu closed again", ["Escape", "Tab"], ["Add aperture"], []),
    ("Ctrl+S asks where to save", ["ctrl+s"], ["Save parts list", "parts.csv"], []),
    # Each outcome is heard once the window is back, after the dialog's own words.
    ("saved, and heard so", ["Return"], ["Saved 5 steps to parts.csv"], []),
    ("Ctrl+O asks which list to open", ["ctrl+o"], ["Open parts list", "parts.csv"], []),
    ("opened; its box names the failed step", ["Return"], ["Opened parts.csv: 5 steps, 1 failed", "alert Pondrix"],
     []),
    ("the box dismissed, the outcome heard", ["Return"], ["Opened parts.csv: 5 steps, 1 failed"], ["alert"]),
    ("Recent work, above the menu's last item", ["shift+F10", "Up", "Up"], ["Parts list menu", "Recent work"], []),
    # The list opened is no new work until a step is added to it: only the one before is kept.
    ("Right opens it at the list kept before Open", ["Right"], ["5 steps, parts.csv"], []),
    ("the recent file", ["Down"], ["parts.csv in"], []),
    ("out of the menus", ["Escape", "Escape"], ["Add aperture"], []),
    # A list chosen by typing its name: the name's completion list is still open as Return
    # closes the dialog. The window is back with the focus where it was, then the outcome.
    ("Ctrl+O once more", ["ctrl+o"], ["Open parts list", "parts.csv"], []),
    ("another list's name typed", typed("plates.csv"), [], []),
    ("opened with no box", ["Return"], [("Add aperture", "Opened plates.csv: 3 steps")], ["alert"]),
    # A truncated cone has a c.
    ("the window takes keys again", ["Tab"], ["c, height of the truncated cone, in millimetres"], []),
    ("Reset", ["Tab", "Tab"], ["Reset"], []),
    ("reset everything", ["space"], ["Reset: everything cleared"], []),
    ("an empty weight", ["Tab", "Tab"], ["Weight in kilograms, empty"], []),
    ("an empty volume", ["Tab"], ["Volume in cubic metres, empty"], []),
    # The list comes back from "Recent work" into the empty window: the field with the focus,
    # then the outcome, as the menu closes.
    # plates.csv was only opened, not worked on: the list kept before it comes first.
    ("Recent work again", ["shift+F10", "Up", "Up", "Right"], ["Recent work", "5 steps, parts.csv"],
     ["3 steps, plates.csv"]),
    ("the recent files at its end", ["Up", "Up"], ["plates.csv in"], []),
    ("opened from Recent work", ["Return"],
     [("Volume in cubic metres", "Opened plates.csv: 3 steps")], ["empty"]),
    ("the window takes keys after the menu", ["shift+Tab"], ["Weight in kilograms"], ["empty"]),
    ("F1 opens the help", ["F1"], ["Pondrix Help"], ["hlp", "Tolvane"]),
    ("the contents say their current topic", ["Tab"], ["Contents tree", "What Pondrix does"], []),
    ("down the contents", ["Down", "Down"], ["The window"], []),
    ("a topic opened is read from its heading", ["Return"], ["Help text read only text", "The window"],
     ["label"]),
    ("Down reads the next line", ["Down"], ["Object Properties (the strip across the top)"], []),
    ("Up reads the heading again", ["Up"], ["The window"], []),
    ("Esc closes the help", ["Escape"], [], []),
    ("F1 opens the help again", ["F1"], ["Pondrix Help"], []),
    ("Alt+I reaches the index's keyword entry", ["alt+i"], ["Index keyword"], []),
    # While a keyword is typed, Orca names the narrowed list and its first line.
    ("a keyword typed", ["a", "p", "e", "r"], ["Index", "List with 8 items"], []),
    ("the narrowed index says its first line", ["Tab"], ["Add aperture"], []),
    ("down the index", ["Down"], ["aperture"], ["Aperture panel"]),
    ("a keyword opened", ["Return"], ["Help text read only text", "Adding objects and apertures"], []),
    # Orca's "say all" (KP_Add) reads on from the caret to the end of the text, well past
    # the wait for one key; only its start is checked.
    ("say all starts at the topic", [SAY_ALL], ["Adding objects and apertures", "Choosing a type"],
     ["What Pondrix does", "Pondrix works out the volume"]),
]


def size(path):
    try:
        return os.path.getsize(path)
    except OSError:
        return 0


class Listener:
    """Reads what Orca has spoken since the last look."""

    def __init__(self, speech, log):
        self.speech = speech
        self.log = log
        self.read_to = 0

    def settle(self):
        """Waits until Orca is quiet, KEY_SECONDS at most; False if it never was."""
        end = time.monotonic() + KEY_SECONDS
        last = (size(self.speech), size(self.log))
        quiet_since = time.monotonic()
        while time.monotonic() < end:
            time.sleep(0.1)
            now = (size(self.speech), size(self.log))
            if now != last:
                last, quiet_since = now, time.monotonic()
            elif time.monotonic() - quiet_since >= QUIET_SECONDS:
                return True
        return False

    def heard(self):
        with open(self.speech, encoding="utf-8", errors="replace") as file:
            file.seek(self.read_to)
            text = file.read()
            self.read_to = file.tell()
        return [line.strip() for line in text.splitlines() if line.strip()]


def heard_in_order(spoken, words):
    """Whether each of the words was heard, each after the one before."""
    at = 0
    for word in words:
        found = spoken.find(word, at)
        if found < 0:
            return False
        at = found + len(word)
    return True


def all_heard(spoken, must):
    return all(heard_in_order(spoken, words if isinstance(words, tuple) else (words,)) for words in must)


def press(key):
    subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True, timeout=30)


def hear(name, program_path, run, caption=CAPTION):
    """Starts the program, waits for its window whose title the caption matches (a regular
    expression: an X title's bytes are not always UTF-8), presses each step's keys while
    Orca listens, prints what Orca said and returns the exit status: 1 when a step's words were
    not heard, or heard when they must not be."""
    listener = Listener(os.environ["HEAR_SPEECH"], os.environ["HEAR_ORCA_LOG"])
    listener.settle()
    listener.heard()
    program = subprocess.Popen([program_path])
    failures = []
    transcript = []
    try:
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{caption}$"],
                               capture_output=True, text=True, timeout=30)
        if found.returncode != 0 or not found.stdout.split():
            print(f"{name}: the window never appeared")
            return 1
        for step, keys, must, must_not in run:
            if program.poll() is not None:
                failures.append(f"{step}: the program ended with code {program.returncode}")
                break
            said = []
            if not keys:
                listener.settle()
                said += listener.heard()
            for key in keys:
                press(key)
                if not listener.settle() and key != SAY_ALL:
                    failures.append(f"{step}: Orca was still speaking {KEY_SECONDS} s after {key}")
                said += listener.heard()
            # A key may start work that is told only once it ends (a model read in a process of
            # its own, slow where its libraries are first loaded): the words still missing are
            # waited for, KEY_SECONDS at most, each time until Orca is quiet again.
            end = time.monotonic() + KEY_SECONDS
            while keys and not all_heard(" | ".join(said), must) and time.monotonic() < end:
                listener.settle()
                said += listener.heard()
            spoken = " | ".join(said)
            transcript.append(f"{step} [{' '.join(keys) or 'start'}]: {spoken}")
            for words in must:
                if not all_heard(spoken, [words]):
                    failures.append(f"{step}: not heard {words!r}; heard {spoken!r}")
            for words in must_not:
                if words in spoken:
                    failures.append(f"{step}: heard {words!r}; heard {spoken!r}")
    finally:
        program.terminate()
        try:
            program.wait(timeout=30)
        except subprocess.TimeoutExpired:
            program.kill()

    print("What Orca said:")
    for line in transcript:
        print("  " + line)
    for failure in failures:
        print("FAIL", failure)
    print(f"{name}: {'failed' if failures else 'passed'}")
    return 1 if failures else 0


def main():
    # Beside the list the run saves: the file dialog opens in that folder.
    with open(os.path.join(os.environ["HOME"], "plates.csv"), "w", encoding="utf-8") as file:
        file.write(PLATES)
    return hear("hear_run", sys.argv[1], RUN)

if __name__ == "__main__":
    sys.exit(main())
