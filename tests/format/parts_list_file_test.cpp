// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole lists written and read: the texts a spreadsheet would run as formulas, and a last row
// that has no line end.
#include "format/formula_guard.h"
#include "format/parts_list_file.h"
#include "format/spreadsheet_number.h"

#include "core/session.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace pondrix::format {
namespace {

const std::string HEADER = "step,material,density,type,a,b,c,quantity,volume,weight,error\n";

// The field of a step that a case puts its text into.
enum class Field { Material, Density, Type, A, Volume, Error };

PartsStep StepWith(Field field, const std::string& text)
{
    PartsStep step = field == Field::Material  ? MaterialStep(text)
                     : field == Field::Density ? DensityStep(text)
                                               : SolidStep(StepKind::Object, {"Sphere", "10", "", "", 1});
    if (field == Field::Type)
        step.solid.type = text;
    if (field == Field::A)
        step.solid.a = text;
    if (field == Field::Volume)
        step.volume = text;
    if (field == Field::Error)
        step.error = text;
    return step;
}

std::string Written(const PartsList& steps, std::string_view decimalSeparator = ".")
{
    std::ostringstream out;
    WritePartsList(out, steps, decimalSeparator);
    return out.str();
}

TReadPartsList Read(const std::string& bytes)
{
    std::istringstream in(bytes);
    return ReadPartsList(in);
}

struct GuardCase {
    const char* name;
    Field field;
    std::string text;
    std::string row;  // as written, with its line end
};

void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }

class FormulaGuard : public ::testing::TestWithParam<GuardCase> {};

// The row is written as the case says; reading it gives the text back, and writing what was
// read gives the same bytes again.
TEST_P(FormulaGuard, WrittenGuardedAndReadBackAsTyped)
{
    const GuardCase& c = GetParam();
    const PartsStep step = StepWith(c.field, c.text);
    const std::string bytes = Written({step});
    EXPECT_EQ(bytes, HEADER + c.row);

    const TReadPartsList read = Read(bytes);
    ASSERT_EQ(read.steps.size(), 1u);
    PartsStep again = read.steps.front().step;
    // The result columns are read past; a saved list gets them from running the step.
    again.volume = step.volume;
    again.error = step.error;
    EXPECT_EQ(again, step);
    EXPECT_EQ(Written({again}), bytes);
}

