// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/shell/app_shell.h"

#include "window/access/window_access.h"
#include "window/base/message_box.h"
#include "window/help/help_text_access.h"
#include "window/main_window/main_window_look.h"
#include "window/pictures/shape_pictures.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <exception>

namespace pondrix {

TAppShell::TAppShell(int& argc, char** argv) : QApplication(argc, argv)
{
    // Every control is made after its accessible interfaces are in place.
    InstallWindowAccess();
    InstallHelpTextAccess();
    // The window's font is the application's, so that only one face loads at start-up.
    setFont(WindowFont());
    setWindowIcon(ProgramIcon());
}

int TAppShell::Run(const WindowFactory& createWindow)
{
    try {
        const std::unique_ptr<QWidget> window = createWindow(help_);
        CentreOnScreen(window.get());
        window->show();
        const int code = exec();
        help_.Close();
        return code;
    } catch (const std::exception& failure) {
        ShowError(failure.what());
        return 1;
    }
}

void CentreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    window->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(), screen->geometry()));
}

}  // namespace pondrix
