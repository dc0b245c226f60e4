// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of the main window beyond its on-screen texts: what each
// dimension means for the chosen solid, what the drawing shows, and numbers as they are said.
#pragma once

#include "core/units.h"

#include <QString>

#include <array>
#include <cstddef>

namespace pondrix {

struct ShapeInfo;
enum class ShapeSide;

// Spoken names of one dimension of a solid, for example "a, diameter of the cylinder, in
// millimetres" ("in inches" in inches), for the entry and for its "a =" label alike: a screen
// reader names a field by its label, so the label carries the unit too. index is 0, 1 or 2
// for a, b or c.
QString DimensionEntryName(const ShapeInfo& info, int index, Units units = Units::Millimetres);
QString DimensionLabelName(const ShapeInfo& info, int index, Units units = Units::Millimetres);
// "Object: cylinder": which panel and which solid, as the entries' description.
QString DimensionEntryDescription(const ShapeInfo& info, ShapeSide side);
// "Drawing of the cylinder: a is the diameter, b is the length".
QString DrawingName(const ShapeInfo& info);

// The blank drawing's name while the type box holds a text that names no solid.
QString UnknownSolidName(const QString& typeText);

// What a screen reader hears of a model as its dialog opens: "bracket.step: 1 solid, volume
// 100000 cubic millimetres, fits in 100 by 50 by 20 millimetres"; a volume in cubic inches,
// where given, follows the cubic millimetres. The sides are in the units' length unit.
QString ModelSummaryName(const QString& fileName, std::size_t solids, const QString& cubicMillimetres,
                         const QString& cubicInches, const std::array<QString, 3>& sides,
                         Units units = Units::Millimetres);

// A shown number as it is spoken: without the zeros that end its fraction, so "1.5624000000"
// is heard as "1.5624" and "2.0000000000" as "2". Whole numbers keep their zeros.
QString SpokenNumber(const QString& shown);

}  // namespace pondrix
