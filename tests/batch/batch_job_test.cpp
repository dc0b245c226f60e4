// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole lists through the batch runner: the exact output, the exit status and the one error line.
#include "batch/batch_job.h"
#include "batch_in_memory.h"
#include "format/csv_reader.h"
#include "sample_lists.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace pondrix::batch {
namespace {

using format::MAX_ROW_BYTES;
using format::NameCheck;

using ListCase = testing::TSampleList;
using testing::RunInMemory;

// The parameter is the whole test: a list, the options it runs with, and the output and exit code
// it must give. The fixture keeps no state, so a new case is one more entry in LISTS and needs no
// code.
class BatchList : public ::testing::TestWithParam<ListCase> {};

// The output is compared as one text, so the header, the row numbers, each digit and the totals
// lines all count. A change in how numbers are rounded or rows are numbered fails many cases at
// once.
TEST_P(BatchList, WritesTheWindowTextsOfEveryStep)
{
    const ListCase& c = GetParam();
    // The braces fill TBatchOptions by position, the decimal separator first and the name check
    // second. Members after these two keep their defaults, so pieces and price come from the list
    // itself here.
    const auto run = RunInMemory(c.input, {c.decimalSeparator, c.names});
    // An entry that is not a valid integer gives exit code 1 but does not stop the run:
    // QuotedFields has three such rows, 4 to 6, and still runs its undo and writes both totals
    // lines.
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.out, c.output);
    // Errors of single steps belong in the error column of the output. The error stream stays
    // empty even for the cases that end with exit code 1.
    EXPECT_EQ(run.err, "");
}

