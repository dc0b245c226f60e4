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
    std::string row;
    return AppendStepRow(row, step, ',');
}

TSavedListSize::TSavedListSize(std::string& text, std::string_view decimalSeparator)
    : text_(&text), separator_(FieldSeparatorFor(decimalSeparator))
{
    Restart();
}

void TSavedListSize::Restart()
{
    bytes_ = SavedHeaderBytes();
    if (text_) {
        text_->clear();
        AppendHeaderRow(*text_, separator_);
    }
}

std::optional<std::string> TSavedListSize::CountRow()
{
    if (++rows_ > MAX_LIST_STEPS) return TooManySteps();
    return std::nullopt;
}

std::optional<std::string> TSavedListSize::Keep(const PartsStepView& kept)
{
    std::string& text = text_ ? *text_ : row_;
    const std::size_t before = text_ ? text.size() : 0;
    if (!text_) row_.clear();
    const std::size_t row = AppendStepRow(text, kept, separator_);
    // The line end is not part of the row.
    if (row - 1 > MAX_ROW_BYTES) {
        text.resize(before);
        return RowTooLong();
    }
    bytes_ += row;
    return std::nullopt;
}

std::optional<std::string> TSavedListSize::Whole() const
{
    if (bytes_ > MAX_LIST_BYTES) return TooLarge();
    return std::nullopt;
}

namespace {

constexpr std::size_t STEPS_TOLD = 4096;

// Keeps each step, then the trailing ones, until one of them is too much.
std::optional<std::string> KeepAll(TSavedListSize& size, const PartsList& steps, std::span<const PartsStep> trailing,
                                   const TWrittenSteps& progress = {})
{
    if (steps.size() + trailing.size() > MAX_LIST_STEPS) return TooManySteps();
    const auto keep = [&size](const PartsStepView& step) {
        auto fault = size.Keep(step);
        return fault ? fault : size.Whole();
    };
    for (std::size_t index = 0; index < steps.size(); ++index) {
        if (progress && index % STEPS_TOLD == 0) progress(index);
        if (auto fault = keep(steps.View(index))) return fault;
    }
    for (const PartsStep& last : trailing)
        if (auto fault = keep(ViewOf(last))) return fault;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> SavedListFault(const PartsList& steps, std::span<const PartsStep> trailing)
{
    TSavedListSize size;
    return KeepAll(size, steps, trailing);
}

std::optional<std::string> WriteSavedList(std::string& text, const PartsList& steps, std::string_view decimalSeparator,
                                          std::span<const PartsStep> trailing, const TWrittenSteps& progress)
{
    TSavedListSize size(text, decimalSeparator);
    auto fault = KeepAll(size, steps, trailing, progress);
    if (fault) text.clear();
    return fault;
}

}  // namespace pondrix::format
