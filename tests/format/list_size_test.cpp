// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The size of a list as the window saves it, which the limits of Open and Save are measured on.
#include "format/csv_writer.h"
#include "format/list_limits.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace pondrix::format {
namespace {

struct TRowCase {
    const char* name;
    std::vector<std::string_view> fields;
};

// The writer's own count matches what it writes, quoting and doubled quotes included.
class RowBytes : public ::testing::TestWithParam<TRowCase> {};

TEST_P(RowBytes, CountsWhatWriteWrites)
{
    for (const char separator : {',', ';'}) {
        std::ostringstream out;
        TCsvWriter(out, separator).Write(GetParam().fields);
        EXPECT_EQ(TCsvWriter::RowBytes(GetParam().fields, separator), out.str().size()) << separator;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, RowBytes,
                         ::testing::Values(TRowCase{"Plain", {"object", "", "Cylinder", "10", "20"}},
                                           TRowCase{"Commas", {"2,5", "a,b,c"}}, TRowCase{"Semicolons", {"2;5", ";"}},
                                           TRowCase{"Quotes", {"say \"x\"", "\"\""}},
                                           TRowCase{"LineBreaks", {"a\nb", "c\r\nd", "\r"}},
                                           TRowCase{"OneEmptyField", {""}}, TRowCase{"NoField", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

PartsStep Object(std::string type, std::string a)
{
    PartsStep step = PlainStep(StepKind::Object);
    step.solid = {std::move(type), std::move(a), "20", "", 12};
    step.volume = "0.0002000000";
    step.weight = "1.5748000000";
    return step;
}

// "object,,,abc,7,20,,12,2E-4,15748E-4,\n" is 37 bytes: the results are written as numbers any
// spreadsheet reads. A field holding "," or ";" is quoted whichever separates the fields, so
// that a spreadsheet that splits at both splits no field: "a;b" and "2,5" take two bytes more
// each, with either separator.
TEST(SavedRowBytes, FieldsWithEitherSeparatorAreQuoted)
{
    EXPECT_EQ(SavedRowBytes(Object("abc", "7")), 37u);
    EXPECT_EQ(SavedRowBytes(Object("a;b", "2,5")), 43u);
    EXPECT_EQ(SavedRowBytes(Object("a;b;c", "2,5")), 45u);
    EXPECT_EQ(SavedRowBytes(Object("abc", "2,5")), 41u);
    EXPECT_EQ(SavedRowBytes(PlainStep(StepKind::Undo)), 15u);  // "undo,,,,,,,,,,\n"
    // "step,material,density,type,a,b,c,quantity,volume,weight,error\n"
    EXPECT_EQ(SavedHeaderBytes(), 62u);
}

// "object,,,\"a;b\",25,20,,12,2E-4,15748E-4,\n" is 40 bytes: a field holding either separator is
// quoted whichever the list is written with, so the row takes as many with ";".
TEST(SavedRowBytes, QuotedAlikeWithEitherSeparator)
{
    EXPECT_EQ(SavedRowBytes(Object("a;b", "25")), 40u);
    // Two bytes more than "a;b", its quote doubled.
    EXPECT_EQ(SavedRowBytes(Object("a\"b;c", "25")), 40u + 2 + 1);
}

TEST(SavedListSize, StepsUpToTheLimit)
{
    TSavedListSize size;
    for (std::size_t row = 0; row < MAX_LIST_STEPS; ++row)
        ASSERT_EQ(size.CountRow(), std::nullopt) << row;
    EXPECT_EQ(size.CountRow(), "it has more than 250000 steps");
}

// A row of 1048576 bytes, its line end not counted, is the longest kept.
TEST(SavedListSize, RowsUpToTheLimit)
{
    // "object,,,Cylinder," + a + ",20,,12,2E-4,15748E-4," is 40 bytes and a.
    TSavedListSize size;
    EXPECT_EQ(size.Keep(Object("Cylinder", std::string(1048576 - 40, '7'))), std::nullopt);
    EXPECT_EQ(size.Keep(Object("Cylinder", std::string(1048576 - 39, '7'))),
              "saved with its results the row would be longer than 1048576 bytes");
}

// 32 000 000 bytes in all, header included, is the largest list kept; a reset starts again.
TEST(SavedListSize, ListUpToTheLimit)
{
    TSavedListSize size;
    // Rows of 40 + 999 959 bytes and the line end: 31 of them and the header make 31 000 062,
    // and one of 40 + 999 897 and the line end 32 000 000.
    for (int row = 0; row < 31; ++row)
        ASSERT_EQ(size.Keep(Object("Cylinder", std::string(999'959, '7'))), std::nullopt);
    EXPECT_EQ(size.Keep(Object("Cylinder", std::string(999'897, '7'))), std::nullopt);
    EXPECT_EQ(size.Whole(), std::nullopt);
    EXPECT_EQ(size.Keep(PlainStep(StepKind::Undo)), std::nullopt);
    EXPECT_EQ(size.Whole(), "saved with its results it would be larger than 32 MB");
    size.Restart();
    EXPECT_EQ(size.Whole(), std::nullopt);
}

// The list kept is written as it is measured, as Save writes it: a reset starts it again.
TEST(SavedListSize, WritesTheListKept)
{
    std::string text;
    TSavedListSize size(text, ",");
    ASSERT_EQ(size.Keep(Object("gone", "1")), std::nullopt);
    size.Restart();
    ASSERT_EQ(size.Keep(PlainStep(StepKind::Undo)), std::nullopt);
    ASSERT_EQ(size.Keep(Object("a;b", "2,5")), std::nullopt);
    EXPECT_EQ(text,
              "step;material;density;type;a;b;c;quantity;volume;weight;error\n"
              "undo;;;;;;;;;;\n"
              "object;;;\"a;b\";\"2,5\";20;;12;2E-4;15748E-4;\n");
}

TEST(SavedListFault, NamesWhatIsTooLarge)
{
    PartsList steps;
    EXPECT_EQ(SavedListFault(steps), std::nullopt);
    steps.push_back(Object("Cylinder", std::string(1048576 - 39, '7')));
    EXPECT_EQ(SavedListFault(steps), "saved with its results the row would be longer than 1048576 bytes");
}

}  // namespace
}  // namespace pondrix::format