// Sizes are in millimetres and volumes in cubic metres. In QuotedFields 100 x 50 x 20 taken twice
// is 200000 mm³, written 0.0002000000, and the density "2,5" is read as 2.5, which gives
// 0.0005000000. Rows after it with a bad entry repeat these results. Row numbers count the header
// and blank rows, though blank rows write nothing: the first step after the byte order mark case's
// blank row 2 is row 3. Some literals are split after a \x escape because the escape would
// otherwise take in a following hex digit such as 'a' or '1'.
const ListCase LISTS[] = {
    testing::TYPICAL_RUN,
    testing::FAILING_STEPS,
    testing::DECIMAL_COMMA,
    testing::INCH_LIST,
    testing::FLANGE_OF_FIFTY,
    testing::CUT_OUT_OF_NOTHING,
    testing::FLANGE_PRICED,
    {"QuotedFields",
     "step,material,density,type,a,b,c,quantity\n"
     "density,,\"2,5\",,,,,\n"
     "object,,,\"Parallelepiped\",\"100\",\"50\",\"20\",\"2\"\n"
     "object,,,Parallelepiped,100,50,\"2\"\"0\",\n"
     "object,,,Parallelepiped,\"1,2.3\",50,20,\n"
     "object,,,Parallelepiped,\"10\n0\",50,20,\n"
     "undo,,,,,,,\n",
     ".",
     "row,step,volume,weight,error,cost,currency\n"
     "2,density,,,,,\n"
     "3,object,0.0002000000,0.0005000000,,,\n"
     "4,object,0.0002000000,0.0005000000,\"'2\"\"0' is not a valid integer value.\",,\n"
     "5,object,0.0002000000,0.0005000000,\"'1,2' is not a valid integer value.\",,\n"
     "6,object,0.0002000000,0.0005000000,'10\uFFFD0' is not a valid integer value.,,\n"
     "7,undo,0.0002000000,0.0005000000,,,\n"
     ",per piece,0.0002000000,0.0005000000,,,\n"
     ",1 piece,0.0002000000,0.0005000000,,,\n",
     1, NameCheck::BoxItems},
    // The error column holds the window's error box text: a long entry shortened, characters
    // that show nothing replaced.
    {"ErrorTextsAsTheWindowShowsThem",
     "step,type,a,b\n"
     "object,Cylinder,"
     "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789,1\n"
     "object,Cylinder,1\x01,1\n"
     "object,Cylinder,\xE2\x80\xAE"
     "12,1\n",
     ".",
     "row,step,volume,weight,error,cost,currency\n"
     "2,object,,,'012345678901234567890123456789\u202612345678901234567890123456789' is not a valid integer value.,,\n"
     "3,object,,,'1\uFFFD' is not a valid integer value.,,\n"
     "4,object,,,'\uFFFD12' is not a valid integer value.,,\n"
     ",per piece,,,,,\n"
     ",1 piece,,,,,\n",
     1, NameCheck::BoxItems},
    // A list saved from the window: its result columns are read past and worked out again.
    {"SavedFromTheWindowResultsWorkedOutAgain",
     "step,material,density,type,a,b,c,quantity,volume,weight,error\n"
     "material,Iron ( Fe ),,,,,,,,,\n"
     "object,,,Parallelepiped,100,50,20,2,9.9,9.9,stale\n"
     "aperture,,,Cylinder,10,20,,1,,,\"'x' is not a valid integer value.\"\n",
     ".",
     "row,step,volume,weight,error,cost,currency\n"
     "2,material,,,,,\n"
     "3,object,0.0002000000,1.5748000000,,,\n"
     "4,aperture,0.0001984300,1.5624000000,,,\n"
     ",per piece,0.0001984300,1.5624000000,,,\n"
     ",1 piece,0.0001984300,1.5624000000,,,\n",
     0, NameCheck::BoxItems},
    {"ByteOrderMarkBlankRowsAndColumnsInAnyOrder",
     "\xEF\xBB\xBF"
     "a,b,type,step,material\n"
     "\n"
     ",,,material,Water\r\n"
     "\r\n"
     ",,,,\n"
     "10,1000,Cylinder,object,\n"
     "1,,W\xC3\xBC"
     "rfel,object,\n"
     "\n",
     ".",
     "row,step,volume,weight,error,cost,currency\n"
     "3,material,,,,,\n"
     "6,object,0.0000785400,0.0785400000,,,\n"
     "7,object,0.0000785400,0.0785400000,,,\n"
     ",per piece,0.0000785400,0.0785400000,,,\n"
     ",1 piece,0.0000785400,0.0785400000,,,\n",
     0, NameCheck::AsTyped},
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
     "row,step,volume,weight,error,cost,currency\n"
     "2,material,,,,,\n"
     "3,density,,,,,\n"
     "4,material,,,,,\n"
     "5,object,0.0001000000,0.1000000000,,,\n"
     "6,reset,,,,,\n"
     "7,density,,,,,\n"
     "8,material,,,,,\n"
     "9,object,0.0001000000,0.7874000000,,,\n"
     ",per piece,0.0001000000,0.7874000000,,,\n"
     ",1 piece,0.0001000000,0.7874000000,,,\n",
     0, NameCheck::BoxItems},
    // One apostrophe before a formula's first character is the guard a saved list writes.
    {"FormulaGuardsDropped",
     "step,type,a,b,c\n"
     "object,Parallelepiped,'+10,5,2\n"
     "object,Parallelepiped,'5,5,2\n",
     ".",
     "row,step,volume,weight,error,cost,currency\n"
     "2,object,0.0000001000,0.0000000000,,,\n"
     "3,object,0.0000001000,0.0000000000,''5' is not a valid integer value.,,\n"
     ",per piece,0.0000001000,0.0000000000,,,\n"
     ",1 piece,0.0000001000,0.0000000000,,,\n",
     1, NameCheck::BoxItems},
    // A last row without a line end runs; only the window warns of it.
    {"LastRowWithoutLineEnd",
     "step,type,a,b,c,quantity\n"
     "object,Parallelepiped,100,50,20,2",
     ".",
     "row,step,volume,weight,error,cost,currency\n"
     "2,object,0.0002000000,0.0000000000,,,\n"
     ",per piece,0.0002000000,0.0000000000,,,\n"
     ",1 piece,0.0002000000,0.0000000000,,,\n",
     0, NameCheck::BoxItems},
    // A list still being written: its last row runs as far as it goes, the fields it lacks
    // read as empty, as Open reads it before its warning.
    {"LastRowCutBeforeItsLastField",
     "step,type,a,b,c,quantity\n"
     "object,Parallelepiped,100,50,2",
     ".",
     "row,step,volume,weight,error,cost,currency\n"
     "2,object,0.0000100000,0.0000000000,,,\n"
     ",per piece,0.0000100000,0.0000000000,,,\n"
     ",1 piece,0.0000100000,0.0000000000,,,\n",
     0, NameCheck::BoxItems},
    // Column names as spreadsheets write them, and both ends of the quantity range.
    {"HeaderCaseAndBlanksAndQuantityLimits",
     "Step, Type ,A,b\t,C,QUANTITY\n"
     "object,Parallelepiped,1,1,1,1\n"
     "object,Parallelepiped,1,1,1,1000\n",
     ".",
     "row,step,volume,weight,error,cost,currency\n"
     "2,object,0.0000000010,0.0000000000,,,\n"
     "3,object,0.0000010010,0.0000000000,,,\n"
     ",per piece,0.0000010010,0.0000000000,,,\n"
     ",1 piece,0.0000010010,0.0000000000,,,\n",
     0, NameCheck::BoxItems},
    // Blank rows do not choose the separator: the first record does.
    {"SemicolonListAfterBlankRows",
     "\n\r\n"
     "step;type;a;b;c\n"
     "object;Parallelepiped;1;2;3\n",
     ".",
     "row,step,volume,weight,error,cost,currency\n"
     "4,object,0.0000000060,0.0000000000,,,\n"
     ",per piece,0.0000000060,0.0000000000,,,\n"
     ",1 piece,0.0000000060,0.0000000000,,,\n",
     0, NameCheck::BoxItems},
    // As the window runs them: a misspelt solid adds nothing but re-weighs, a misspelt
    // material leaves the density entry as it is.
    {"MisspeltNamesRunAsTyped",
     "step,material,type,a,b,c\n"
     "material,Iron (Fe),,,,\n"
     "object,,Parallelepiped,100,50,20\n"
     "aperture,,Cylnder,10,20,\n",
     ".",
     "row,step,volume,weight,error,cost,currency\n"
     "2,material,,,,,\n"
     "3,object,0.0001000000,0.0000000000,,,\n"
     "4,aperture,0.0001000000,0.0000000000,,,\n"
     ",per piece,0.0001000000,0.0000000000,,,\n"
     ",1 piece,0.0001000000,0.0000000000,,,\n",
     0, NameCheck::AsTyped},
    // The last pieces step counts; a reset starts again with one piece.
    {"PiecesStartAgainAtAReset",
     "step,type,a,b,c,quantity\n"
     "pieces,,,,,50\n"
     "reset,,,,,\n"
     "object,Parallelepiped,100,50,20,2\n"
     "pieces,,,,,7\n"
     "pieces,,,,,3\n",
     ".",
     "row,step,volume,weight,error,cost,currency\n"
     "2,pieces,,,,,\n"
     "3,reset,,,,,\n"
     "4,object,0.0002000000,0.0000000000,,,\n"
     "5,pieces,0.0002000000,0.0000000000,,,\n"
     "6,pieces,0.0002000000,0.0000000000,,,\n"
     ",per piece,0.0002000000,0.0000000000,,,\n"
     ",3 pieces,0.0006000000,0.0000000000,,,\n",
     0, NameCheck::BoxItems},
    // An empty price is none: no cost is shown, not 0.00; a reset forgets the price.
    {"NoPriceAndAResetShowNoCost",
     "step,density,type,a\n"
     "price,3,$,\n"
     "reset,,,\n"
     "object,,Sphere,10\n"
     "price,4,$,\n"
     "price,,$,\n",
     ".",
     "row,step,volume,weight,error,cost,currency\n"
     "2,price,,,,,\n"
     "3,reset,,,,,\n"
     "4,object,0.0000005236,0.0000000000,,,\n"
     "5,price,0.0000005236,0.0000000000,,,\n"
     "6,price,0.0000005236,0.0000000000,,,\n"
     ",per piece,0.0000005236,0.0000000000,,,\n"
     ",1 piece,0.0000005236,0.0000000000,,,\n",
     0, NameCheck::BoxItems},
};

