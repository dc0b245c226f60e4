// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/kernel/zero_volume.h"

#include "model/kernel/model_fault.h"
#include "model/model_limits.h"

#include <algorithm>
#include <string>

namespace pondrix::model {

void CheckVolume(double volume, const std::array<double, 3>& size)
{
    // Rounding leaves a flat solid a volume of about this much beside its box.
    const double longest = std::max({size[0], size[1], size[2]});
    if (!(volume > 1e-12 * longest * longest * longest))
        throw TModelFault{"it encloses zero or negative volume"};
    if (volume > MAX_MODEL_VOLUME)
        throw TModelFault{"its volume is larger than " + std::to_string(static_cast<long long>(MAX_MODEL_VOLUME)) +
                          " mm³, the most a list records"};
}

}  // namespace pondrix::model
