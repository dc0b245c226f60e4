// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/csv_reader.h"

#include "core/utf8_text.h"
#include "format/input_error.h"

#include <algorithm>
#include <string_view>

namespace pondrix::format {

namespace {

// Splits a byte stream into CSV records with a state machine that takes one byte at a time. Next
// repeats ReadRecord until a record has a non-empty field; ReadRecord looks at bytes through Peek,
// which refills a fixed buffer, and EndField checks each finished field before adding it to the
// caller's vector. Separator, row count and buffer position carry over between calls, so a reader
// stays with one stream from its start.
constexpr std::size_t CHUNK_BYTES = 64 * 1024;
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// Inside quotes a run of plain bytes ends at a quote or NUL, and at a byte beyond ASCII, whose
// field is checked for UTF-8.
constexpr auto QUOTED_STOPS = [] {
    std::array<bool, 256> stops{};
    stops['"'] = stops['\0'] = true;
    for (std::size_t byte = 0x80; byte < stops.size(); ++byte) stops[byte] = true;
    return stops;
}();

}  // namespace

TCsvReader::TCsvReader(std::istream& in, std::size_t maxRowBytes)
    : in_(in), maxRowBytes_(maxRowBytes), buffer_(CHUNK_BYTES)
{
    SetStops();
}

// Outside quotes a run also ends at a line end and at the separator, or at either kind while
// the separator is open.
void TCsvReader::SetStops()
{
    stops_ = QUOTED_STOPS;
    stops_['\n'] = stops_['\r'] = true;
    if (separator_ == 0)
        stops_[','] = stops_[';'] = true;
    else
        stops_[static_cast<unsigned char>(separator_)] = true;
}

bool TCsvReader::Next(std::vector<std::string>& fields)
{
    while (ReadRecord(fields)) {
        if (std::none_of(fields.begin(), fields.end(), [](const std::string& f) { return !f.empty(); })) continue;
        // A blank row before the first record leaves the separator open.
        if (separator_ == 0) {
            separator_ = ',';
            SetStops();
        }
        return true;
    }
    return false;
}

bool TCsvReader::Refill()
{
    if (ended_) return false;
    consumed_ += end_;
    in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    end_ = static_cast<std::size_t>(in_.gcount());
    position_ = 0;
    if (in_.bad()) throw InputError(row_ + 1, 0, "", std::string(UNREADABLE_INPUT));
    if (!started_) {
        started_ = true;
        if (std::string_view(buffer_.data(), end_).starts_with(BYTE_ORDER_MARK)) position_ = BYTE_ORDER_MARK.size();
    }
    // A stream that has reported its end reads nothing more.
    ended_ = position_ == end_ && in_.eof();
    return position_ < end_;
}

bool TCsvReader::IsSeparator(char c)
{
    if (separator_ == 0 && (c == ',' || c == ';')) {
        separator_ = c;
        SetStops();
    }
    return c == separator_;
}

void TCsvReader::Fail(std::size_t count, const std::string& message) const
{
    throw InputError(row_ + 1, static_cast<int>(count) + 1, "", message);
}

// The line end is not part of the row, so the limit is the same whichever ends it.
void TCsvReader::FailRowTooLong(std::size_t count) const
{
    Fail(count, "the row is longer than " + std::to_string(maxRowBytes_) + " bytes");
}

// Runs of plain bytes are taken whole; each other byte is looked at on its own.
bool TCsvReader::ReadRecord(std::vector<std::string>& fields)
{
    std::size_t count = 0;  // fields ended; the one being read is fields[count]
    bool beyondAscii = false;
    const auto startField = [&] {
        if (fields.size() <= count)
            fields.emplace_back();
        else
            fields[count].clear();
        beyondAscii = false;
    };
    const auto endField = [&] {
        if (beyondAscii && !IsUtf8(fields[count])) Fail(count, "not UTF-8 text");
        ++count;
    };
    startField();
    rowBytes_ = 0;
    State state = State::FieldStart;
    for (;;) {
        if (!More()) {
            if (state == State::Quoted) Fail(count, "a quoted field is not closed at the end of the input");
            if (rowBytes_ == 0) {
                fields.clear();
                return false;
            }
            endField();
            fields.resize(count);
            ++row_;
            lastRecordUnended_ = true;
            return true;
        }
        if (state != State::QuoteInQuoted && (state != State::FieldStart || buffer_[position_] != '"')) {
            const std::array<bool, 256>& stops = state == State::Quoted ? QUOTED_STOPS : stops_;
            const char* const begin = buffer_.data() + position_;
            const char* const end = buffer_.data() + end_;
            const char* at = begin;
            while (at < end && !stops[static_cast<unsigned char>(*at)]) ++at;
            const auto run = static_cast<std::size_t>(at - begin);
            if (run > 0) {
                fields[count].append(begin, run);
                position_ += run;
                CountRowBytes(count, run);
                if (state == State::FieldStart) state = State::Unquoted;
                if (at == end) continue;
            }
            // The separator after a plain field, the commonest byte looked at.
            if (*at == separator_ && separator_ != 0 && state != State::Quoted) {
                ++position_;
                CountRowBytes(count, 1);
                endField();
                startField();
                state = State::FieldStart;
                continue;
            }
        }

        const char c = buffer_[position_++];
        if (c == '\0') Fail(count, "a NUL byte: this is not a text file");
        beyondAscii = beyondAscii || static_cast<unsigned char>(c) >= 0x80;
        const bool endsRecord = (c == '\n' || c == '\r') && state != State::Quoted;
        if (!endsRecord) CountRowBytes(count, 1);

        switch (state) {
        case State::Quoted:
            if (c == '"')
                state = State::QuoteInQuoted;
            else
                fields[count].push_back(c);
            continue;
        case State::QuoteInQuoted:
            if (c == '"') {
                fields[count].push_back(c);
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
            if (c == '"') Fail(count, "a quote inside a field that does not start with one");
            break;
        }

        // Outside quotes: the field, and perhaps the record, may end here.
        if (IsSeparator(c)) {
            endField();
            startField();
            state = State::FieldStart;
            continue;
        }
        if (endsRecord) {
            if (c == '\r' && More() && buffer_[position_] == '\n') ++position_;
            endField();
            fields.resize(count);
            ++row_;
            return true;
        }
        if (state == State::QuoteInQuoted) Fail(count, "text after the closing quote of a field");
        fields[count].push_back(c);
        state = State::Unquoted;
    }
}

}  // namespace pondrix::format
