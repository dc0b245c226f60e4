// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a parts list, read, checked, run and written by RunBatch, with the first byte
// choosing the options, the units the list starts in among them. Whatever the list, the run ends with exit status 0, 1
// or 2; with 2, nothing on standard output and one visible line on standard error; otherwise well-formed UTF-8 CSV rows
// with the five columns, rising row numbers, known steps, totals of the documented shape, and exit status 1 exactly
// when some row holds an error. A list that reads, written as Save writes it, reads back to the same steps and writes
// the same bytes. Only in inches may a weight overflow the single range and show as an infinity.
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

constexpr std::array<std::string_view, 7> STEPS{"material", "density", "object", "aperture", "undo", "reset", "units"};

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

void CheckOutput(const std::string& out, const std::string& err, int exitCode, const std::string& separator,
                 bool startsInInches)
{
    Check(err.empty());
    Check(IsUtf8(out));
    const std::string header = separator == "," ? "row;step;volume;weight;error\n" : "row,step,volume,weight,error\n";
    Check(out.starts_with(header));
    std::istringstream rows(out.substr(header.size()));
    TCsvReader reader(rows);
    std::vector<std::string> fields;
    long lastRow = 1;
    bool anyError = false;
    bool inInches = startsInInches;
    while (reader.Next(fields)) {
        Check(fields.size() == 5);
        const long row = std::stol(fields[0]);
        Check(std::to_string(row) == fields[0] && row > lastRow);
        lastRow = row;
        Check(std::find(STEPS.begin(), STEPS.end(), fields[1]) != STEPS.end());
        inInches = inInches || fields[1] == "units";
        Check(fields[2].empty() == fields[3].empty());
        if (!fields[2].empty())
            Check(IsTotal(fields[2], separator) &&
                  (IsTotal(fields[3], separator) || (inInches && IsInfinity(fields[3]))));
        anyError = anyError || !fields[4].empty();
    }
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
