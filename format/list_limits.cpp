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
    // The division drops any remainder, so the message names whole megabytes of 1,000,000 bytes.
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
    std::string row;
    return AppendStepRow(row, step, ',', columns);
}

namespace {

// What the model's columns add to a row of empty model fields: a separator each.
constexpr std::size_t MODEL_FIELD_BYTES = COLUMN_COUNT - PLAIN_COLUMN_COUNT;

// The text's rows from the one that starts there to its end, each with the model's empty
// fields after its quantity: after the separator that ends the quantity, the eighth of the
// row outside quotes.
std::string WidenedRows(std::string_view rows, char separator)
{
    constexpr std::size_t QUANTITY_ENDS = static_cast<std::size_t>(Column::Quantity) + 1;
    std::string widened;
    widened.reserve(rows.size() + rows.size() / 8);
    bool quoted = false;
    std::size_t separators = 0;
    for (const char c : rows) {
        widened.push_back(c);
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == separator && ++separators == QUANTITY_ENDS) {
            widened.append(MODEL_FIELD_BYTES, separator);
        } else if (!quoted && c == '\n') {
            separators = 0;
        }
    }
    return widened;
}

}  // namespace

TSavedListSize::TSavedListSize(std::string& text, std::string_view decimalSeparator, ListColumns columns)
    : text_(&text), separator_(FieldSeparatorFor(decimalSeparator)), started_(columns)
{
    Restart();
}

void TSavedListSize::Restart()
{
    columns_ = started_;
    bytes_ = SavedHeaderBytes(columns_);
    plainRows_ = 0;
    longestPlainRow_ = 0;
    if (text_) {
        text_->clear();
        AppendHeaderRow(*text_, separator_, columns_);
    }
}

std::optional<std::string> TSavedListSize::CountRow()
{
    if (++rows_ > MAX_LIST_STEPS) return TooManySteps();
    return std::nullopt;
}

std::optional<std::string> TSavedListSize::Keep(const PartsStepView& kept)
{
    const bool widens = kept.kind == StepKind::Model && columns_ == ListColumns::Plain;
    // The line end is not part of a row.
    if (widens && plainRows_ > 0 && longestPlainRow_ + MODEL_FIELD_BYTES - 1 > MAX_ROW_BYTES) return RowTooLong();
    std::string& text = text_ ? *text_ : row_;
    const std::size_t before = text_ ? text.size() : 0;
    if (!text_) row_.clear();
    const std::size_t row = AppendStepRow(text, kept, separator_, columns_);
    if (row - 1 > MAX_ROW_BYTES) {
        text.resize(before);
        return RowTooLong();
    }
    bytes_ += row;
    if (widens) {
        Widen(before);
    } else if (columns_ == ListColumns::Plain) {
        ++plainRows_;
        longestPlainRow_ = std::max(longestPlainRow_, row);
    }
    return std::nullopt;
}

void TSavedListSize::Widen(std::size_t modelRow)
{
    bytes_ += SavedHeaderBytes(ListColumns::WithModels) - SavedHeaderBytes(ListColumns::Plain) +
              plainRows_ * MODEL_FIELD_BYTES;
    columns_ = ListColumns::WithModels;
    plainRows_ = 0;
    longestPlainRow_ = 0;
    if (!text_) return;
    // The header has no quotes: it ends at the first line end.
    const std::string_view text = *text_;
    const std::size_t rows = text.find('\n') + 1;
    std::string widened;
    widened.reserve(text_->capacity());
    AppendHeaderRow(widened, separator_, columns_);
    widened += WidenedRows(text.substr(rows, modelRow - rows), separator_);
    widened += text.substr(modelRow);
    *text_ = std::move(widened);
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
    // The columns are known before the first row: no row is written twice.
    TSavedListSize size(text, decimalSeparator, ColumnsFor(steps, trailing));
    auto fault = KeepAll(size, steps, trailing, progress);
    if (fault) text.clear();
    return fault;
}

}  // namespace pondrix::format
