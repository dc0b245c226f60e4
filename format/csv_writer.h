// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes CSV rows, quoting a field only where it must be quoted.
#pragma once

#include <algorithm>
#include <array>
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

private:
    static void AppendField(std::string& text, std::string_view field, char separator, Quoting quoting);
    static bool NeedsQuotes(std::string_view field, char separator, Quoting quoting);

    std::ostream& out_;
    char separator_;
    Quoting quoting_;
    std::string row_;
};

// What puts a field of a spreadsheet's row in quotes.
inline constexpr auto QUOTED_IN_SPREADSHEETS = [] {
    std::array<bool, 256> quoted{};
    for (const unsigned char c : {',', ';', '\t', '"', '\n', '\r'}) quoted[c] = true;
    return quoted;
}();

// Appends one row to a text a field at a time, for a file a spreadsheet may open: a field
// holding ",", ";", a tab, a double quote or a line break goes in double quotes, its quotes
// doubled, so that the row takes as many bytes with either separator. Each byte is looked at
// once, as it is copied. The fields are written here in the header, with no call each: a long
// list writes millions of them.
class TSpreadsheetRow {
public:
    // The separator must be "," or ";".
    TSpreadsheetRow(std::string& text, char separator);

    // A field known to hold nothing that is quoted, such as a number's digits, copied without a
    // look.
    void Plain(std::string_view field)
    {
        char* out = std::copy(field.begin(), field.end(), Room(field.size() + 1));
        *out++ = separator_;
        out_ = out;
    }

    // A field with a mark before it (a formula guard), so that the field needs no copy of its
    // own: copied whole with its lead, and moved apart for its quotes only where it needs them,
    // with room taken for the worst case, every byte a quote.
    void Field(std::string_view lead, std::string_view field)
    {
        char* const start = Room(2 * (lead.size() + field.size()) + 3);
        char* out = start;
        bool quoted = false;
        const auto take = [&out, &quoted](std::string_view part) {
            for (const char c : part) {
                *out++ = c;
                quoted |= QUOTED_IN_SPREADSHEETS[static_cast<unsigned char>(c)];
            }
        };
        take(lead);
        take(field);
        if (quoted) out = PutInQuotes(start, out);
        *out++ = separator_;
        out_ = out;
    }

    // Ends the row with its line end; the bytes the row takes, its line end included.
    std::size_t End();

private:
    // Where the next field goes, with at least that many bytes of room.
    char* Room(std::size_t bytes)
    {
        if (static_cast<std::size_t>(end_ - out_) < bytes) Grow(bytes);
        return out_;
    }
    void Grow(std::size_t bytes);
    static char* PutInQuotes(char* field, char* end);

    std::string& text_;
    std::size_t start_;
    char* out_;
    char* end_;  // of the room taken in the text
    char separator_;
};

}  // namespace pondrix::format
