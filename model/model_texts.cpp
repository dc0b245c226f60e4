// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/model_texts.h"

#include "core/figure_text.h"

namespace pondrix::model {

namespace {

constexpr long double CUBIC_MILLIMETRES_PER_CUBIC_INCH = 25.4L * 25.4L * 25.4L;

}  // namespace

std::string FitsInText(const std::array<double, 3>& size, std::string_view decimalSeparator)
{
    return "fits in " + FormatFigure(size[0], decimalSeparator) + " × " + FormatFigure(size[1], decimalSeparator) +
           " × " + FormatFigure(size[2], decimalSeparator) + " mm";
}

std::string CubicInchesText(double cubicMillimetres, std::string_view decimalSeparator)
{
    return FormatFigure(cubicMillimetres / CUBIC_MILLIMETRES_PER_CUBIC_INCH, decimalSeparator) + " in³";
}

}  // namespace pondrix::model
