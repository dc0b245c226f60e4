// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The termination signals a desktop session sends, turned into the window's close.
#pragma once

class QWidget;

namespace pondrix {

// A termination request (SIGTERM, SIGINT, SIGHUP, as a desktop session sends at log-out)
// closes the window as its close box does, so the run ends the usual way, with exit code 0.
void CloseOnTerminationSignal(QWidget& window);

}  // namespace pondrix
