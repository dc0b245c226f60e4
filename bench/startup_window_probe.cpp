// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own start: the shell and the main window, run as the program runs them.
#include "first_paint_probe.h"
#include "window/main_window/main_window.h"
#include "window/shell/app_shell.h"

#include <memory>

int main(int argc, char** argv)
{
    pondrix::TAppShell app(argc, argv);
    pondrix::bench::TFirstPaintProbe probe;
    app.installEventFilter(&probe);
    return app.Run([](pondrix::THelpViewerOwner& help) { return std::make_unique<pondrix::TForm1>(help); });
}
