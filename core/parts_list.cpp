// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts_list.h"

#include <algorithm>
#include <array>
#include <utility>

namespace pondrix {

namespace {

constexpr std::array<std::pair<StepKind, std::string_view>, 6> STEP_NAMES{{
    {StepKind::Material, "material"},
    {StepKind::Density, "density"},
    {StepKind::Object, "object"},
    {StepKind::Aperture, "aperture"},
    {StepKind::Undo, "undo"},
    {StepKind::Reset, "reset"},
}};

}  // namespace

std::string_view StepName(StepKind kind)
{
    return std::ranges::find(STEP_NAMES, kind, &std::pair<StepKind, std::string_view>::first)->second;
}

std::optional<StepKind> StepNamed(std::string_view name)
{
    const auto found = std::ranges::find(STEP_NAMES, name, &std::pair<StepKind, std::string_view>::second);
    if (found == STEP_NAMES.end()) return std::nullopt;
    return found->first;
}

PartsStep PlainStep(StepKind kind)
{
    PartsStep step;
    step.kind = kind;
    return step;
}

PartsStep MaterialStep(std::string_view material)
{
    PartsStep step = PlainStep(StepKind::Material);
    step.material = material;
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
