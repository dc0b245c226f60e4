// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A test main that runs the window tests inside the real application object, with Qt's C
// locale as the default unless a test sets another one itself. CTest gives the process its
// environment: the offscreen platform and LC_ALL=C.UTF-8. Temporary folders are made in /tmp,
// the lists the windows keep go to a temporary state folder, and the user's own materials
// file is looked for in an empty folder of the test's own: nothing is read from the real home
// or kept there.
#pragma once

#include "private_state.h"
#include "window/shell/app_shell.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#define PONDRIX_WINDOW_TEST_MAIN(TestClass)                      \
    int main(int argc, char** argv)                              \
    {                                                            \
        pondrix::testing::KeepTemporaryPathsShort();             \
        pondrix::testing::TPrivateStateFolder state;             \
        QTemporaryDir config;                                    \
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit()); \
        pondrix::TAppShell app(argc, argv);                      \
        QLocale::setDefault(QLocale::c());                       \
        TestClass test;                                          \
        return QTest::qExec(&test, argc, argv);                  \
    }
