// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/parts_list.h"

namespace pondrix {

std::optional<ShapeSide> SideOf(StepKind kind)
{
    if (kind == StepKind::Object) return ShapeSide::Objects;
    if (kind == StepKind::Aperture) return ShapeSide::Apertures;
    return std::nullopt;
}

PartsStep PlainStep(StepKind kind)
{
    PartsStep step;
    step.kind = kind;
    return step;
}

PartsStep MaterialStep(std::string_view material, std::string_view density)
{
    PartsStep step = PlainStep(StepKind::Material);
    step.material = material;
    step.density = density;
    return step;
}

PartsStep DensityStep(std::string_view density)
{
    PartsStep step = PlainStep(StepKind::Density);
    step.density = density;
    return step;
}

PartsStep SolidStep(StepKind kind, const SolidTexts& solid)
{
    PartsStep step = PlainStep(kind);
    step.solid = solid;
    return step;
}

}  // namespace pondrix
