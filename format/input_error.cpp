// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/input_error.h"

#include "core/utf8_text.h"

#include <sstream>

namespace pondrix::format {

std::string InputError::Describe(const std::string& fileName) const
{
    std::ostringstream text;
    text << fileName << ": row " << row_;
    if (column_ > 0 || !columnName_.empty()) text << ", column";
    if (column_ > 0) text << ' ' << column_;
    if (!columnName_.empty()) text << " '" << columnName_ << '\'';
    text << ": " << what();
    return text.str();
}

// Appended piece by piece: GCC 12 warns falsely of an overlap for "'" + a temporary (-Wrestrict).
std::string Quoted(std::string_view text)
{
    std::string quoted(1, '\'');
    quoted += ShortenedPiece(text);
    quoted += '\'';
    return quoted;
}

}  // namespace pondrix::format
