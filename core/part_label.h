// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the work is called: the part's name or number, and a note, as free texts of a length a
// page and a window title show whole; they are shown as ReadableText shows them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pondrix {

// Characters, not bytes: "Flange DN150", "Customer order 4711, second batch, deburred".
inline constexpr std::size_t PART_CHARACTERS = 60;
inline constexpr std::size_t NOTE_CHARACTERS = 200;

// Why a part's name or its note cannot be kept, or nothing: it is longer than its limit, or
// holds what is not UTF-8. "the part's name has 61 characters; it may have at most 60".
std::optional<std::string> PartTextFault(std::string_view text, std::size_t limit, std::string_view what);

}  // namespace pondrix