// The case's name becomes the end of the test's name, as in
// Lists/BatchList.WritesTheWindowTextsOfEveryStep/QuotedFields. GoogleTest takes only letters,
// digits and underscores there, and each name must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Lists, BatchList, ::testing::ValuesIn(LISTS),
                         [](const auto& info) { return std::string(info.param.name); });

// --pieces gives the totals for that many pieces, whatever the list says: a million flanges are
// 295.686448... m³ and 2 321 138.62... kg.
TEST(BatchPieces, OptionOverridesTheList)
{
    // Only pieces is set, so the price, the separator and the name check stay at their defaults.
    TBatchOptions options;
    // This has to win over the list's own pieces step of 50. One million is also the highest count
    // that a pieces step accepts, as the case PiecesOneMoreThanAMillion shows.
    options.pieces = 1'000'000;
    // A flange: a disc 150 across and 20 thick, less a bore of 50 and six holes of 14. The
    // quantity column serves two steps, as the number of holes in the aperture row and as the
    // number of parts in the pieces row.
    const auto run = RunInMemory(
        "step,density,type,a,b,quantity\n"
        "density,7850,,,,\n"
        "object,,Cylinder,150,20,\n"
        "aperture,,Cylinder,50,20,\n"
        "aperture,,Cylinder,14,20,6\n"
        "pieces,,,,,50\n",
        options);
    EXPECT_EQ(run.exitCode, 0);
    // Only the two totals lines are compared, each starting with an empty row number. Results keep
    // five significant digits, so 295.686448 shows as 295.69, and the large weight 2321138.62
    // changes to the form 2.3211E6. The whole output is streamed after the check because
    // EXPECT_TRUE alone would print no text on a failure.
    EXPECT_TRUE(
        run.out.ends_with(",per piece,0.0002956900,2.3211000000,,,\n,1000000 pieces,295.6900000000,2.3211E6,,,\n"))
        << run.out;
}

