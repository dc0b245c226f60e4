// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The units step of a list file: written with its units in the type column, read back, its
// faults, and the units it sets for the rows after it.
#include "format/input_error.h"
#include "format/parts_list_file.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace pondrix::format {
namespace {

// Checks the units step both ways: as the list writer puts it out and as the reader takes it in.
// The first two tests build steps in memory, write them and compare the whole text, so this header
// and the empty fields behind it must match to the comma: eleven columns, ten commas a row. The
// table of short lists then covers faults and the units in force at a row, which begin as the
// reader's starting units and change at a units step.
const std::string HEADER = "step,material,density,type,a,b,c,quantity,volume,weight,error\n";

TEST(UnitsStep, WrittenWithItsUnitsAndReadBack)
{
    PartsStep inches = UnitsStep(Units::Inches);
    PartsStep bar = SolidStep(StepKind::Object, {"Parallelepiped", "2", "1-1/2", "36", 1});
    // The sides 2 x 1-1/2 x 36 inches give 108 cubic inches; the writer drops the trailing zeros,
    // so the row reads 108.
    bar.volume = "108.0000000000";
    PartsStep millimetres = UnitsStep(Units::Millimetres);
    // This is the same 108 cubic inches in cubic metres, 108 x 0.000016387064, which comes out in
    // the file as 17698E-7.
    millimetres.volume = "0.0017698000";
    const PartsList steps{inches, bar, millimetres};
    std::ostringstream out;
    WritePartsList(out, steps, ".");
    EXPECT_EQ(out.str(), HEADER +
                             "units,,,in,,,,,,,\n"
                             "object,,,Parallelepiped,2,1-1/2,36,1,108,,\n"
                             "units,,,mm,,,,,17698E-7,,\n");

    std::istringstream in(out.str());
    const TReadPartsList read = ReadPartsList(in);
    ASSERT_EQ(read.steps.size(), 3u);
    EXPECT_EQ(read.steps[0].step.kind, StepKind::Units);
    EXPECT_EQ(read.steps[0].step.units, Units::Inches);
    // A units row borrows the type column, so its "in" must end up in the units and leave the
    // solid's type empty.
    EXPECT_EQ(read.steps[0].step.solid.type, "");
    EXPECT_EQ(read.steps[1].step.solid, bar.solid);
    EXPECT_EQ(read.steps[2].step.units, Units::Millimetres);
}

TEST(UnitsStep, TrailingStepsFollowTheList)
{
    std::ostringstream out;
    const PartsStep trailing[] = {UnitsStep(Units::Inches), DensityStep("0.2836")};
    // With an empty list the trailing steps stand directly under the header, in the order of the
    // array.
    WritePartsList(out, {}, ".", trailing);
    EXPECT_EQ(out.str(), HEADER + "units,,,in,,,,,,,\ndensity,,0.2836,,,,,,,,\n");
}

struct ListCase {
    const char* name;
    std::string list;
    Units start;
    std::string fault;  // InputError::Describe("list.csv"); empty when the list reads
};

// GoogleTest finds this by the argument's namespace and shows the case's name in failure messages
// instead of the struct's raw bytes.
void PrintTo(const ListCase& c, std::ostream* out) { *out << c.name; }

// 7874 kg/m3 divided by about 27679.9 gives 0.2844663 pounds per cubic inch, so the same iron row
// reads or fails depending on the units in force where it stands.
const ListCase LIST_CASES[] = {
    {"inches", "step,type\nunits,in\n", Units::Millimetres, ""},
    {"millimetres", "step,type\nunits,mm\n", Units::Millimetres, ""},
    {"unknown_units", "step,type\nunits,inch\n", Units::Millimetres,
     "list.csv: row 2, column 2 'type': unknown units 'inch'; the units are mm, in"},
    {"units_compare_exactly", "step,type\nunits,IN\n", Units::Millimetres,
     "list.csv: row 2, column 2 'type': unknown units 'IN'; the units are mm, in"},
    {"no_units", "step,type\nunits,\n", Units::Millimetres,
     "list.csv: row 2, column 2 'type': unknown units ''; the units are mm, in"},
    {"no_type_column", "step,material\nunits,in\n", Units::Millimetres,
     "list.csv: row 2, column 'type': missing from the header; step 'units' reads it"},
    // A material step records the density it put into the entry, in the units of its row.
    {"iron_recorded_in_inches", "step,material,type,density\nunits,,in,\nmaterial,Iron ( Fe ),,0.2844663\n",
     Units::Millimetres, ""},
    {"iron_recorded_in_millimetres_after_inches",
     "step,material,type,density\nunits,,in,\nmaterial,Iron ( Fe ),,7874\n", Units::Millimetres,
     "list.csv: row 3, column 4 'density': 'Iron ( Fe )' has the density 0.2844663, but the row records 7874"},
    {"iron_after_the_way_back", "step,material,type,density\nunits,,in,\nunits,,mm,\nmaterial,Iron ( Fe ),,7874\n",
     Units::Millimetres, ""},
    {"a_list_started_in_inches", "step,material,density\nmaterial,Iron ( Fe ),0.2844663\n", Units::Inches, ""},
    {"metric_record_in_a_list_started_in_inches", "step,material,density\nmaterial,Iron ( Fe ),7874\n", Units::Inches,
     "list.csv: row 2, column 3 'density': 'Iron ( Fe )' has the density 0.2844663, but the row records 7874"},
};

class UnitsList : public testing::TestWithParam<ListCase> {};

TEST_P(UnitsList, ReadsOrIsAFault)
{
    const ListCase& c = GetParam();
    std::istringstream in(c.list);
    std::string fault;
    try {
        // Built inside the try, so a fault thrown while the reader is set up would be compared
        // like one thrown by Next.
        TPartsListReader reader(in, NameCheck::BoxItems, TStepReader::BUILT_IN_MATERIALS, c.start);
        TListedStep listed;
        while (reader.Next(listed)) {
        }
    } catch (const InputError& error) {
        fault = error.Describe("list.csv");
    }
    // An empty text on both sides means the list was read to its end; a fault that is missing,
    // unexpected or worded differently fails here.
    EXPECT_EQ(fault, c.fault);
}

// The case names become parts of test names, so they must be unique and keep to letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Lists, UnitsList, testing::ValuesIn(LIST_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UnitsWords, NameTheUnitsExactly)
{
    EXPECT_EQ(UnitsName(Units::Millimetres), "mm");
    EXPECT_EQ(UnitsName(Units::Inches), "in");
    EXPECT_EQ(UnitsNamed("in"), Units::Inches);
    EXPECT_EQ(UnitsNamed("mm"), Units::Millimetres);
    EXPECT_EQ(UnitsNamed("inches"), std::nullopt);
    EXPECT_EQ(StepNamed("units"), StepKind::Units);
}

}  // namespace
}  // namespace pondrix::format
