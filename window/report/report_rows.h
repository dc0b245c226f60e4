// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The report's content as texts: one row a step and the closing summary, before any layout.
#pragma once

#include "window/report/report_input.h"

#include <QString>

#include <vector>

namespace pondrix {

struct TReportDimension {
    QString letter;   // "a", "b" or "c"
    QString value;    // the entry's text with its unit, "100 mm"
    QString meaning;  // what the letter measures on this solid
};

struct TReportRow {
    QString number;   // the step's place in the list, from 1
    QString step;     // "Material", "Density", "Object", "Aperture", "Undo", "Reset"
    QString subject;  // the material, the density or the solid's name
    QString picture;  // the solid's drawing, empty where there is none
    std::vector<TReportDimension> dimensions;
    QString quantity;
    QString formula;  // the volume of one solid with the numbers put in
    QString error;    // the error box's text of a failed step
    QString volume;   // the result texts shown after the step
    QString weight;
};

struct TReportSummary {
    QString material;
    QString density;
    QString volume;
    QString weight;
};

std::vector<TReportRow> ReportRows(const TReportInput& input);
TReportSummary ReportSummary(const TReportInput& input);

}  // namespace pondrix
