// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A fault in the form of a parts-list file, placed by row and column as a spreadsheet shows them.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace pondrix::format {

class InputError : public std::runtime_error {
public:
    // A column of 0 means the row as a whole; the name is given where the header knows it.
    InputError(long row, int column, std::string columnName, const std::string& message)
        : std::runtime_error(message), row_(row), column_(column), columnName_(std::move(columnName))
    {}

    long Row() const { return row_; }
    int Column() const { return column_; }
    const std::string& ColumnName() const { return columnName_; }

    // "FILE: row R, column C 'name': message", leaving out what is not known.
    std::string Describe(const std::string& fileName) const;

private:
    long row_;
    int column_;
    std::string columnName_;
};

// A piece of the file as a message quotes it: in apostrophes, shortened as the error box
// shortens a quoted piece.
std::string Quoted(std::string_view text);

}  // namespace pondrix::format
