// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program: one window, and the parts list or the model the command line names, if
// any.
#include "window/base/message_box.h"
#include "window/main_window/main_window.h"
#include "window/shell/app_shell.h"
#include "window/shell/command_line.h"
#include "window/shell/display_platform.h"
#include "window/shell/termination_signals.h"
#include "window/work/parts_list_actions.h"

#include <QFileInfo>
#include <QTimer>

#include <memory>
#include <optional>

int main(int argc, char** argv)
{
    const pondrix::TCommandLine line = pondrix::ReadCommandLine(argc, argv);
    if (line.exitCode)
        return *line.exitCode;
    pondrix::ChooseDisplayPlatform(argc, argv);
    std::optional<pondrix::TAppShell> app;
    {
        const pondrix::TDisplayGuard guard(argc, argv);
        app.emplace(argc, argv);
    }
    // The desktop entry's name, so docks match the window (Wayland app id, X11 class) to it.
    pondrix::TAppShell::setDesktopFileName(QStringLiteral("org.pondrix.Pondrix"));
    // Named from the folder the program was started in, as a file manager or a shell means it.
    const QString file = line.file.isEmpty() ? QString() : QFileInfo(line.file).absoluteFilePath();
    return app->Run([&file](pondrix::THelpViewerOwner& help) {
        auto window = std::make_unique<pondrix::TForm1>(help);
        pondrix::CloseOnTerminationSignal(*window);
        if (!file.isEmpty()) {
            // Opened once the window is up, so that a box about the file stands over it.
            pondrix::TForm1* form = window.get();
            QTimer::singleShot(0, form, [form, file] {
                pondrix::RunGuarded([form, &file] { form->PartsListActions().OpenAnyFile(file); });
            });
        }
        return window;
    });
}