// --price gives the costs for that price, in the list's currency: 3 per kg is 6.9634158611...
// a flange and 348.1707930564... for fifty. An empty price gives none.
TEST(BatchPrice, OptionOverridesTheList)
{
    // The price step has no columns of its own: its amount stands under density and its currency
    // under type. Both tests of the options use the same flange, so the figures per piece can be
    // compared between them.
    const std::string list =
        "step,density,type,a,b,quantity\n"
        "density,7850,,,,\n"
        "object,,Cylinder,150,20,\n"
        "aperture,,Cylinder,50,20,\n"
        "aperture,,Cylinder,14,20,6\n"
        "pieces,,,,,50\n"
        "price,2.10,EUR,,,\n";
    TBatchOptions options;
    // The price is given as text, and it replaces the amount alone. The currency still comes from
    // the list's price step, which is why the expected lines end in EUR.
    options.price = "3";
    const auto priced = RunInMemory(list, options);
    EXPECT_EQ(priced.exitCode, 0);
    // Totals are worked out from the unrounded piece and rounded last. The cost shown for one
    // piece is 6.96, and fifty times that would be 348.00, but the right total is 348.17, from
    // 6.9634158 x 50. The volume shows the same: 50 x 0.00029569 would be 0.0147845, while the
    // line has 0.014784.
    EXPECT_TRUE(priced.out.ends_with(
        ",per piece,0.0002956900,2.3211000000,,6.96,EUR\n,50 pieces,0.0147840000,116.0600000000,,348.17,EUR\n"))
        << priced.out;
    options.price = "";
    // The same options object is used again, so the price is the one thing that differs between
    // the two runs.
    const auto none = RunInMemory(list, options);
    // The currency goes away together with the cost, so EUR must not stand alone at the end of a
    // line. Volumes, weights and the 50 pieces are the same as in the run with a price.
    EXPECT_TRUE(
        none.out.ends_with(",per piece,0.0002956900,2.3211000000,,,\n,50 pieces,0.0147840000,116.0600000000,,,\n"))
        << none.out;
}

struct FaultCase {
    const char* name;
    // A std::string rather than a char pointer, because some inputs hold a NUL byte and a C string
    // would end there. Such entries must give their length: in NulAsTheFirstByte it is 6, for the
    // NUL, the four letters and the line end.
    std::string input;
    // The message without its line end, which the test adds.
    std::string error;
};

// GoogleTest finds this through the namespace of FaultCase, so the two must stay in the same one.
// Without it a failure would show the struct as raw bytes instead of the case's name.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

