// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The printer a report is printed on: its page, its document information and the PDF file the
// print dialog suggests.
#pragma once

#include "report/report_input.h"

#include <QString>

class QPrinter;

namespace pondrix {

// The report's title in the document information: the list's name ("plates" for plates.csv),
// or "Parts list" for a list not opened or saved since Reset.
QString ReportTitle(const TReportInput& input);

// The PDF file the print dialog suggests: beside the list, with its name ("plates.pdf" beside
// plates.csv), or "parts.pdf" in the documents folder.
QString SuggestedPdfPath(const TReportInput& input);

// The page margins, the creator, the title and the suggested PDF file of a report, set before
// the print dialog shows the printer. The suggestion leaves the printer the dialog selects
// as it was; it is used where the user prints to a file.
void PrepareReportPrinter(QPrinter& printer, const TReportInput& input);

// Writes the report as an A4 PDF file, without a dialog.
bool WriteReportPdf(const QString& path, const TReportInput& input);

}  // namespace pondrix
