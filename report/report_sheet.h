// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The printed report: its pages laid out and painted on a printer or into a PDF file.
#pragma once

#include "report/report_input.h"

class QPrinter;

namespace pondrix {

// Paints every page on a printer the caller has set up; false if the printer cannot be
// painted on (a PDF file that cannot be written, a printer that went away).
bool PaintReport(QPrinter& printer, const TReportInput& input);

}  // namespace pondrix
