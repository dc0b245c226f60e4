// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the parts list window: each step that makes up the part, with the texts the
// window and the report show for it and the words a screen reader reads.
#pragma once

#include "core/parts_list.h"
#include "core/units.h"

#include <QString>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace pondrix {

struct TPartsListRow {
    std::size_t step = 0;  // its place in the work's list, from 0
    StepKind kind = StepKind::Object;
    QString title;    // "Aperture 4": the kind of step and the row's number, from 1
    QString subject;  // the solid's or the material's name, or the density typed, with its unit
    // The dimensions a, b and c where the solid reads them: "14 mm (diameter)", "1/2 in (diameter)".
    std::array<QString, 3> dimensions;
    std::array<QString, 3> entries;  // their entries' texts, as an edit starts from them
    std::array<bool, 3> reads{};     // which of a, b and c the add reads
    QString quantity;
    QString share;   // the solid's own signed volume, in cubic metres or cubic inches
    QString volume;  // the totals after the step
    QString weight;
    QString volumeUnit;  // "m³", "in³": the unit of the three figures above
    QString weightUnit;  // "kg", "lb"
    QString lengthName;  // "millimetres", "inches": the unit of the dimensions
    QString error;       // the error box's text of a failed step
    // Each cell as a screen reader reads it, so that the cells of a row in turn make one
    // sentence: "Aperture 4", "Cylinder", "diameter 14 millimetres", "length 20 millimetres",
    // "quantity 6", "minus 18 473 cubic millimetres".
    QString spokenSubject;
    std::array<QString, 3> spokenDimensions;
    QString spokenQuantity;
    QString spokenShare;
    QString spokenVolume;
    QString spokenWeight;

    bool IsSolid() const { return kind == StepKind::Object || kind == StepKind::Aperture; }
    // A solid or a model: its quantity can be corrected.
    bool IsCounted() const { return IsSolid() || kind == StepKind::Model; }
    bool operator==(const TPartsListRow&) const = default;
};

// The rows of the steps at the places the composition gives, in its order; each in the units
// it ran in (ListAccount::unitsAfter).
std::vector<TPartsListRow> PartsListRows(const PartsList& steps, const std::vector<std::size_t>& composition,
                                         const std::vector<Units>& unitsAfter, const std::string& decimalSeparator);

// A figure as it is read out: a sign as "minus", blanks that group digits as blanks.
QString SpokenFigure(const QString& figure);

}  // namespace pondrix
