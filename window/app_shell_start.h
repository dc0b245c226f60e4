// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up checks made before the application object exists: the command line and the display.
#pragma once

#include <optional>

class QWidget;

namespace pondrix {

// A termination request (SIGTERM, SIGINT, SIGHUP, as a desktop session sends at log-out)
// closes the window as its close box does, so the run ends the usual way, with exit code 0.
void CloseOnTerminationSignal(QWidget& window);

// The exit code of a start that cannot go on: a usage error or no usable display.
inline constexpr int START_FAILED = 2;

// Reads the command line. --help and --version print their text and give exit code 0; any
// other option or argument of ours prints a short usage and gives START_FAILED. Qt's own
// options (-style, -platform, ...) are left for the application object. Empty: run.
std::optional<int> ReadCommandLine(int argc, char** argv);

// Where neither the environment nor the command line names a display platform: Wayland,
// falling back to X11, when a Wayland display is named; X11 otherwise.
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
