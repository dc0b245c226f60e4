// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads CSV records one at a time, in memory bounded by the longest allowed row.
#pragma once

#include <array>
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace pondrix::format {

// No row, quoted newlines included, may be longer than this.
inline constexpr std::size_t MAX_ROW_BYTES = std::size_t{1} << 20;

// The message of the InputError thrown when the stream fails; whoever owns the stream's
// source can tell why.
inline constexpr std::string_view UNREADABLE_INPUT = "the input cannot be read";

// Quoting as spreadsheets write it: a field in double quotes may hold separators, line breaks
// and doubled quotes. Lines end in LF, CRLF or CR. A byte-order mark at the start is skipped.
// The separator is "," or ";", whichever the first record uses first ("," if neither).
// Rows count as a spreadsheet shows them: every record is one row, and so is every skipped
// blank line. Faults in the text throw InputError.
class TCsvReader {
public:
    explicit TCsvReader(std::istream& in, std::size_t maxRowBytes = MAX_ROW_BYTES);

    // The next record with at least one non-empty field; false at the end of the input. The
    // strings of fields are reused from record to record.
    bool Next(std::vector<std::string>& fields);
    // The row of the record last returned.
    long Row() const { return row_; }
    // Whether the last record read, skipped ones included, ended at the end of the input
    // without a line end: the input may be cut short, or still being written.
    bool LastRecordUnended() const { return lastRecordUnended_; }
    char Separator() const { return separator_; }
    // How many bytes of the input have been read into records so far, a byte-order mark
    // included: where the next record starts.
    std::size_t Offset() const { return consumed_ + position_; }

private:
    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted };

    bool ReadRecord(std::vector<std::string>& fields);
    // Whether a byte is left to read, reading the next chunk where none is.
    bool More() { return position_ < end_ || Refill(); }
    bool Refill();
    // Counts bytes of the row; a fault once it is longer than the limit.
    void CountRowBytes(std::size_t count, std::size_t bytes)
    {
        rowBytes_ += bytes;
        if (rowBytes_ > maxRowBytes_) FailRowTooLong(count);
    }
    [[noreturn]] void FailRowTooLong(std::size_t count) const;
    // A fault in the field after the count of those ended.
    [[noreturn]] void Fail(std::size_t count, const std::string& message) const;
    bool IsSeparator(char c);
    void SetStops();

    std::istream& in_;
    std::size_t maxRowBytes_;
    std::vector<char> buffer_;
    std::size_t position_ = 0;
    std::size_t end_ = 0;
    std::size_t consumed_ = 0;  // the bytes of the blocks before the one in the buffer
    bool started_ = false;
    bool ended_ = false;
    char separator_ = 0;
    long row_ = 0;
    std::size_t rowBytes_ = 0;
    bool lastRecordUnended_ = false;
    // The bytes that end a run of plain bytes outside quotes, by value.
    std::array<bool, 256> stops_{};
};

}  // namespace pondrix::format