// One body serves every fault, since they all end alike: exit code 2, no output and one message.
class BatchFault : public ::testing::TestWithParam<FaultCase> {};

// A fault anywhere in the list stops it before the first output row.
TEST_P(BatchFault, NamesRowAndColumnAndWritesNothing)
{
    const FaultCase& c = GetParam();
    // The defaults must include the check of names against the boxes. With NameCheck::AsTyped a
    // misspelt material or type runs, as in MisspeltNamesRunAsTyped, and cases such as
    // MisspeltMaterial would no longer be faults.
    const auto run = RunInMemory(c.input, {});
    // Exit code 2 means that the list was not carried out. It is kept apart from 1, where the list
    // ran to its end and some rows carry an error text.
    EXPECT_EQ(run.exitCode, 2);
    // Not even the header may appear. UnknownStepAfterGoodRows has two good rows before its fault
    // in row 4, so rows cannot go to the output as they are worked out; they have to wait until
    // the whole list is known to be good.
    EXPECT_EQ(run.out, "");
    // Comparing the whole text also proves that there is just one message, even where a list could
    // be faulted on more than one ground.
    EXPECT_EQ(run.err, c.error + "\n");
}

// Rows and columns count from 1, and a column's number is its place in this list's header:
// quantity is column 4 in QuantityZero and column 2 in QuantityAboveTheSpinBox. A column that the
// header lacks is given by name alone. A short row names the first column it does not reach, so 5
// fields under 7 columns point to column 6, and a long row names the first field too many. Long
// entries are cut to 60 characters: of 80 letters the first 30 and the last 29 stay, with the
// ellipsis between them.
const FaultCase FAULTS[] = {
    {"EmptyInput", "", "list.csv: row 1: the input is empty; its first row names the columns"},
    {"OnlyBlankRows", "\n\r\n,,\n", "list.csv: row 1: the input is empty; its first row names the columns"},
    {"UnknownColumn", "step,mass\nundo,\n",
     "list.csv: row 1, column 2: unknown column 'mass'; the columns are step, material, density, type, a, b, "
     "c, quantity, side, file, model volume, sha256, volume, weight, error"},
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
     "undo, reset, units, model, pieces, price, part, note"},
    {"QuantityZero", "step,type,a,quantity\nobject,Sphere,10,0\n",
     "list.csv: row 2, column 4 'quantity': '0' is not a quantity; a quantity is a whole number from 1 to 1000"},
    {"QuantityAboveTheSpinBox", "step,quantity,type,a\nobject,1001,Sphere,10\n",
     "list.csv: row 2, column 2 'quantity': '1001' is not a quantity; a quantity is a whole number from 1 to "
     "1000"},
    {"QuantityWithFraction", "step,type,a,quantity\naperture,Sphere,10,2.5\n",
     "list.csv: row 2, column 4 'quantity': '2.5' is not a quantity; a quantity is a whole number from 1 to 1000"},
    {"QuantityWithSign", "step,type,a,quantity\naperture,Sphere,10,+3\n",
     "list.csv: row 2, column 4 'quantity': '+3' is not a quantity; a quantity is a whole number from 1 to 1000"},
    {"PriceBelowZero", "step,density\nprice,-2.10\n",
     "list.csv: row 2, column 2 'density': '-2.10' is not a price; a price is a number of zero or more"},
    {"PriceThatIsText", "step,density,type\nprice,cheap,EUR\n",
     "list.csv: row 2, column 2 'density': 'cheap' is not a price; a price is a number of zero or more"},
    {"PriceWithoutTheDensityColumn", "step,type\nprice,EUR\n",
     "list.csv: row 2, column 'density': missing from the header; step 'price' reads it"},
    {"CurrencyOfNineCharacters", "step,density,type\nprice,2,EURO-EURO\n",
     "list.csv: row 2, column 3 'type': 'EURO-EURO' is no currency symbol; a currency symbol has at most 8 "
     "characters"},
    {"PartOfSixtyOneCharacters", "step,material\npart," + std::string(61, 'x') + "\n",
     "list.csv: row 2, column 2 'material': the part's name has 61 characters; it may have at most 60"},
    {"NoteOfTwoHundredAndOneCharacters", "step,material\nnote," + std::string(201, 'y') + "\n",
     "list.csv: row 2, column 2 'material': the note has 201 characters; it may have at most 200"},
    // A pieces step counts the parts made, past the quantity boxes' range.
    {"PiecesZero", "step,quantity\npieces,0\n",
     "list.csv: row 2, column 2 'quantity': '0' is not a number of pieces; pieces are a whole number from 1 to "
     "1000000"},
    {"PiecesOneMoreThanAMillion", "step,quantity\npieces,1000001\n",
     "list.csv: row 2, column 2 'quantity': '1000001' is not a number of pieces; pieces are a whole number from 1 "
     "to 1000000"},
    {"PiecesNotGiven", "step,quantity\npieces,\n",
     "list.csv: row 2, column 2 'quantity': '' is not a number of pieces; pieces are a whole number from 1 to "
     "1000000"},
    {"PiecesWithFraction", "step,quantity\npieces,2.5\n",
     "list.csv: row 2, column 2 'quantity': '2.5' is not a number of pieces; pieces are a whole number from 1 to "
     "1000000"},
    {"PiecesWithoutTheQuantityColumn", "step,a\npieces,50\n",
     "list.csv: row 2, column 'quantity': missing from the header; step 'pieces' reads it"},
    {"NulByte", std::string("step\nundo\nun\0do\n", 15),
     "list.csv: row 3, column 1: a NUL byte: this is not a text file"},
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
    {"HeaderOfOneColumn", "step\nundo,1\n",
     "list.csv: row 2, column 2: the row has 2 fields, but the header names 1 column"},
    {"TooFewFields", "step,material,type,a,b,c,quantity\nobject,,Cylinder,10,20\n",
     "list.csv: row 2, column 6 'c': the row has 5 fields, but the header names 7 columns"},
    {"StepAloneUnderALongerHeader", "step,type,a,b,quantity\nundo\n",
     "list.csv: row 2, column 2 'type': the row has 1 field, but the header names 5 columns"},
    {"TooFewFieldsInColumnsOfAnyOrder", "A,Step\nundo\n",
     "list.csv: row 2, column 2 'step': the row has 1 field, but the header names 2 columns"},
    {"NulAsTheFirstByte", std::string("\0step\n", 6), "list.csv: row 1, column 1: a NUL byte: this is not a text file"},
    {"UnknownColumnAfterBlanksAreTrimmed", "step, mass \n",
     "list.csv: row 1, column 2: unknown column ' mass '; the columns are step, material, density, type, a, b, "
     "c, quantity, side, file, model volume, sha256, volume, weight, error"},
    {"ColumnNamedTwiceInAnotherCase", "step,A,a\n", "list.csv: row 1, column 3 'a': named twice in the header"},
    // Names the boxes do not list.
    {"MisspeltApertureType", "step,type,a,b\naperture,Cylnder,10,20\n",
     "list.csv: row 2, column 2 'type': 'Cylnder' is not in the aperture type box; did you mean 'Cylinder'?"},
    {"TypeInTheWrongCase", "step,type,a,b\nobject,cylinder,10,20\n",
     "list.csv: row 2, column 2 'type': 'cylinder' is not in the object type box; did you mean 'Cylinder'?"},
    {"TypeCloseToTwo", "step,type,a,b,c\nobject,Prism,10,20,5\n",
     "list.csv: row 2, column 2 'type': 'Prism' is not in the object type box; did you mean 'Prism1' or 'Prism2'?"},
    {"PipeIsNoAperture", "step,type,a,b,c\naperture,Pipe,10,5,20\n",
     "list.csv: row 2, column 2 'type': 'Pipe' is not in the aperture type box, which lists Parallelepiped, "
     "Cylinder, Prism1, Prism2, Hexahedron, Sphere, Part of sphere, Cone, Truncated cone, Pyramid, Choose Type"},
    {"EmptyType", "step,type,a\nobject,,10\n",
     "list.csv: row 2, column 2 'type': '' is not in the object type box, which lists Parallelepiped, Cylinder, "
     "Pipe, Prism1, Prism2, Hexahedron, Sphere, Part of sphere, Cone, Truncated cone, Pyramid, Choose Type"},
    {"MisspeltMaterial", "step,material\nmaterial,Iron (Fe)\n",
     "list.csv: row 2, column 2 'material': 'Iron (Fe)' is not in the material box; did you mean 'Iron ( Fe )'?"},
    {"MaterialInTheWrongCase", "step,material\nmaterial,other\n",
     "list.csv: row 2, column 2 'material': 'other' is not in the material box; did you mean 'Other'?"},
    {"MaterialWithoutItsSymbol", "step,material\nmaterial,Iron\n",
     "list.csv: row 2, column 2 'material': 'Iron' is not in the material box; did you mean 'Iron ( Fe )'?"},
    {"TypeHalfWayWrong", "step,type,a,b\nobject,Coin,10,20\n",
     "list.csv: row 2, column 2 'type': 'Coin' is not in the object type box; did you mean 'Cone'?"},
    // Messages stay one line of plain text, whatever the list holds.
    {"EscapeInAStep", "step\nundo\x1B[2J\x1B[31mX\n",
     "list.csv: row 2, column 1 'step': unknown step 'undo\\u001B[2J\\u001B[31mX'; the steps are material, "
     "density, object, aperture, undo, reset, units, model, pieces, price, part, note"},
    {"QuotedLineBreakInAColumnName", "step,\"ty\r\npe\"\n",
     "list.csv: row 1, column 2: unknown column 'ty\\u000D\\u000Ape'; the columns are step, material, density, "
     "type, a, b, c, quantity, side, file, model volume, sha256, volume, weight, error"},
    {"QuotedLineBreakInAQuantity", "step,type,a,quantity\nobject,Sphere,10,\"1\n2\"\n",
     "list.csv: row 2, column 4 'quantity': '1\\u000A2' is not a quantity; a quantity is a whole number from 1 to "
     "1000"},
    {"ByteOrderMarkInTheMiddle", "step\n\xEF\xBB\xBFundo\n",
     "list.csv: row 2, column 1 'step': unknown step '\\uFEFFundo'; the steps are material, density, object, "
     "aperture, undo, reset, units, model, pieces, price, part, note"},
    {"LongStepShortenedInTheMiddle", "step\n" + std::string(40, 'a') + std::string(40, 'b') + "\n",
     "list.csv: row 2, column 1 'step': unknown step '" + std::string(30, 'a') + "\u2026" + std::string(29, 'b') +
         "'; the steps are material, density, object, aperture, undo, reset, units, model, pieces, price, part, note"},
    {"C1ControlAndDirectionOverride",
     "step\nun\xC2\x9B\xE2\x80\xAE"
     "do\n",
     "list.csv: row 2, column 1 'step': unknown step 'un\\u009B\\u202Edo'; the steps are material, density, "
     "object, aperture, undo, reset, units, model, pieces, price, part, note"},
};

