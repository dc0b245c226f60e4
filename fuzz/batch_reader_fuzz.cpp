// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a parts list, read, checked, run and written by RunBatch, with the first byte
// choosing the options, the units the list starts in among them. Whatever the list, the run ends with exit status 0, 1
// or 2; with 2, nothing on standard output and one visible line on standard error; otherwise well-formed UTF-8 CSV rows
// with the seven columns, rising row numbers, known steps, totals and costs of the documented shape, exit status 1
// exactly when some step's row holds an error, and at the end the two rows of one piece and of all pieces. A list that
// reads, written as Save writes it, reads back to the same steps and writes the same bytes. Only in inches may a weight
// overflow the single range and show as an infinity.
#include "batch/batch_job.h"
#include "core/utf8_text.h"
#include "format/csv_reader.h"
#include "format/input_error.h"
#include "format/parts_list_file.h"
#include "total_text_shape.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace pondrix;
using namespace pondrix::batch;
using namespace pondrix::format;

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

constexpr std::array<std::string_view, 12> STEPS{"material", "density", "object", "aperture", "undo", "reset",
                                                 "units",    "model",   "pieces", "price",    "part", "note"};
constexpr std::string_view CUT_OUT = "More is cut out than added.";

// A total as the window shows it, with its decimal separator put back to a point.
bool IsTotal(std::string text, const std::string& separator)
{
    if (const auto at = text.find(separator); at != std::string::npos)
        text.replace(at, separator.size(), ".");
    return HasTotalTextShape(text);
}

void CheckRejection(const std::string& out, const std::string& err)
{
    Check(out.empty());
    Check(!err.empty() && err.back() == '\n' && err.find('\n') == err.size() - 1);
    Check(IsUtf8(err));
    Check(VisibleText(err.substr(0, err.size() - 1)) == err.substr(0, err.size() - 1));
}

bool IsInfinity(const std::string& text) { return text == "INF" || text == "-INF"; }

bool AllDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A cost: whole units and two decimals, "243.72", with the run's separator.
bool IsCost(std::string text, const std::string& separator)
{
    if (text.starts_with('-'))
        text.erase(0, 1);
    const auto at = text.find(separator);
    return at != std::string::npos && AllDigits(std::string_view(text).substr(0, at)) &&
           text.size() - at - separator.size() == 2 && AllDigits(std::string_view(text).substr(at + separator.size()));
}

// The volume and weight of a row: both empty, or both totals (a weight in inches may overflow).
void CheckTotals(const std::vector<std::string>& fields, const std::string& separator, bool inInches)
{
    Check(fields[2].empty() == fields[3].empty());
    if (!fields[2].empty())
        Check(IsTotal(fields[2], separator) && (IsTotal(fields[3], separator) || (inInches && IsInfinity(fields[3]))));
}

// The two rows that end the run: "per piece", then "N pieces" ("1 piece"), each with the cost
// where a price is given.
void CheckPieceRows(const std::vector<std::vector<std::string>>& rows, const std::string& separator, bool inInches)
{
    Check(rows.size() == 2 && rows[0][1] == "per piece");
    const std::string& all = rows[1][1];
    const auto space = all.find(' ');
    Check(space != std::string::npos && AllDigits(std::string_view(all).substr(0, space)));
    const long pieces = std::stol(all.substr(0, space));
    Check(pieces >= 1 && pieces <= 1'000'000 && all.substr(space) == (pieces == 1 ? " piece" : " pieces"));
    for (const auto& row : rows) {
        CheckTotals(row, separator, inInches);
        Check(row[4].empty() || row[4] == CUT_OUT);
        Check(row[5].empty() || IsCost(row[5], separator) || inInches);
    }
    Check(rows[0][4] == rows[1][4] && rows[0][5].empty() == rows[1][5].empty());
}

void CheckOutput(const std::string& out, const std::string& err, int exitCode, const std::string& separator,
                 bool startsInInches)
{
    Check(err.empty());
    Check(IsUtf8(out));
    const std::string header = separator == "," ? "row;step;volume;weight;error;cost;currency\n"
                                                : "row,step,volume,weight,error,cost,currency\n";
    Check(out.starts_with(header));
    std::istringstream rows(out.substr(header.size()));
    TCsvReader reader(rows);
    std::vector<std::string> fields;
    std::vector<std::vector<std::string>> pieceRows;
    long lastRow = 1;
    bool anyError = false;
    bool inInches = startsInInches;
    while (reader.Next(fields)) {
        Check(fields.size() == 7);
        if (fields[0].empty()) {
            pieceRows.push_back(fields);
            continue;
        }
        Check(pieceRows.empty());
        Check(AllDigits(fields[0]));
        const long row = std::stol(fields[0]);
        Check(std::to_string(row) == fields[0] && row > lastRow);
        lastRow = row;
        Check(std::find(STEPS.begin(), STEPS.end(), fields[1]) != STEPS.end());
        inInches = inInches || fields[1] == "units";
        CheckTotals(fields, separator, inInches);
        Check(fields[5].empty() && fields[6].empty());
        anyError = anyError || !fields[4].empty();
    }
    CheckPieceRows(pieceRows, separator, inInches);
    Check(exitCode == (anyError ? EXIT_STEP_FAILED : EXIT_ALL_RAN));
}

// Save, Open and Save again: the texts come back as they were, formulas guarded or not.
void CheckRoundTrip(const std::string& list, const std::string& separator)
{
    std::istringstream in(list);
    TReadPartsList read;
    try {
        read = ReadPartsList(in);
    } catch (const InputError&) {
        return;
    }
    PartsList steps;
    for (const TListedStep& listed : read.steps)
        steps.push_back(listed.step);
    std::ostringstream saved;
    WritePartsList(saved, steps, separator);
    std::istringstream again(saved.str());
    const TReadPartsList reopened = ReadPartsList(again);
    Check(!reopened.lastRowUnended && reopened.steps.size() == steps.size());
    PartsList stepsAgain;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Check(reopened.steps[i].step == steps[i]);
        stepsAgain.push_back(reopened.steps[i].step);
    }
    std::ostringstream savedAgain;
    WritePartsList(savedAgain, stepsAgain, separator);
    Check(savedAgain.str() == saved.str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    TBatchOptions options;
    options.decimalSeparator = (data[0] & 1) != 0 ? "," : ".";
    options.names = (data[0] & 2) != 0 ? NameCheck::AsTyped : NameCheck::BoxItems;
    options.units = (data[0] & 4) != 0 ? Units::Inches : Units::Millimetres;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    std::stringstream spool;
    std::ostringstream out, err;
    const int exitCode = RunBatch({in, "list.csv", spool, "spool", out, err}, options);
    Check(exitCode == EXIT_ALL_RAN || exitCode == EXIT_STEP_FAILED || exitCode == EXIT_BAD_INPUT);
    if (exitCode == EXIT_BAD_INPUT)
        CheckRejection(out.str(), err.str());
    else
        CheckOutput(out.str(), err.str(), exitCode, options.decimalSeparator, options.units == Units::Inches);
    CheckRoundTrip(std::string(reinterpret_cast<const char*>(data) + 1, size - 1), options.decimalSeparator);
    return 0;
}
