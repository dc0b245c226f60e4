// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the parts list. The report lives in a module of its own, loaded on first use, so
// that print support is not loaded when the program starts.
#pragma once

#include "report/report_entry.h"
#include "report/report_input.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace pondrix {

// Shows the print dialog and prints the report, then tells where it went, as the window's
// outcome. A module that does not load, or a printer that cannot be printed on, gives one
// error box.
void PrintPartsList(QWidget* parent, const TReportInput& input);

// Takes the report's input in place of the module and its dialog, so that tests see what would
// be printed and no dialog blocks them. An empty sink prints again.
using PrintSink = std::function<void(const TReportInput& input)>;
void SetPrintSink(PrintSink sink);

// Where the program looks for the module: beside itself (a build tree), then in the installed
// private library folder.
QStringList ReportModulePaths();

struct TReportEntries {
    PrintEntry print = nullptr;
    PdfEntry pdf = nullptr;
    QString failure;  // why no path gave both entries; empty once loaded
};

// The entries of the first path that loads and has both.
TReportEntries LoadReportModule(const QStringList& paths);

}  // namespace pondrix
