// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch_runner.h"

namespace pondrix::batch {

namespace {

PartsStep ListStep(const TStep& step)
{
    PartsStep listed = PlainStep(static_cast<pondrix::StepKind>(step.kind));
    listed.material = step.material;
    listed.density = step.density;
    listed.solid = {std::string(step.type), std::string(step.a), std::string(step.b), std::string(step.c),
                    step.quantity};
    return listed;
}

}  // namespace

TShown TBatchRunner::Run(const TStep& step)
{
    const SessionView& view = session_.Take(ListStep(step));
    return {view.volume, view.weight, view.error};
}

}  // namespace pondrix::batch
