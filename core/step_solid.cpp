// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/step_solid.h"

#include "core/calc_state.h"
#include "core/number_text.h"

namespace pondrix {

// Turns an add step's texts back into a solid: SideOf gives the side, FindShape the kind offered
// there, and then a and the dimensions that kind uses are read as numbers.
std::optional<StepSolid> ReadStepSolid(const PartsStep& step)
{
    const auto side = SideOf(step.kind);
    if (!side) return std::nullopt;
    const auto kind = FindShape(step.solid.type, *side);
    if (!kind) return std::nullopt;
    StepSolid solid{*kind, {}};
    try {
        solid.dims.a = ReadNumber(step.solid.a);
        ReadUsedDimensions(InfoOf(*kind), step.solid.b, step.solid.c, solid.dims);
    } catch (const ConversionError&) {
        // One refused entry discards the whole solid, even an a already read.
        return std::nullopt;
    }
    return solid;
}

}  // namespace pondrix
