// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/csv_writer.h"

#include <algorithm>

namespace pondrix::format {

char FieldSeparatorFor(std::string_view decimalSeparator) { return decimalSeparator == "," ? ';' : ','; }

void TCsvWriter::Write(std::span<const std::string_view> fields)
{
    bool first = true;
    for (std::string_view field : fields) {
        if (!first) out_.put(separator_);
        first = false;
        WriteField(field);
    }
    out_.put('\n');
}

bool TCsvWriter::NeedsQuotes(std::string_view field, char separator)
{
    return std::any_of(field.begin(), field.end(),
                       [separator](char c) { return c == separator || c == '"' || c == '\n' || c == '\r'; });
}

std::size_t TCsvWriter::RowBytes(std::span<const std::string_view> fields, char separator)
{
    std::size_t bytes = fields.empty() ? 1 : fields.size();  // the separators and the line end
    for (std::string_view field : fields) {
        bytes += field.size();
        if (NeedsQuotes(field, separator))
            bytes += 2 + static_cast<std::size_t>(std::count(field.begin(), field.end(), '"'));
    }
    return bytes;
}

void TCsvWriter::WriteField(std::string_view field)
{
    if (!NeedsQuotes(field, separator_)) {
        out_.write(field.data(), static_cast<std::streamsize>(field.size()));
        return;
    }
    out_.put('"');
    for (char c : field) {
        if (c == '"') out_.put('"');
        out_.put(c);
    }
    out_.put('"');
}

}  // namespace pondrix::format
