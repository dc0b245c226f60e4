// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application: starts the window and opens the help file.
#pragma once

#include "window/help/help_viewer_owner.h"

#include <QApplication>

#include <functional>
#include <memory>

class QWidget;

namespace pondrix {

class TAppShell : public QApplication {
    Q_OBJECT
public:
    TAppShell(int& argc, char** argv);

    THelpViewerOwner& Help() { return help_; }

    // Creates the main window, shows it centred and runs the event loop until it closes.
    // A failure while starting is shown and ends the run with a non-zero code.
    using WindowFactory = std::function<std::unique_ptr<QWidget>(THelpViewerOwner&)>;
    int Run(const WindowFactory& createWindow);

private:
    THelpViewerOwner help_;
};

// Places a top-level widget so that it sits in the middle of its screen.
void CentreOnScreen(QWidget* window);

}  // namespace pondrix
