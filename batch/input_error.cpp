// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "input_error.h"

#include <sstream>

namespace pondrix::batch {

// Joins the file name, the row and whatever is known of the column into one line; with column 0
// and no column name it gives "list.csv: row 1: " and the fault's text.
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

}  // namespace pondrix::batch
