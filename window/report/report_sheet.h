// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The printed report: its pages laid out and painted on a printer or into a PDF file.
#pragma once

#include "window/report/report_input.h"

#include <QString>

class QPrinter;

namespace pondrix {

// Paints every page on a printer the caller has set up; false if the printer cannot be
// painted on (a PDF file that cannot be written, a printer that went away).
bool PaintReport(QPrinter& printer, const TReportInput& input);

// The page margins, creator and document name of every report, set before the print dialog
// shows the printer.
void PrepareReportPrinter(QPrinter& printer);

// Writes the report as an A4 PDF file, without a dialog.
bool WriteReportPdf(const QString& path, const TReportInput& input);

}  // namespace pondrix
