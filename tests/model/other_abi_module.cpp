// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A model module of another version of the program, which the loader must refuse.
#include "model/model_entry.h"

extern "C" __attribute__((visibility("default"))) void pondrix_measure_model(const pondrix::model::TModelRequest&,
                                                                             pondrix::model::TModelMeasure& measure)
{
    measure.volume = 1;
}

extern "C" __attribute__((visibility("default"))) int pondrix_model_abi() { return pondrix::model::MODEL_ABI + 1; }
