// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/csv_reader.h"

#include "core/utf8_text.h"
#include "format/input_error.h"

#include <algorithm>
#include <string_view>

namespace pondrix::format {

namespace {

constexpr std::size_t CHUNK_BYTES = 64 * 1024;
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

}  // namespace

TCsvReader::TCsvReader(std::istream& in, std::size_t maxRowBytes)
    : in_(in), maxRowBytes_(maxRowBytes), buffer_(CHUNK_BYTES)
{}

bool TCsvReader::Next(std::vector<std::string>& fields)
{
    while (ReadRecord(fields)) {
        if (std::none_of(fields.begin(), fields.end(), [](const std::string& f) { return !f.empty(); })) continue;
        // A blank row before the first record leaves the separator open.
        if (separator_ == 0) separator_ = ',';
        return true;
    }
    return false;
}

int TCsvReader::Peek()
{
    if (position_ == end_) {
        in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        end_ = static_cast<std::size_t>(in_.gcount());
        position_ = 0;
        if (in_.bad()) throw InputError(row_ + 1, 0, "", std::string(UNREADABLE_INPUT));
        if (!started_) {
            started_ = true;
            if (std::string_view(buffer_.data(), end_).starts_with(BYTE_ORDER_MARK)) position_ = BYTE_ORDER_MARK.size();
        }
        if (position_ == end_) return std::char_traits<char>::eof();
    }
    return static_cast<unsigned char>(buffer_[position_]);
}

bool TCsvReader::IsSeparator(char c)
{
    if (separator_ == 0 && (c == ',' || c == ';')) separator_ = c;
    return c == separator_;
}

void TCsvReader::EndField(std::vector<std::string>& fields)
{
    if (!IsUtf8(field_)) Fail(fields, "not UTF-8 text");
    fields.push_back(field_);
    field_.clear();
}

void TCsvReader::Fail(const std::vector<std::string>& fields, const std::string& message) const
{
    throw InputError(row_ + 1, static_cast<int>(fields.size()) + 1, "", message);
}

bool TCsvReader::ReadRecord(std::vector<std::string>& fields)
{
    fields.clear();
    field_.clear();
    rowBytes_ = 0;
    State state = State::FieldStart;
    for (;;) {
        const int next = Peek();
        if (next == std::char_traits<char>::eof()) {
            if (state == State::Quoted) Fail(fields, "a quoted field is not closed at the end of the input");
            if (rowBytes_ == 0) return false;
            EndField(fields);
            ++row_;
            lastRecordUnended_ = true;
            return true;
        }
        const char c = static_cast<char>(next);
        ++position_;
        if (c == '\0') Fail(fields, "a NUL byte: this is not a text file");
        // The line end is not part of the row, so the limit is the same whichever ends it.
        const bool endsRecord = (c == '\n' || c == '\r') && state != State::Quoted;
        if (!endsRecord && ++rowBytes_ > maxRowBytes_)
            Fail(fields, "the row is longer than " + std::to_string(maxRowBytes_) + " bytes");

        switch (state) {
        case State::Quoted:
            if (c == '"')
                state = State::QuoteInQuoted;
            else
                field_.push_back(c);
            continue;
        case State::QuoteInQuoted:
            if (c == '"') {
                field_.push_back(c);
                state = State::Quoted;
                continue;
            }
            break;
        case State::FieldStart:
            if (c == '"') {
                state = State::Quoted;
                continue;
            }
            break;
        case State::Unquoted:
            if (c == '"') Fail(fields, "a quote inside a field that does not start with one");
            break;
        }

        // Outside quotes: the field, and perhaps the record, may end here.
        if (IsSeparator(c)) {
            EndField(fields);
            state = State::FieldStart;
            continue;
        }
        if (endsRecord) {
            if (c == '\r' && Peek() == '\n') ++position_;
            EndField(fields);
            ++row_;
            return true;
        }
        if (state == State::QuoteInQuoted) Fail(fields, "text after the closing quote of a field");
        field_.push_back(c);
        state = State::Unquoted;
    }
}

}  // namespace pondrix::format
