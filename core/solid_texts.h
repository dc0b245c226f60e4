// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of one type panel as an add reads them.
#pragma once

#include "core/calc_state.h"

#include <string>

namespace pondrix {

// The type box, the a, b and c entries and the quantity.
struct SolidTexts {
    std::string type;
    std::string a;
    std::string b;
    std::string c;
    int quantity = MIN_QUANTITY;
    bool operator==(const SolidTexts&) const = default;
};

}  // namespace pondrix
