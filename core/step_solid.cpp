// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/step_solid.h"

#include "core/calc_state.h"
#include "core/dimension_text.h"
#include "core/number_text.h"

namespace pondrix {

// Turns an add step's texts into a shape and its dimensions. The side is settled first because it
// decides which types can be found; then a is read for every shape, and b and c according to the
// shape's row. Conversion and fraction errors end as an empty result, not as an exception.
std::optional<StepSolid> ReadStepSolid(const PartsStep& step, Units units)
{
    const auto side = SideOf(step.kind);
    if (!side) return std::nullopt;
    const auto kind = FindShape(step.solid.type, *side);
    if (!kind) return std::nullopt;
    StepSolid solid{*kind, {}};
    try {
        solid.dims.a = ReadDimension(step.solid.a, units);
        ReadUsedDimensions(InfoOf(*kind), step.solid.b, step.solid.c, solid.dims, units);
    } catch (const ConversionError&) {
        return std::nullopt;
    } catch (const FractionError&) {
        return std::nullopt;
    }
    return solid;
}

}  // namespace pondrix
