// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/list_limits.h"

#include "format/csv_reader.h"
#include "format/csv_writer.h"
#include "format/parts_list_file.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace pondrix::format {

namespace {

// The larger of the bytes the row takes with either separator.
std::size_t LargerWritten(std::span<const std::string_view> fields)
{
    return std::max(TCsvWriter::RowBytes(fields, ',', Quoting::AnySeparator),
                    TCsvWriter::RowBytes(fields, ';', Quoting::AnySeparator));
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
    const std::array<std::string, COLUMN_COUNT> fields = StepFields(step);
    const std::array<std::string_view, COLUMN_COUNT> views{fields[0], fields[1], fields[2], fields[3],
                                                           fields[4], fields[5], fields[6], fields[7],
                                                           fields[8], fields[9], fields[10]};
    return LargerWritten(views);
}

std::optional<std::string> TSavedListSize::CountRow()
{
    if (++rows_ > MAX_LIST_STEPS) return TooManySteps();
    return std::nullopt;
}

std::optional<std::string> TSavedListSize::Keep(const PartsStep& kept)
{
    const std::size_t row = SavedRowBytes(kept);
    // The line end is not part of the row.
    if (row - 1 > MAX_ROW_BYTES) return RowTooLong();
    bytes_ += row;
    return std::nullopt;
}

std::optional<std::string> TSavedListSize::Whole() const
{
    if (bytes_ > MAX_LIST_BYTES) return TooLarge();
    return std::nullopt;
}

std::optional<std::string> SavedListFault(const PartsList& steps, std::span<const PartsStep> trailing)
{
    if (steps.size() + trailing.size() > MAX_LIST_STEPS) return TooManySteps();
    TSavedListSize size;
    const auto keep = [&size](const PartsStep& step) {
        auto fault = size.Keep(step);
        return fault ? fault : size.Whole();
    };
    for (const PartsStep& step : steps)
        if (auto fault = keep(step)) return fault;
    for (const PartsStep& step : trailing)
        if (auto fault = keep(step)) return fault;
    return std::nullopt;
}

}  // namespace pondrix::format
