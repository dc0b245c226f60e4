// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A first look at a STEP file's text, before the kernel parses it: that it is one, whole, and
// within the limits of entities and nesting.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pondrix::model {

// Why the text cannot be parsed, or nothing: it does not begin with "ISO-10303-21;", ends
// before "END-ISO-10303-21;" (a file cut short), or has more entities or deeper parentheses
// than the limits allow. Strings and comments are read past.
std::optional<std::string> StepTextFault(std::string_view text);

}  // namespace pondrix::model
