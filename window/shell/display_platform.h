// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The display, chosen and checked while the application object is made.
#pragma once

namespace pondrix {

// Where neither the environment nor the command line names a display platform: Wayland,
// falling back to X11, when a Wayland display is named; X11 otherwise. Called before the
// application object is made.
void ChooseDisplayPlatform(int argc, char** argv);

// While it lives, a display that cannot be opened ends the program with one line on
// standard error and exit code START_FAILED instead of an abort; Qt's own messages from
// that time are held back and passed on only if the display opens.
class TDisplayGuard {
public:
    TDisplayGuard(int argc, char** argv);
    ~TDisplayGuard();
    TDisplayGuard(const TDisplayGuard&) = delete;
    TDisplayGuard& operator=(const TDisplayGuard&) = delete;
};

}  // namespace pondrix
