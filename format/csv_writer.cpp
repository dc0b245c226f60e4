// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/csv_writer.h"

#include <algorithm>
#include <array>

namespace pondrix::format {

namespace {

// Room taken in the text at a time, so that most rows take room once.
constexpr std::size_t ROW_ROOM = 256;

void AppendDoublingQuotes(std::string& text, std::string_view part)
{
    for (std::size_t quote; (quote = part.find('"')) != std::string_view::npos; part.remove_prefix(quote + 1))
        text.append(part.substr(0, quote + 1)).push_back('"');
    text.append(part);
}

}  // namespace

// Picks a separator and writes rows as CSV, or measures them without writing. Write and RowBytes
// both ask NeedsQuotes, so the measured size holds only while WriteField adds the same quotes that
// RowBytes counts.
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

TSpreadsheetRow::TSpreadsheetRow(std::string& text, char separator)
    : text_(text), start_(text.size()), out_(text.data() + text.size()), end_(out_), separator_(separator)
{}

// The text is made longer than the row, to be cut back to it at the end: a few fields take room
// for all.
void TSpreadsheetRow::Grow(std::size_t bytes)
{
    const auto used = static_cast<std::size_t>(out_ - text_.data());
    text_.resize(used + std::max(bytes, ROW_ROOM));
    out_ = text_.data() + used;
    end_ = text_.data() + text_.size();
}

// The field copied there in double quotes, each of its quotes doubled: it is moved apart from
// its end back, into the room after it. Gives the end of the quoted field.
char* TSpreadsheetRow::PutInQuotes(char* field, char* end)
{
    char* const quotedEnd = end + 2 + std::count(field, end, '"');
    char* to = quotedEnd;
    *--to = '"';
    for (const char* from = end; from > field;) {
        const char c = *--from;
        *--to = c;
        if (c == '"') *--to = '"';
    }
    *--to = '"';
    return quotedEnd;
}

// Each field is written with a separator after it: the last one becomes the line end.
std::size_t TSpreadsheetRow::End()
{
    if (out_ == text_.data() + start_) {  // a row of no field
        Room(1);
        *out_++ = separator_;
    }
    out_[-1] = '\n';
    const auto end = static_cast<std::size_t>(out_ - text_.data());
    text_.resize(end);
    return end - start_;
}

}  // namespace pondrix::format
