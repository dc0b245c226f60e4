// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as an STL file, text or binary.
#include "model_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    pondrix::model::FuzzModel(data, size, pondrix::model::ModelFormat::Stl);
    return 0;
}
