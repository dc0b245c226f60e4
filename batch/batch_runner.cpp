// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch_runner.h"

#include "parts_list_file.h"

namespace pondrix::batch {

TShown TBatchRunner::Run(const TStep& step)
{
    const SessionView& view = session_.Take(ListedStep(step));
    return {view.volume, view.weight, view.error};
}

}  // namespace pondrix::batch
