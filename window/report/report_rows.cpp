// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/report/report_rows.h"

#include "core/step_solid.h"
#include "format/list_words.h"

#include <string_view>

namespace pondrix {
namespace {

// Turns a list's steps and its final results into display texts, so that the layout code needs no
// knowledge of steps or solids. ReportRows goes through the steps in order and sends those that
// have a side to DescribeSolid, which looks the shape up and adds its drawing, dimensions and
// volume formula. ReportSummary makes the closing values, with units except where a result is
// empty.
const QString MM = QStringLiteral(" mm");
const QString DENSITY_UNIT = QStringLiteral(" kg/m³");

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The step's word in a list file, as a title: "Material", "Aperture".
QString StepTitleOf(StepKind kind)
{
    QString title = Text(format::StepName(kind));
    // Needs a non-empty word, as the first character is indexed unchecked.
    title[0] = title[0].toUpper();
    return title;
}

// An empty result field prints as empty, as the window shows it.
QString WithUnit(const std::string& text, const QString& unit) { return text.empty() ? QString() : Text(text) + unit; }

// Fills the row as far as the step allows: an unknown type leaves just subject and quantity, and a
// failed step gets its picture and dimensions but no formula.
void DescribeSolid(const PartsStep& step, ShapeSide side, const std::string& decimalSeparator, TReportRow& row)
{
    row.subject = Text(step.solid.type);
    row.quantity = QString::number(step.solid.quantity);
    const auto kind = FindShape(step.solid.type, side);
    if (!kind)
        return;
    const ShapeInfo& info = InfoOf(*kind);
    row.picture = Text(info.pictureName);
    row.dimensions.push_back({QStringLiteral("a"), Text(step.solid.a) + MM, Text(info.meaningA)});
    if (info.usesB)
        row.dimensions.push_back({QStringLiteral("b"), Text(step.solid.b) + MM, Text(info.meaningB)});
    if (info.usesC)
        row.dimensions.push_back({QStringLiteral("c"), Text(step.solid.c) + MM, Text(info.meaningC)});
    // A failed step added nothing, so it has no volume to check.
    if (!step.error.empty())
        return;
    if (const auto solid = ReadStepSolid(step))
        row.formula = Text(VolumeFormula(solid->kind, solid->dims, decimalSeparator));
}

}  // namespace

std::vector<TReportRow> ReportRows(const TReportInput& input)
{
    std::vector<TReportRow> rows;
    rows.reserve(input.steps.size());
    for (const PartsStep& step : input.steps) {
        TReportRow row;
        // Read before the row is added, so an empty vector gives "1".
        row.number = QString::number(rows.size() + 1);
        row.step = StepTitleOf(step.kind);
        if (step.kind == StepKind::Material)
            row.subject = Text(step.material);
        if (step.kind == StepKind::Density)
            row.subject = Text(step.density) + DENSITY_UNIT;
        if (const auto side = SideOf(step.kind))
            DescribeSolid(step, *side, input.decimalSeparator, row);
        row.error = Text(step.error);
        // The results go in without a unit, because the table's headings carry it ("Volume, m³");
        // the density above has no such heading and takes its own.
        row.volume = Text(step.volume);
        row.weight = Text(step.weight);
        rows.push_back(std::move(row));
    }
    return rows;
}

TReportSummary ReportSummary(const TReportInput& input)
{
    const QString material =
        Text(input.final.material) + (input.ownMaterial ? QStringLiteral(" (own material)") : QString());
    return {material, WithUnit(input.final.density, DENSITY_UNIT), WithUnit(input.final.volume, QStringLiteral(" m³")),
            WithUnit(input.final.weight, QStringLiteral(" kg"))};
}

}  // namespace pondrix
