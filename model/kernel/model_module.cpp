// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The model module's entry points. The module holds the geometry kernel and all that uses it,
// so that the programs themselves link none of it.
#include "model/kernel/measure_model.h"
#include "model/model_entry.h"

#include <type_traits>

extern "C" __attribute__((visibility("default"))) void pondrix_measure_model(
    const pondrix::model::TModelRequest& request, pondrix::model::TModelMeasure& measure)
{
    pondrix::model::MeasureModelFile(request, measure);
}

extern "C" __attribute__((visibility("default"))) int pondrix_model_abi() { return pondrix::model::MODEL_ABI; }

// The entry points' types are the ones the programs look up.
static_assert(std::is_same_v<decltype(&pondrix_measure_model), pondrix::model::MeasureEntry>);
static_assert(std::is_same_v<decltype(&pondrix_model_abi), pondrix::model::AbiEntry>);
