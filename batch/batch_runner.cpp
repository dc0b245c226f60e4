// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch_runner.h"

namespace pondrix::batch {

namespace {

SolidTexts Panel(const TStep& step)
{
    return {std::string(step.type), std::string(step.a), std::string(step.b), std::string(step.c), step.quantity};
}

}  // namespace

TShown TBatchRunner::Run(const TStep& step)
{
    const SessionView& view = Take(step);
    return {view.volume, view.weight, view.error};
}

// An add reads the density entry as the steps before it left it.
const SessionView& TBatchRunner::Take(const TStep& step)
{
    switch (step.kind) {
    case StepKind::Material: return session_.ChooseMaterial(step.material);
    case StepKind::Density: return session_.TypeDensity(step.density);
    case StepKind::Object: return session_.AddObject(session_.View().density, Panel(step));
    case StepKind::Aperture: return session_.AddAperture(session_.View().density, Panel(step));
    case StepKind::Undo: return session_.Undo();
    case StepKind::Reset: return session_.Reset();
    }
    return session_.View();
}

}  // namespace pondrix::batch
