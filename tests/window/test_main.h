// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A test main that runs the window tests inside the real application object, with Qt's C
// locale as the default unless a test sets another one itself. CTest gives the process its
// environment: the offscreen platform and LC_ALL=C. The lists the windows keep go to a
// temporary state folder.
#pragma once

#include "private_state.h"
#include "window/app_shell.h"

#include <QLocale>
#include <QTest>

#define PONDRIX_WINDOW_TEST_MAIN(TestClass)          \
    int main(int argc, char** argv)                  \
    {                                                \
        pondrix::testing::TPrivateStateFolder state; \
        pondrix::TAppShell app(argc, argv);          \
        QLocale::setDefault(QLocale::c());           \
        TestClass test;                              \
        return QTest::qExec(&test, argc, argv);      \
    }
