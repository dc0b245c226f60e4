// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/csv_writer.h"

namespace pondrix::format {

char FieldSeparatorFor(std::string_view decimalSeparator) { return decimalSeparator == "," ? ';' : ','; }

void TCsvWriter::Write(std::span<const std::string_view> fields)
{
    bool first = true;
    for (std::string_view field : fields) {
        if (!first)
            out_.put(separator_);
        first = false;
        WriteField(field);
    }
    out_.put('\n');
}

void TCsvWriter::WriteField(std::string_view field)
{
    const char special[] = {separator_, '"', '\n', '\r'};
    if (field.find_first_of(std::string_view(special, sizeof special)) == std::string_view::npos) {
        out_.write(field.data(), static_cast<std::streamsize>(field.size()));
        return;
    }
    out_.put('"');
    for (char c : field) {
        if (c == '"')
            out_.put('"');
        out_.put(c);
    }
    out_.put('"');
}

}  // namespace pondrix::format
