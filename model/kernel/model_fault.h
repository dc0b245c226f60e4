// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Why a model was not measured, thrown from wherever the reading finds it.
#pragma once

#include <string>

namespace pondrix::model {

struct TModelFault {
    std::string message;  // to follow the file's name: "it holds no solid"
};

// Reading stopped because the caller asked it to.
struct TModelCancelled {};

}  // namespace pondrix::model
