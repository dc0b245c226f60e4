// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Not a test: prints the typical run's report through the program's loader and print dialog,
// to try printing by hand before the window offers it. Built beside the program and the module.
#include "app_shell.h"
#include "report_loader.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    pondrix::Session session(".", pondrix::Session::Keeping::PartsList);
    session.ChooseMaterial("Iron ( Fe )");
    session.AddObject(session.View().density, {"Parallelepiped", "100", "50", "20", 2});
    session.AddAperture(session.View().density, {"Cylinder", "10", "20", "", 1});
    pondrix::PrintPartsList(nullptr, {session.Steps(), session.View(), QStringLiteral("parts.csv"), ".", {}});
    return 0;
}
