// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "step_solid.h"

#include "number_text.h"

namespace pondrix {

std::optional<StepSolid> ReadStepSolid(const PartsStep& step)
{
    if (step.kind != StepKind::Object && step.kind != StepKind::Aperture) return std::nullopt;
    const ShapeSide side = step.kind == StepKind::Object ? ShapeSide::Objects : ShapeSide::Apertures;
    const auto kind = FindShape(step.solid.type, side);
    if (!kind) return std::nullopt;
    const ShapeInfo& info = InfoOf(*kind);
    StepSolid solid{*kind, {}};
    try {
        solid.dims.a = ReadNumber(step.solid.a);
        if (info.usesB) solid.dims.b = ReadNumber(step.solid.b);
        if (info.usesC) solid.dims.c = ReadNumber(step.solid.c);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
    return solid;
}

}  // namespace pondrix
