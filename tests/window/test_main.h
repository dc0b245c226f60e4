// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A test main that runs the window tests inside the real application object, with the
// C locale pinned unless a test sets another one itself.
#pragma once

#include "app_shell.h"

#include <QLocale>
#include <QTest>

#define PONDRIX_WINDOW_TEST_MAIN(TestClass)                  \
    int main(int argc, char** argv)                          \
    {                                                        \
        qputenv("LC_ALL", "C");                              \
        qputenv("QT_QPA_PLATFORM", "offscreen");             \
        pondrix::TAppShell app(argc, argv);                  \
        QLocale::setDefault(QLocale::c());                   \
        TestClass test;                                      \
        return QTest::qExec(&test, argc, argv);              \
    }
