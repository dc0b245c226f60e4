// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The report module's entry points, as the program looks them up once the module is loaded.
#pragma once

#include "report/report_input.h"

#include <QString>

class QWidget;

namespace pondrix {

inline constexpr char PRINT_ENTRY[] = "pondrix_print_report";
inline constexpr char PDF_ENTRY[] = "pondrix_write_report_pdf";

// Shows the print dialog and prints. True when printed, with said telling where the report went
// ("Printed the parts list to plates.pdf"), or when the dialog was cancelled, with said empty;
// false with the failure's text in said when the printer could not be painted on.
using PrintEntry = bool (*)(QWidget* parent, const TReportInput& input, QString& said);
// Writes the report as a PDF file; false if the file could not be written.
using PdfEntry = bool (*)(const QString& path, const TReportInput& input);

}  // namespace pondrix