// The names make it possible to run one fault alone, with a filter that ends in, say, /NulByte.
// They must stay unique and free of blanks and hyphens.
INSTANTIATE_TEST_SUITE_P(Faults, BatchFault, ::testing::ValuesIn(FAULTS),
                         [](const auto& info) { return std::string(info.param.name); });

// A row just at the length limit or one byte past it, with one of the possible line ends.
struct RowLimitCase {
    const char* name;
    std::size_t rowBytes;  // the second row's bytes without its line end
    // Empty for a last row that ends with the input.
    std::string lineEnd;
    // True expects a normal run with its full output, false the message about the row's length.
    bool accepted;
};

void PrintTo(const RowLimitCase& c, std::ostream* os) { *os << c.name; }

class RowLimit : public ::testing::TestWithParam<RowLimitCase> {};

// The same row bytes are allowed whatever ends the row.
TEST_P(RowLimit, CountsTheRowWithoutItsLineEnd)
{
    const RowLimitCase& c = GetParam();
    // The 5 is the length of "undo,", so rowBytes must be at least 5: the subtraction is unsigned
    // and would wrap round to a huge count. For 1048576 the second field gets 1048571 sevens. The
    // undo step gives no error for that text, so an accepted row ends with exit code 0.
    const std::string row = "undo," + std::string(c.rowBytes - 5, '7');
    // The cases differ by a single byte, so a wrong length here would test the wrong side of the
    // limit. ASSERT stops the case before the list runs.
    ASSERT_EQ(row.size(), c.rowBytes);
    const auto run = RunInMemory("step,a\n" + row + c.lineEnd, {});
    if (c.accepted) {
        EXPECT_EQ(run.exitCode, 0);
        // An undo with nothing before it is no error. It shows zeros rather than empty cells,
        // unlike a material or pieces step before the first solid.
        EXPECT_EQ(run.out,
                  "row,step,volume,weight,error,cost,currency\n2,undo,0.0000000000,0.0000000000,,,\n"
                  ",per piece,0.0000000000,0.0000000000,,,\n,1 piece,0.0000000000,0.0000000000,,,\n");
        EXPECT_EQ(run.err, "");
    } else {
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        // The limit is passed inside the run of sevens, so the message names column 2, the field
        // being read at that point, and not the start of the row.
        EXPECT_EQ(run.err, "list.csv: row 2, column 2: the row is longer than 1048576 bytes\n");
    }
}

