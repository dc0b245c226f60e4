// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/list_limits.h"

#include "format/csv_reader.h"
#include "format/csv_writer.h"
#include "format/parts_list_file.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace pondrix::format {

namespace {

// The larger of the bytes the row takes with either separator.
std::size_t LargerWritten(std::span<const std::string_view> fields)
{
    return std::max(TCsvWriter::RowBytes(fields, ','), TCsvWriter::RowBytes(fields, ';'));
}

std::string TooManySteps() { return "it has more than " + std::to_string(MAX_LIST_STEPS) + " steps"; }

std::string TooLarge()
{
    return "saved with its results it would be larger than " + std::to_string(MAX_LIST_BYTES / 1'000'000) + " MB";
}

std::string RowTooLong()
{
    return "saved with its results the row would be longer than " + std::to_string(MAX_ROW_BYTES) + " bytes";
}

}  // namespace

std::size_t SavedHeaderBytes() { return LargerWritten(HeaderFields()); }

std::size_t SavedRowBytes(const PartsStep& step)
{
    std::string quantity;
    return LargerWritten(StepFields(step, quantity));
}

std::optional<std::string> TSavedListSize::CountRow()
{
    if (++rows_ > MAX_LIST_STEPS)
        return TooManySteps();
    return std::nullopt;
}

std::optional<std::string> TSavedListSize::Keep(const PartsStep& kept)
{
    const std::size_t row = SavedRowBytes(kept);
    // The line end is not part of the row.
    if (row - 1 > MAX_ROW_BYTES)
        return RowTooLong();
    bytes_ += row;
    return std::nullopt;
}

std::optional<std::string> TSavedListSize::Whole() const
{
    if (bytes_ > MAX_LIST_BYTES)
        return TooLarge();
    return std::nullopt;
}

std::optional<std::string> SavedListFault(const PartsList& steps)
{
    if (steps.size() > MAX_LIST_STEPS)
        return TooManySteps();
    TSavedListSize size;
    for (const PartsStep& step : steps) {
        if (auto fault = size.Keep(step))
            return fault;
        if (auto fault = size.Whole())
            return fault;
    }
    return std::nullopt;
}

}  // namespace pondrix::format
