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
// (a formula guard) needs no copy of its own. A plain field is known to hold nothing that is
// quoted, such as a step's name or a number's digits, and is copied without a look.
struct TCsvField {
    std::string_view lead;
    std::string_view text;
    bool plain = false;
};

// The bytes a row takes, its line end included, with the separator it is written with and with
// the other of "," and ";".
struct TRowBytes {
    std::size_t written = 0;
    std::size_t other = 0;
};

// Which fields go in quotes: those that hold the separator, or, for a file a spreadsheet may
// open, those that hold any separator a spreadsheet splits at by default (",", ";", a tab),
// so that it splits none of them, whichever it takes the file's for.
enum class Quoting { Separator, AnySeparator };

// A field to be quoted, or holding a double quote or a line break, goes in double quotes, with
// its quotes doubled. Rows end in a line feed.
class TCsvWriter {
public:
    TCsvWriter(std::ostream& out, char separator, Quoting quoting = Quoting::Separator)
        : out_(out), separator_(separator), quoting_(quoting)
    {}

    void Write(std::span<const std::string_view> fields);
    void Write(std::initializer_list<std::string_view> fields) { Write(std::span(fields.begin(), fields.size())); }

    // The bytes Write would write for the row, its line end included, without writing them.
    static std::size_t RowBytes(std::span<const std::string_view> fields, char separator,
                                Quoting quoting = Quoting::Separator);
    // Appends the row to the text as Write writes it, its line end included.
    static void AppendRow(std::string& text, std::span<const std::string_view> fields, char separator,
                          Quoting quoting = Quoting::Separator);
    static void AppendRow(std::string& text, std::initializer_list<std::string_view> fields, char separator,
                          Quoting quoting = Quoting::Separator)
    {
        AppendRow(text, std::span(fields.begin(), fields.size()), separator, quoting);
    }

    // The same for fields in two parts, with the bytes the row takes with either separator,
    // measured as it is written; the separator must be "," or ";".
    static TRowBytes AppendMeasuredRow(std::string& text, std::span<const TCsvField> fields, char separator,
                                       Quoting quoting = Quoting::Separator);

private:
    static void AppendField(std::string& text, std::string_view field, char separator, Quoting quoting);
    static bool NeedsQuotes(std::string_view field, char separator, Quoting quoting);

    std::ostream& out_;
    char separator_;
    Quoting quoting_;
    std::string row_;
};

}  // namespace pondrix::format
