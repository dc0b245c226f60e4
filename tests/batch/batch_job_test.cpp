// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole lists through the batch runner: the exact output, the exit status and the one error line.
#include "batch_job.h"
#include "csv_reader.h"
#include "sample_lists.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace pondrix::batch {
namespace {

using ListCase = testing::TSampleList;

class BatchList : public ::testing::TestWithParam<ListCase> {};

TEST_P(BatchList, WritesTheWindowTextsOfEveryStep)
{
    const ListCase& c = GetParam();
    std::istringstream in(c.input);
    std::ostringstream out, err;
    EXPECT_EQ(RunBatch(in, "list.csv", out, err, c.decimalSeparator), c.exitCode);
    EXPECT_EQ(out.str(), c.output);
    EXPECT_EQ(err.str(), "");
}

const ListCase LISTS[] = {
    testing::TYPICAL_RUN,
    testing::FAILING_STEPS,
    testing::DECIMAL_COMMA,
    {"QuotedFields",
     "step,material,density,type,a,b,c,quantity\n"
     "density,,\"2,5\",,,,,\n"
     "object,,,\"Parallelepiped\",\"100\",\"50\",\"20\",\"2\"\n"
     "object,,,Parallelepiped,100,50,\"2\"\"0\",\n"
     "object,,,Parallelepiped,\"1,2.3\",50,20,\n"
     "object,,,Parallelepiped,\"10\n0\",50,20,\n"
     "undo,,,,,,,\n",
     ".",
     "row,step,volume,weight,error\n"
     "2,density,,,\n"
     "3,object,0.0002000000,0.0005000000,\n"
     "4,object,0.0002000000,0.0005000000,\"'2\"\"0' is not a valid integer value.\"\n"
     "5,object,0.0002000000,0.0005000000,\"'1,2' is not a valid integer value.\"\n"
     "6,object,0.0002000000,0.0005000000,'10\uFFFD0' is not a valid integer value.\n"
     "7,undo,0.0002000000,0.0005000000,\n",
     1},
    // The error column holds the window's error box text: a long entry shortened, characters
    // that show nothing replaced.
    {"ErrorTextsAsTheWindowShowsThem",
     "step,type,a,b\n"
     "object,Cylinder,0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789,1\n"
     "object,Cylinder,1\x01,1\n"
     "object,Cylinder,\xE2\x80\xAE" "12,1\n",
     ".",
     "row,step,volume,weight,error\n"
     "2,object,,,'012345678901234567890123456789\u202612345678901234567890123456789' is not a valid integer value.\n"
     "3,object,,,'1\uFFFD' is not a valid integer value.\n"
     "4,object,,,'\uFFFD12' is not a valid integer value.\n",
     1},
    {"ByteOrderMarkBlankRowsAndColumnsInAnyOrder",
     "\xEF\xBB\xBF"
     "a,b,type,step,material\n"
     "\n"
     ",,,material,Water\r\n"
     "\r\n"
     ",,,,\n"
     "10,1000,Cylinder,object,\n"
     "1,,W\xC3\xBC" "rfel,object,\n"
     "\n",
     ".",
     "row,step,volume,weight,error\n"
     "3,material,,,\n"
     "6,object,0.0000785400,0.0785400000,\n"
     "7,object,0.0000785400,0.0785400000,\n",
     0},
    {"MaterialNamedAgainKeepsTheTypedDensity",
     "step,material,density,type,a,b,c\n"
     "material,Iron ( Fe ),,,,,\n"
     "density,,1000,,,,\n"
     "material,Iron ( Fe ),,,,,\n"
     "object,,,Parallelepiped,100,50,20\n"
     "reset,,,,,,\n"
     "density,,1000,,,,\n"
     "material,Iron ( Fe ),,,,,\n"
     "object,,,Parallelepiped,100,50,20\n",
     ".",
     "row,step,volume,weight,error\n"
     "2,material,,,\n"
     "3,density,,,\n"
     "4,material,,,\n"
     "5,object,0.0001000000,0.1000000000,\n"
     "6,reset,,,\n"
     "7,density,,,\n"
     "8,material,,,\n"
     "9,object,0.0001000000,0.7874000000,\n",
     0},
    {"ShortRowsReadTheirMissingFieldsAsEmpty",
     "step,type,a,b,quantity\n"
     "object,Sphere\n"
     "undo\n",
     ".",
     "row,step,volume,weight,error\n"
     "2,object,,,'' is not a valid integer value.\n"
     "3,undo,0.0000000000,0.0000000000,\n",
     1},
};

INSTANTIATE_TEST_SUITE_P(Lists, BatchList, ::testing::ValuesIn(LISTS),
                         [](const auto& info) { return std::string(info.param.name); });

struct FaultCase {
    const char* name;
    std::string input;
    std::string error;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class BatchFault : public ::testing::TestWithParam<FaultCase> {};

// A fault anywhere in the list stops it before the first output row.
TEST_P(BatchFault, NamesRowAndColumnAndWritesNothing)
{
    const FaultCase& c = GetParam();
    std::istringstream in(c.input);
    std::ostringstream out, err;
    EXPECT_EQ(RunBatch(in, "list.csv", out, err, "."), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), c.error + "\n");
}

const FaultCase FAULTS[] = {
    {"EmptyInput", "", "list.csv: row 1: the input is empty; its first row names the columns"},
    {"OnlyBlankRows", "\n\r\n,,\n", "list.csv: row 1: the input is empty; its first row names the columns"},
    {"UnknownColumn", "step,weight\nundo,\n",
     "list.csv: row 1, column 2: unknown column 'weight'; the columns are step, material, density, type, a, b, "
     "c, quantity"},
    {"ColumnNamedTwice", "step,a,a\n", "list.csv: row 1, column 3 'a': named twice in the header"},
    {"NoStepColumn", "type,a\n", "list.csv: row 1: the header names no 'step' column"},
    {"MissingDimensionColumn", "step,type,a,b\nundo,,,\nobject,Parallelepiped,1,2\n",
     "list.csv: row 3, column 'c': missing from the header; type 'Parallelepiped' reads it"},
    {"MissingMaterialColumn", "step,density\nmaterial,\n",
     "list.csv: row 2, column 'material': missing from the header; step 'material' reads it"},
    {"MissingTypeColumn", "step,a\naperture,1\n",
     "list.csv: row 2, column 'type': missing from the header; step 'aperture' reads it"},
    {"TooManyFields", "step,a\nundo,1,2\n",
     "list.csv: row 2, column 3: the row has 3 fields, but the header names 2 columns"},
    {"UnknownStepAfterGoodRows", "step\nundo\nundo\nObject\n",
     "list.csv: row 4, column 1 'step': unknown step 'Object'; the steps are material, density, object, aperture, "
     "undo, reset"},
    {"QuantityZero", "step,type,a,quantity\nobject,Sphere,10,0\n",
     "list.csv: row 2, column 4 'quantity': '0' is not a quantity; a quantity is a whole number from 1 to 1000"},
    {"QuantityAboveTheSpinBox", "step,quantity,type,a\nobject,1001,Sphere,10\n",
     "list.csv: row 2, column 2 'quantity': '1001' is not a quantity; a quantity is a whole number from 1 to "
     "1000"},
    {"QuantityWithFraction", "step,type,a,quantity\naperture,Sphere,10,2.5\n",
     "list.csv: row 2, column 4 'quantity': '2.5' is not a quantity; a quantity is a whole number from 1 to 1000"},
    {"QuantityWithSign", "step,type,a,quantity\naperture,Sphere,10,+3\n",
     "list.csv: row 2, column 4 'quantity': '+3' is not a quantity; a quantity is a whole number from 1 to 1000"},
    {"NulByte", std::string("step\nundo\nun\0do\n", 15), "list.csv: row 3, column 1: a NUL byte: this is not a text file"},
    {"InvalidUtf8", "step,material\nmaterial,Iron \xFF\n", "list.csv: row 2, column 2: not UTF-8 text"},
    {"OverlongUtf8", "step,material\nmaterial,\xC0\xAF\n", "list.csv: row 2, column 2: not UTF-8 text"},
    {"Utf8Surrogate", "step,material\nmaterial,\xED\xA0\x80\n", "list.csv: row 2, column 2: not UTF-8 text"},
    {"TruncatedUtf8AtTheEnd", "step,material\nmaterial,\xE2\x82", "list.csv: row 2, column 2: not UTF-8 text"},
    {"UnclosedQuote", "step,a\nundo,\"1\n\n",
     "list.csv: row 2, column 2: a quoted field is not closed at the end of the input"},
    {"QuoteInsideUnquotedField", "step,a\nundo,1\"2\n",
     "list.csv: row 2, column 2: a quote inside a field that does not start with one"},
    {"TextAfterClosingQuote", "step,a\nundo,\"1\"2\n",
     "list.csv: row 2, column 2: text after the closing quote of a field"},
    {"RowLongerThanOneMebibyte", "step,a\nundo," + std::string(MAX_ROW_BYTES, '7') + "\n",
     "list.csv: row 2, column 2: the row is longer than 1048576 bytes"},
};

INSTANTIATE_TEST_SUITE_P(Faults, BatchFault, ::testing::ValuesIn(FAULTS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pondrix::batch
