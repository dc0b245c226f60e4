// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/csv_writer.h"

#include <algorithm>
#include <array>

namespace pondrix::format {

namespace {

// What in a field decides its quoting with either separator.
enum : unsigned char { COMMA = 1, SEMICOLON = 2, QUOTE = 4, LINE_BREAK = 8, TAB = 16 };

constexpr auto MARKS = [] {
    std::array<unsigned char, 256> marks{};
    marks[','] = COMMA;
    marks[';'] = SEMICOLON;
    marks['"'] = QUOTE;
    marks['\n'] = marks['\r'] = LINE_BREAK;
    marks['\t'] = TAB;
    return marks;
}();

void AppendDoublingQuotes(std::string& text, std::string_view part)
{
    for (std::size_t quote; (quote = part.find('"')) != std::string_view::npos; part.remove_prefix(quote + 1))
        text.append(part.substr(0, quote + 1)).push_back('"');
    text.append(part);
}

}  // namespace

char FieldSeparatorFor(std::string_view decimalSeparator) { return decimalSeparator == "," ? ';' : ','; }

void TCsvWriter::Write(std::span<const std::string_view> fields)
{
    row_.clear();
    AppendRow(row_, fields, separator_, quoting_);
    out_.write(row_.data(), static_cast<std::streamsize>(row_.size()));
}

bool TCsvWriter::NeedsQuotes(std::string_view field, char separator, Quoting quoting)
{
    const auto separates = [separator, quoting](char c) {
        return c == separator || (quoting == Quoting::AnySeparator && (c == ',' || c == ';' || c == '\t'));
    };
    return std::any_of(field.begin(), field.end(),
                       [&](char c) { return separates(c) || c == '"' || c == '\n' || c == '\r'; });
}

std::size_t TCsvWriter::RowBytes(std::span<const std::string_view> fields, char separator, Quoting quoting)
{
    std::size_t bytes = fields.empty() ? 1 : fields.size();  // the separators and the line end
    for (std::string_view field : fields) {
        bytes += field.size();
        if (NeedsQuotes(field, separator, quoting))
            bytes += 2 + static_cast<std::size_t>(std::count(field.begin(), field.end(), '"'));
    }
    return bytes;
}

void TCsvWriter::AppendRow(std::string& text, std::span<const std::string_view> fields, char separator, Quoting quoting)
{
    bool first = true;
    for (std::string_view field : fields) {
        if (!first) text.push_back(separator);
        first = false;
        AppendField(text, field, separator, quoting);
    }
    text.push_back('\n');
}

void TCsvWriter::AppendField(std::string& text, std::string_view field, char separator, Quoting quoting)
{
    if (!NeedsQuotes(field, separator, quoting)) {
        text.append(field);
        return;
    }
    text.push_back('"');
    AppendDoublingQuotes(text, field);
    text.push_back('"');
}

// Each field is copied and looked at in one pass into room for the worst case, and moved apart
// for its quotes only where it needs them: the text grows once a row.
TRowBytes TCsvWriter::AppendMeasuredRow(std::string& text, std::span<const TCsvField> fields, char separator,
                                        Quoting quoting)
{
    const unsigned char own = separator == ',' ? COMMA : SEMICOLON;
    const unsigned char other = separator == ',' ? SEMICOLON : COMMA;
    // What quotes a field whichever of the two separators the row is written with.
    const unsigned char everywhere =
        QUOTE | LINE_BREAK | (quoting == Quoting::AnySeparator ? COMMA | SEMICOLON | TAB : 0);
    std::size_t most = fields.empty() ? 1 : fields.size();  // the separators and the line end
    for (const TCsvField& field : fields) most += 2 + 2 * (field.lead.size() + field.text.size());
    const std::size_t start = text.size();
    text.resize(start + most);
    char* out = text.data() + start;
    std::size_t otherQuoting = 0;
    std::size_t ownQuoting = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) *out++ = separator;
        char* const field = out;
        unsigned char seen = 0;
        const auto take = [&out, &seen](std::string_view part) {
            for (const char c : part) {
                *out++ = c;
                seen |= MARKS[static_cast<unsigned char>(c)];
            }
        };
        if (fields[i].plain) {
            out = std::copy(fields[i].text.begin(), fields[i].text.end(), out);
            continue;
        }
        take(fields[i].lead);
        take(fields[i].text);
        const bool always = seen & everywhere;
        if (!always && !(seen & (own | other))) continue;
        const auto length = static_cast<std::size_t>(out - field);
        const auto quotes = static_cast<std::size_t>(seen & QUOTE ? std::count(field, out, '"') : 0);
        if (always || (seen & other)) otherQuoting += 2 + quotes;
        if (!always && !(seen & own)) continue;
        ownQuoting += 2 + quotes;
        // From the end back, each quote doubled, the whole in quotes.
        char* to = field + length + 2 + quotes;
        out = to;
        *--to = '"';
        for (const char* from = field + length; from > field;) {
            const char c = *--from;
            *--to = c;
            if (c == '"') *--to = '"';
        }
        *--to = '"';
    }
    *out++ = '\n';
    const auto written = static_cast<std::size_t>(out - (text.data() + start));
    text.resize(start + written);
    return {written, written - ownQuoting + otherQuoting};
}

}  // namespace pondrix::format
