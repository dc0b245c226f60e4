// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a STEP file.
#include "model_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    pondrix::model::FuzzModel(data, size, pondrix::model::ModelFormat::Step);
    return 0;
}