// The limit is 1024 x 1024 = 1048576 bytes. With "\r\n" the accepted row takes 1048578 bytes of
// input, so counting either character of the line end would refuse it. The sizes are plain numbers
// and do not move when MAX_ROW_BYTES is changed.
const RowLimitCase ROW_LIMITS[] = {
    {"ExactlyOneMebibyteWithLf", 1048576, "\n", true}, {"ExactlyOneMebibyteWithCrLf", 1048576, "\r\n", true},
    {"ExactlyOneMebibyteWithCr", 1048576, "\r", true}, {"ExactlyOneMebibyteWithNoLineEnd", 1048576, "", true},
    {"OneByteOverWithLf", 1048577, "\n", false},       {"OneByteOverWithCrLf", 1048577, "\r\n", false},
    {"OneByteOverWithNoLineEnd", 1048577, "", false},
};

INSTANTIATE_TEST_SUITE_P(Rows, RowLimit, ::testing::ValuesIn(ROW_LIMITS),
                         [](const auto& info) { return std::string(info.param.name); });

// A spool that cannot take the rows, and an output that cannot take the copy: exit 2 with one
// line, and nothing on standard output.
class TRefusingBuffer : public std::streambuf {
protected:
    // The buffer sets up no room of its own, so the first character written comes straight here.
    // The end-of-file answer tells the stream that nothing was taken, and the stream then marks
    // itself bad without throwing.
    int_type overflow(int_type) override { return traits_type::eof(); }
};

