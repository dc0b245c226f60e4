// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program: one window, no files, no settings.
#include "window/app_shell.h"
#include "window/command_line.h"
#include "window/display_platform.h"
#include "window/main_window.h"
#include "window/termination_signals.h"

#include <memory>
#include <optional>

int main(int argc, char** argv)
{
    if (const std::optional<int> code = pondrix::ReadCommandLine(argc, argv))
        return *code;
    pondrix::ChooseDisplayPlatform(argc, argv);
    std::optional<pondrix::TAppShell> app;
    {
        const pondrix::TDisplayGuard guard(argc, argv);
        app.emplace(argc, argv);
    }
    // The desktop entry's name, so docks match the window (Wayland app id, X11 class) to it.
    pondrix::TAppShell::setDesktopFileName(QStringLiteral("org.pondrix.Pondrix"));
    return app->Run([](pondrix::THelpViewerOwner& help) {
        auto window = std::make_unique<pondrix::TForm1>(help);
        pondrix::CloseOnTerminationSignal(*window);
        return window;
    });
}
