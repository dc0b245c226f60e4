// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/model_texts.h"

#include "core/figure_text.h"

namespace pondrix::model {

namespace {

constexpr long double MILLIMETRES_PER_INCH = 25.4L;
// Comes to 16'387.064 mm³ to the cubic inch.
constexpr long double CUBIC_MILLIMETRES_PER_CUBIC_INCH =
    MILLIMETRES_PER_INCH * MILLIMETRES_PER_INCH * MILLIMETRES_PER_INCH;

}  // namespace

std::string FitsInText(const std::array<double, 3>& size, std::string_view decimalSeparator, Units units)
{
    const bool inches = units == Units::Inches;
    const auto side = [&](double millimetres) {
        // Divides in long double and rounds to double once, at the end: 100 mm gives 3.937007874
        // in.
        return FormatFigure(inches ? static_cast<double>(millimetres / MILLIMETRES_PER_INCH) : millimetres,
                            decimalSeparator);
    };
    // The unit stands once, after the third side, and holds for all three.
    return "fits in " + side(size[0]) + " × " + side(size[1]) + " × " + side(size[2]) + (inches ? " in" : " mm");
}

// For example, 16'387'064 mm³ is shown as "1 000 in³".
std::string CubicInchesText(double cubicMillimetres, std::string_view decimalSeparator)
{
    return FormatFigure(cubicMillimetres / CUBIC_MILLIMETRES_PER_CUBIC_INCH, decimalSeparator) + " in³";
}

}  // namespace pondrix::model
