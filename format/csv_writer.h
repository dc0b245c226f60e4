// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes CSV rows, quoting a field only where it must be quoted.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace pondrix::format {

// The field separator of a list written with that decimal separator: ";" where it is ",", so
// that a spreadsheet of that locale reads the numbers; "," otherwise.
char FieldSeparatorFor(std::string_view decimalSeparator);

// A field as two texts written one after the other, so that a field with a mark before it
// (a formula guard) needs no copy of its own.
struct TCsvField {
    std::string_view lead;
    std::string_view text;
};

// The bytes a row takes, its line end included, with the separator it is written with and with
// the other of "," and ";".
struct TRowBytes {
    std::size_t written = 0;
    std::size_t other = 0;
};

// A field holding the separator, a double quote or a line break goes in double quotes, with
// its quotes doubled. Rows end in a line feed.
class TCsvWriter {
public:
    TCsvWriter(std::ostream& out, char separator) : out_(out), separator_(separator) {}

    void Write(std::span<const std::string_view> fields);
    void Write(std::initializer_list<std::string_view> fields) { Write(std::span(fields.begin(), fields.size())); }

    // The bytes Write would write for the row, its line end included, without writing them.
    static std::size_t RowBytes(std::span<const std::string_view> fields, char separator);
    // Appends the row to the text as Write writes it, its line end included.
    static void AppendRow(std::string& text, std::span<const std::string_view> fields, char separator);
    static void AppendRow(std::string& text, std::initializer_list<std::string_view> fields, char separator)
    {
        AppendRow(text, std::span(fields.begin(), fields.size()), separator);
    }

    // The same for fields in two parts, with the bytes the row takes with either separator,
    // measured as it is written; the separator must be "," or ";".
    static TRowBytes AppendMeasuredRow(std::string& text, std::span<const TCsvField> fields, char separator);

private:
    static void AppendField(std::string& text, std::string_view field, char separator);
    static bool NeedsQuotes(std::string_view field, char separator);

    std::ostream& out_;
    char separator_;
    std::string row_;
};

}  // namespace pondrix::format
