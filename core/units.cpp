// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/units.h"

#include <cmath>
#include <limits>

namespace pondrix {

namespace {

constexpr UnitWords MILLIMETRES{
    .length = "mm",
    .lengthName = "millimetres",
    .solidVolume = "mm³",
    .solidVolumeName = "cubic millimetres",
    .volume = "m³",
    .volumeName = "cubic metres",
    .weight = "kg",
    .weightName = "kilograms",
    .density = "kg/m³",
    .densityName = "kilograms per cubic metre",
    .title = "Millimetres and kilograms",
    .perWeightName = "per kilogram",
};

constexpr UnitWords INCHES{
    .length = "in",
    .lengthName = "inches",
    .solidVolume = "in³",
    .solidVolumeName = "cubic inches",
    .volume = "in³",
    .volumeName = "cubic inches",
    .weight = "lb",
    .weightName = "pounds",
    .density = "lb/in³",
    .densityName = "pounds per cubic inch",
    .title = "Inches and pounds",
    .perWeightName = "per pound",
};

}  // namespace

std::optional<UnitFactors> FactorsBetween(Units from, Units to)
{
    if (from == to) return std::nullopt;
    if (to == Units::Inches) return UnitFactors{M3_TO_IN3, KG_TO_LB, KGM3_TO_LBIN3};
    return UnitFactors{IN3_TO_M3, LB_TO_KG, LBIN3_TO_KGM3};
}

// The product rounded to extended precision lies on the same side of every halfway point
// between two singles as the exact product, or on the halfway point itself, where rounding it
// to single would round twice. The rest that fmal gives exactly then says which way the exact
// product lies.
float Converted(float value, long double factor)
{
    const long double product = value * factor;
    const long double rest = std::fmal(value, factor, -product);
    const float nearest = static_cast<float>(product);
    if (rest == 0 || !std::isfinite(product)) return nearest;
    const float infinity = std::numeric_limits<float>::infinity();
    const float beyond = std::nextafter(nearest, rest > 0 ? infinity : -infinity);
    const bool halfway = 2 * product == static_cast<long double>(nearest) + beyond;
    return halfway ? beyond : nearest;
}

float DensityIn(Units units, float kilogramsPerCubicMetre)
{
    return units == Units::Inches ? Converted(kilogramsPerCubicMetre, KGM3_TO_LBIN3) : kilogramsPerCubicMetre;
}

const UnitWords& WordsOf(Units units) { return units == Units::Inches ? INCHES : MILLIMETRES; }

}  // namespace pondrix
