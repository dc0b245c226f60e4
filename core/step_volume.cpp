// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/step_volume.h"

#include "core/figure_text.h"
#include "core/number_text.h"
#include "core/step_solid.h"

#include <string>

namespace pondrix {

std::optional<StepVolume> StepVolumeOf(const PartsStep& step, std::string_view decimalSeparator, Units units)
{
    if (!step.error.empty()) return std::nullopt;
    const auto solid = ReadStepSolid(step, units);
    if (!solid) return std::nullopt;
    const auto quantity = static_cast<float>(step.solid.quantity);
    try {
        const UnitWords& words = WordsOf(units);
        const long double volume = SolidsVolume(solid->kind, solid->dims, quantity, units);
        const long double share = *SideOf(step.kind) == ShapeSide::Apertures ? -volume : volume;
        const std::string shareText = FormatTotal(static_cast<float>(share), decimalSeparator);
        const std::string result = FormatFigure(ShapeVolume(solid->kind, solid->dims), decimalSeparator);
        return StepVolume{VolumeFormula(solid->kind, solid->dims, decimalSeparator, units) + " = " + result + " " +
                              std::string(words.solidVolume) + "; × " + std::to_string(step.solid.quantity) + " = " +
                              shareText + " " + std::string(words.volume),
                          shareText};
    } catch (const GeometryError&) {
        return std::nullopt;
    }
}

}  // namespace pondrix