// The list is a good one, so the refusing spool is the only thing that can end the run with exit
// code 2.
TEST(BatchOutput, ASpoolThatCannotBeWrittenStopsTheRun)
{
    std::istringstream in(testing::TYPICAL_RUN.input);
    TRefusingBuffer refusing;
    // The spool is written first and read back afterwards, so it has to be a stream for both
    // directions. The buffer is declared before it because the stream keeps only a pointer to it.
    std::iostream spool(&refusing);
    std::ostringstream out, err;
    // A failed stream stays silent, so RunBatch has to look at the spool's state itself to return
    // 2. The text "/tmp" is the name that the message gives for the spool; the rows go to the
    // stream passed beside it.
    EXPECT_EQ(RunBatch({in, "list.csv", spool, "/tmp", out, err}, {}), 2);
    // The output is filled from the spool at the end, so a failure while spooling leaves it empty,
    // without even the header.
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "/tmp: the output's temporary file cannot be written\n");
}

// Here the spool takes every row, so the run gets as far as the copy and fails there.
TEST(BatchOutput, AnOutputThatCannotBeWrittenIsExitTwo)
{
    std::istringstream in(testing::TYPICAL_RUN.input);
    std::stringstream spool;
    TRefusingBuffer refusing;
    std::ostream out(&refusing);
    std::ostringstream err;
    // The steps themselves all succeeded, but a result that could not be handed over counts as no
    // result: the exit code is 2, as for a faulty list.
    EXPECT_EQ(RunBatch({in, "list.csv", spool, "/tmp", out, err}, {}), 2);
    // The message names standard output and not "/tmp", so a user can tell which of the two could
    // not be written.
    EXPECT_EQ(err.str(), "standard output: cannot be written\n");
}

}  // namespace
}  // namespace pondrix::batch
