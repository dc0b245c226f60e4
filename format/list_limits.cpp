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

std::size_t SavedHeaderBytes(ListColumns columns) { return LargerWritten(HeaderFields(columns)); }

std::size_t SavedRowBytes(const PartsStep& step, ListColumns columns)
{
    if (step.kind == StepKind::Model) columns = ListColumns::WithModels;
    const std::vector<std::string> fields = StepFields(step, columns);
    const std::vector<std::string_view> views(fields.begin(), fields.end());
    return LargerWritten(views);
}

namespace {

// What the model's columns add to a row of empty model fields: a separator each.
std::size_t ModelFieldBytes()
{
    return ColumnsOf(ListColumns::WithModels).size() - ColumnsOf(ListColumns::Plain).size();
}

}  // namespace

void TSavedListSize::Restart()
{
    bytes_ = SavedHeaderBytes();
    plainRows_ = 0;
    longestPlainRow_ = 0;
    models_ = false;
}

std::optional<std::string> TSavedListSize::CountRow()
{
    if (++rows_ > MAX_LIST_STEPS) return TooManySteps();
    return std::nullopt;
}

std::optional<std::string> TSavedListSize::Keep(const PartsStep& kept)
{
    const bool model = kept.kind == StepKind::Model;
    const std::size_t row = SavedRowBytes(kept);
    // The line end is not part of the row. Once the list has a model step, each plain row
    // takes the model's empty fields too.
    const std::size_t widest = model ? row : row + (models_ ? ModelFieldBytes() : 0);
    if (widest - 1 > MAX_ROW_BYTES || (model && longestPlainRow_ + ModelFieldBytes() - 1 > MAX_ROW_BYTES))
        return RowTooLong();
    bytes_ += row;
    if (!model) {
        ++plainRows_;
        longestPlainRow_ = std::max(longestPlainRow_, row);
    }
    if (model && !models_) {
        models_ = true;
        bytes_ += SavedHeaderBytes(ListColumns::WithModels) - SavedHeaderBytes(ListColumns::Plain);
    }
    return std::nullopt;
}

std::optional<std::string> TSavedListSize::Whole() const
{
    const std::size_t bytes = bytes_ + (models_ ? plainRows_ * ModelFieldBytes() : 0);
    if (bytes > MAX_LIST_BYTES) return TooLarge();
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