const GuardCase GUARD_CASES[] = {
    {"EqualsInTheType", Field::Type, "=HYPERLINK(\"http://x\",\"y\")",
     "object,,,\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",10,,,1,,,\n"},
    {"AtInTheMaterial", Field::Material, "@SUM(1)", "material,'@SUM(1),,,,,,,,,\n"},
    {"PlusSum", Field::A, "+1+2", "object,,,Sphere,'+1+2,,,1,,,\n"},
    {"MinusSum", Field::A, "-2+3", "object,,,Sphere,'-2+3,,,1,,,\n"},
    {"MinusAlone", Field::A, "-", "object,,,Sphere,'-,,,1,,,\n"},
    // A tab is a separator to a spreadsheet: the field goes in quotes.
    {"TabFirst", Field::Type, "\t=1", "object,,,\"'\t=1\",10,,,1,,,\n"},
    {"CarriageReturnFirst", Field::Type, "\r=1", "object,,,\"'\r=1\",10,,,1,,,\n"},
    {"DensityThatIsNoNumber", Field::Density, "-7.8.5", "density,,'-7.8.5,,,,,,,,\n"},
    {"BlankAfterTheSign", Field::A, "- 5", "object,,,Sphere,'- 5,,,1,,,\n"},
    {"HexadecimalAfterTheSign", Field::A, "-$1F", "object,,,Sphere,'-$1F,,,1,,,\n"},
    // Numbers as ReadNumber reads them stay numbers.
    {"NegativeDimension", Field::A, "-5", "object,,,Sphere,-5,,,1,,,\n"},
    {"PlusSignedDimension", Field::A, "+5", "object,,,Sphere,+5,,,1,,,\n"},
    {"NegativeFraction", Field::A, "-0.25", "object,,,Sphere,-0.25,,,1,,,\n"},
    {"NegativeCommaFraction", Field::A, "-2,5", "object,,,Sphere,\"-2,5\",,,1,,,\n"},
    // A volume is written as a number any spreadsheet reads, whatever its language.
    {"NegativeVolume", Field::Volume, "-0.0001000000", "object,,,Sphere,10,,,1,-1E-4,,\n"},
    // An apostrophe of the text's own before such a character gets one more, so that reading
    // drops only the guard.
    {"ApostropheBeforeEquals", Field::Type, "'=1", "object,,,''=1,10,,,1,,,\n"},
    {"TwoApostrophesBeforeMinus", Field::Type, "''-x", "object,,,'''-x,10,,,1,,,\n"},
    {"ErrorQuotingAFormula", Field::Error, "'=1' is not a valid integer value.",
     "object,,,Sphere,10,,,1,,,''=1' is not a valid integer value.\n"},
    // Texts a spreadsheet shows as they are stay as they are.
    {"ApostropheBeforeALetter", Field::Type, "'x", "object,,,'x,10,,,1,,,\n"},
    {"ApostropheAlone", Field::Type, "'", "object,,,',10,,,1,,,\n"},
    {"EqualsAfterABlank", Field::Type, " =1", "object,,, =1,10,,,1,,,\n"},
    {"EqualsInside", Field::Type, "a=b", "object,,,a=b,10,,,1,,,\n"},
};

INSTANTIATE_TEST_SUITE_P(Fields, FormulaGuard, ::testing::ValuesIn(GUARD_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Semicolons between fields: the guard is the same, and a decimal comma goes in quotes, so that
// a spreadsheet that splits at commas too keeps the field whole.
TEST(FormulaGuardSemicolons, GuardedAsWithCommas)
{
    PartsStep step = SolidStep(StepKind::Object, {"=1", "-2,5", "+x", "", 1});
    step.volume = "-0,0001000000";
    const std::string bytes = Written({step}, ",");
    EXPECT_EQ(bytes,
              "step;material;density;type;a;b;c;quantity;volume;weight;error\n"
              "object;;;'=1;\"-2,5\";'+x;;1;-1E-4;;\n");
    PartsStep again = Read(bytes).steps.front().step;
    again.volume = step.volume;  // read past
    EXPECT_EQ(again, step);
    EXPECT_EQ(Written({again}, ","), bytes);
}

struct UnguardCase {
    const char* name;
    std::string field;  // as a list holds it
    std::string text;   // as read
};

void PrintTo(const UnguardCase& c, std::ostream* os) { *os << c.name; }

class FormulaGuardRead : public ::testing::TestWithParam<UnguardCase> {};

// A hand-written list: exactly one apostrophe goes, and only before the characters of a formula.
TEST_P(FormulaGuardRead, DropsOneApostropheBeforeAFormula)
{
    const UnguardCase& c = GetParam();
    EXPECT_EQ(UnguardedField(c.field), c.text);
    const TReadPartsList read = Read("step,type,a\nobject,Sphere," + c.field + "\n");
    ASSERT_EQ(read.steps.size(), 1u);
    EXPECT_EQ(read.steps.front().step.solid.a, c.text);
}

const UnguardCase UNGUARD_CASES[] = {
    {"GuardedEquals", "'=1", "=1"},         {"GuardedPlus", "'+1", "+1"},
    {"GuardedMinusNumber", "'-5", "-5"},    {"GuardedAt", "'@x", "@x"},
    {"GuardedTab", "'\t1", "\t1"},          {"TwoApostrophes", "''=1", "'=1"},
    {"ApostropheBeforeADigit", "'5", "'5"}, {"ApostropheAlone", "'", "'"},
    {"ApostrophesAlone", "''", "''"},       {"EqualsUnguarded", "=1", "=1"},
};

INSTANTIATE_TEST_SUITE_P(Fields, FormulaGuardRead, ::testing::ValuesIn(UNGUARD_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

struct ListEndCase {
    const char* name;
    std::string list;
    std::size_t steps;
    bool lastRowUnended;
};

void PrintTo(const ListEndCase& c, std::ostream* os) { *os << c.name; }

class ListEnd : public ::testing::TestWithParam<ListEndCase> {};

// A last row without a line end is read, and the reader says the list may be unfinished.
TEST_P(ListEnd, TellsALastRowWithoutLineEnd)
{
    const ListEndCase& c = GetParam();
    const TReadPartsList read = Read(c.list);
    EXPECT_EQ(read.steps.size(), c.steps);
    EXPECT_EQ(read.lastRowUnended, c.lastRowUnended);
}

const ListEndCase LIST_ENDS[] = {
    {"CutInTheLastField", "step,type,a,b,c,quantity\nobject,Parallelepiped,100,50,20,2", 1, true},
    {"EndsInLf", "step,type,a,b,c,quantity\nobject,Parallelepiped,100,50,20,2\n", 1, false},
    {"EndsInCrLf", "step,type,a,b,c,quantity\r\nobject,Parallelepiped,100,50,20,2\r\n", 1, false},
    {"EndsInCr", "step,type,a,b,c,quantity\robject,Parallelepiped,100,50,20,2\r", 1, false},
    {"QuotedLastField", "step,type,a\nobject,Sphere,\"10\"", 1, true},
    {"BlankRowWithoutLineEnd", "step\nundo\n,", 1, true},
    {"HeaderAlone", "step,type", 0, true},
    {"BlankRowsAfterTheLast", "step\nundo\n\n\n", 1, false},
};

INSTANTIATE_TEST_SUITE_P(Lists, ListEnd, ::testing::ValuesIn(LIST_ENDS),
                         [](const auto& info) { return std::string(info.param.name); });

// A row cut in its last field is read as it stands: 20 plates cut to 2. A row cut before its
// last field is short, and so a fault of the list.
TEST(ListEndCut, TheCutRowIsReadAsItStands)
{
    const TReadPartsList read = Read(
        "step,type,a,b,c,quantity\nobject,Parallelepiped,100,50,20,20\n"
        "object,Parallelepiped,100,50,20,2");
    ASSERT_EQ(read.steps.size(), 2u);
    EXPECT_EQ(read.steps.back().row, 3);
    EXPECT_EQ(read.steps.back().step.solid.quantity, 2);
    EXPECT_TRUE(read.lastRowUnended);
}

// The pieces are written in the quantity column of a step of their own, and read back.
TEST(PiecesStep, WrittenInTheQuantityColumnAndReadBack)
{
    PartsStep step = PiecesStep(1'000'000);
    step.volume = "0.0002000000";
    step.weight = "1.5748000000";
    const std::string bytes = Written({step});
    EXPECT_EQ(bytes, HEADER + "pieces,,,,,,,1000000,2E-4,15748E-4,\n");
    const TReadPartsList read = Read(bytes);
    ASSERT_EQ(read.steps.size(), 1u);
    EXPECT_EQ(read.steps.front().step, PiecesStep(1'000'000));
}

// A list saved before lists recorded their pieces opens as it did, with one piece, and is
// saved again as the same steps, its totals in the spreadsheets' form.
TEST(PiecesStep, ListWithoutPiecesOpensWithOnePiece)
{
    const std::string saved = HEADER +
                              "material,Iron ( Fe ),7874,,,,,,,,\n"
                              "object,,,Parallelepiped,100,50,20,2,0.0002000000,1.5748000000,\n"
                              "aperture,,,Cylinder,10,20,,1,0.0001984300,1.5624000000,\n";
    Session session(".", Session::Keeping::PartsList);
    for (const TListedStep& listed : Read(saved).steps)
        session.Take(listed.step);
    EXPECT_EQ(session.View().pieces, 1);
    EXPECT_EQ(session.Totals(),
              (PieceTotals{1, "0.0001984300", "1.5624000000", "0.0001984300", "1.5624000000", false}));
    EXPECT_EQ(Written(session.Steps()), HEADER +
                                            "material,Iron ( Fe ),7874,,,,,,,,\n"
                                            "object,,,Parallelepiped,100,50,20,2,2E-4,15748E-4,\n"
                                            "aperture,,,Cylinder,10,20,,1,19843E-8,15624E-4,\n");
}

// The part, its note, the pieces and the price are saved as steps of their own, read back, and
// cost the same when run again: a flange of structural steel at 2,10 per kg, fifty pieces
// (4,87 and 243,72; see cost_test.cpp).
TEST(WorkSteps, PartNotePiecesAndPriceAreSavedAndRunAgain)
{
    Session session(",", Session::Keeping::PartsList);
    session.SetPart("Flange DN150");
    session.SetNote("=order 4711, deburred");
    session.TypeDensity("7850");
    session.AddObject("7850", {"Cylinder", "150", "20", "", 1});
    session.AddAperture("7850", {"Cylinder", "50", "20", "", 1});
    session.AddAperture("7850", {"Cylinder", "14", "20", "", 6});
    session.SetPieces(50);
    session.SetPrice("2,10", "\u20ac");
    const std::string bytes = Written(session.Steps(), ",");
    EXPECT_EQ(bytes,
              "step;material;density;type;a;b;c;quantity;volume;weight;error\n"
              "part;Flange DN150;;;;;;;;;\n"
              "note;\"'=order 4711, deburred\";;;;;;;;;\n"
              "density;;7850;;;;;;;;\n"
              "object;;;Cylinder;150;20;;1;35343E-8;27744E-4;\n"
              "aperture;;;Cylinder;50;20;;1;31416E-8;24661E-4;\n"
              "aperture;;;Cylinder;14;20;;6;29569E-8;23211E-4;\n"
              "pieces;;;;;;;50;29569E-8;23211E-4;\n"
              "price;;\"2,10\";\u20ac;;;;;29569E-8;23211E-4;\n");

    Session again(",", Session::Keeping::PartsList);
    for (const TListedStep& listed : Read(bytes).steps)
        again.Take(listed.step);
    EXPECT_EQ(again.View().part, "Flange DN150");
    EXPECT_EQ(again.View().note, "=order 4711, deburred");
    EXPECT_EQ(again.View().price, "2,10");
    EXPECT_EQ(again.Totals(), (PieceTotals{50, "0,0002956900", "2,3211000000", "0,0147840000", "116,0600000000", false,
                                           "4,87", "243,72", "\u20ac"}));
    EXPECT_EQ(Written(again.Steps(), ","), bytes);
}

struct NumberCase {
    const char* name;
    std::string shown;    // as the window shows a total
    std::string written;  // as a saved list writes it
};

// Digits and a power of ten: a spreadsheet reads them as the same number whatever its language.
const NumberCase NUMBER_CASES[] = {
    {"Point", "0.0001984300", "19843E-8"},
    {"Comma", "0,0001984300", "19843E-8"},
    {"SeparatorOfTwoBytes",
     "0\xD9\xAB"
     "0001984300",
     "19843E-8"},
    {"Whole", "15.0000000000", "15"},
    {"Tens", "1230.0000000000", "123E1"},
    {"Negative", "-0.0001000000", "-1E-4"},
    {"Zero", "0.0000000000", "0"},
    {"NegativeZero", "-0.0000000000", "0"},
    {"Scientific", "1.2346E6", "12346E2"},
    {"ScientificWithAComma", "1,2346E6", "12346E2"},
    {"ScientificWhole", "1E10", "1E10"},
    {"NoNumber", "INF", "INF"},
    {"Empty", "", ""},
    {"TwoSeparators", "1.2.3", "1.2.3"},
    {"SeparatorAtTheEnd", "12.", "12."},
};

void PrintTo(const NumberCase& c, std::ostream* out) { *out << c.name; }

class SpreadsheetNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(SpreadsheetNumbers, SameNumberWithoutADecimalSeparator)
{
    EXPECT_EQ(SpreadsheetNumber(GetParam().shown), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Totals, SpreadsheetNumbers, ::testing::ValuesIn(NUMBER_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

struct ByListCase {
    const char* name;
    std::string header;
    bool asTyped;  // the list runs its names as typed, or they must be items of the boxes
};

const ByListCase BY_LIST[] = {
    {"SavedFromTheWindow", "step,material,density,type,a,b,c,quantity,volume,weight,error", true},
    {"ResultColumnsInAnyOrderAndCase", "Error,step,type,a,b, Weight ,VOLUME", true},
    {"WrittenByHand", "step,material,type,a,b,c,quantity", false},
    {"TwoOfTheThreeResults", "step,type,a,b,volume,weight", false},
};

void PrintTo(const ByListCase& c, std::ostream* out) { *out << c.name; }

class NameCheckByList : public ::testing::TestWithParam<ByListCase> {};

// The window's own record of a run, with its result columns, runs a misspelt type as the window
// ran it; a list written by hand is refused with the closest names.
TEST_P(NameCheckByList, AsTypedOnlyWithTheResultColumns)
{
    const ByListCase& c = GetParam();
    const std::vector<std::string> header = [&] {
        std::vector<std::string> fields;
        std::string field;
        std::istringstream names(c.header);
        while (std::getline(names, field, ','))
            fields.push_back(field);
        return fields;
    }();
    EXPECT_EQ(HasResultColumns(header), c.asTyped);
    std::vector<std::string> row(header.size());
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string name = FoldedColumnName(header[i]);
        row[i] = name == "step" ? "object" : name == "type" ? "Cylindr" : name == "a" || name == "b" ? "10" : "";
    }
    TStepReader reader(header, 1, NameCheck::ByList);
    TListedStep listed;
    if (c.asTyped) {
        reader.Read(row, 2, listed);
        EXPECT_TRUE(listed.namesNothing);
    } else {
        EXPECT_THROW(reader.Read(row, 2, listed), InputError);
    }
}

INSTANTIATE_TEST_SUITE_P(Headers, NameCheckByList, ::testing::ValuesIn(BY_LIST),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pondrix::format
