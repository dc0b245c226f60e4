// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The density a list's material step recorded: used where the material names no item of the
// box, a fault of the list where it differs from an item's own density.
#include "format/input_error.h"
#include "format/parts_list_file.h"
#include "format/recorded_density.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace pondrix::format {
namespace {

// Reads short lists to their end or first fault and compares the fault's description with the
// expected text. OWN is handed to the reader as its catalogue, so PEEK and Gauge steel are box
// items beside the built-in ones. The table varies the name, the recorded density and the name
// check; the last test reads one list with and without the catalogue.
const MaterialCatalogue OWN({{"PEEK", 1310}, {"Gauge steel", 7.85f}});

struct RecordCase {
    const char* name;
    std::string list;
    // BoxItems makes an unknown name without a density a fault, while AsTyped lets it pass.
    NameCheck names;
    std::string fault;  // InputError::Describe("list.csv"); empty when the list reads
};

// The density is the third column here, hence "column 3" in the expected faults.
const std::string HEADER = "step,material,density\n";

const RecordCase RECORD_CASES[] = {
    {"built_in_with_its_density", HEADER + "material,Iron ( Fe ),7874\n", NameCheck::BoxItems, ""},
    {"built_in_without_a_density", HEADER + "material,Iron ( Fe ),\n", NameCheck::BoxItems, ""},
    {"no_density_column", "step,material\nmaterial,Water\n", NameCheck::BoxItems, ""},
    {"built_in_with_a_comma_density", "step;material;density\nmaterial;Water;1000,0\n", NameCheck::BoxItems, ""},
    {"built_in_with_another_density", HEADER + "material,Iron ( Fe ),7850\n", NameCheck::AsTyped,
     "list.csv: row 2, column 3 'density': 'Iron ( Fe )' has the density 7874, but the row records 7850"},
    {"built_in_with_an_unreadable_density", HEADER + "material,Water,lots\n", NameCheck::BoxItems,
     "list.csv: row 2, column 3 'density': 'Water' has the density 1000, but the row records lots"},
    {"own_with_its_density", HEADER + "material,Gauge steel,\"7,85\"\n", NameCheck::BoxItems, ""},
    // The list was weighed with 1300 before PEEK was corrected: it runs with what it records.
    {"own_with_another_density", HEADER + "material,PEEK,1300\n", NameCheck::BoxItems, ""},
    {"own_with_an_unreadable_density", HEADER + "material,PEEK,lots\n", NameCheck::BoxItems,
     "list.csv: row 2, column 3 'density': the recorded density 'lots' is not a number"},
    {"other_records_anything", HEADER + "material,Other,123\n", NameCheck::BoxItems, ""},
    {"starting_text_records_anything", HEADER + "material,Water,1000\nmaterial,Choose Material,5\n",
     NameCheck::BoxItems, ""},
    {"unknown_name_with_a_density", HEADER + "material,Stainless steel 304,7930\n", NameCheck::BoxItems, ""},
    {"unknown_name_with_an_unreadable_density", HEADER + "material,Stainless steel 304,heavy\n", NameCheck::AsTyped,
     "list.csv: row 2, column 3 'density': the recorded density 'heavy' is not a number"},
    {"unknown_bare_name_is_checked", HEADER + "material,Gauge steal,\n", NameCheck::BoxItems,
     "list.csv: row 2, column 2 'material': 'Gauge steal' is not in the material box; did you mean "
     "'Gauge steel'?"},
    {"unknown_bare_name_as_typed", HEADER + "material,Stainless steel 304,\n", NameCheck::AsTyped, ""},
};

void PrintTo(const RecordCase& c, std::ostream* out) { *out << c.name; }

class RecordedDensityTest : public testing::TestWithParam<RecordCase> {};

TEST_P(RecordedDensityTest, ReadsOrIsAFault)
{
    const RecordCase& c = GetParam();
    std::istringstream in(c.list);
    std::string fault;
    try {
        // Built inside the try, so that an InputError from the constructor is compared as well.
        TPartsListReader reader(in, c.names, OWN);
        TListedStep listed;
        // The steps themselves are dropped; the loop only drives the reader on.
        while (reader.Next(listed)) {
        }
    } catch (const InputError& error) {
        fault = error.Describe("list.csv");
    }
    // Still empty when nothing was thrown, which is what the cases without a fault expect.
    EXPECT_EQ(fault, c.fault);
}

INSTANTIATE_TEST_SUITE_P(Records, RecordedDensityTest, testing::ValuesIn(RECORD_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Each own material whose density changed since is told of once, at its first row; the built-in
// ones never change, and an own material that recorded its own density has not changed.
TEST(RecordedDensity, ChangedOwnDensitiesAreToldOfOnce)
{
    TChangedDensities changed;
    changed.Note(2, "PEEK", "1300", OWN, Units::Millimetres);
    changed.Note(3, "Gauge steel", "7,85", OWN, Units::Millimetres);
    changed.Note(4, "PEEK", "1290", OWN, Units::Millimetres);
    changed.Note(5, "Gauge steel", "7.9", OWN, Units::Millimetres);
    changed.Note(6, "Stainless steel 304", "7930", OWN, Units::Millimetres);
    changed.Note(7, "Water", "1000", OWN, Units::Millimetres);
    EXPECT_EQ(
        changed.Lines(OWN, ","),
        (std::vector<std::string>{"Row 2: 'PEEK' has the density 1310 now; the list ran with the 1300 it records.",
                                  "Row 5: 'Gauge steel' has the density 7,85 now; the list ran with the 7.9 it "
                                  "records."}));
    // In inches a density is in pounds per cubic inch: PEEK's 1310 kg/m3 is no 1310 there.
    TChangedDensities inches;
    inches.Note(2, "PEEK", "1310", OWN, Units::Inches);
    EXPECT_FALSE(inches.Empty());
    TChangedDensities metric;
    metric.Note(2, "PEEK", "1310", OWN, Units::Millimetres);
    EXPECT_TRUE(metric.Empty());
    EXPECT_EQ(changed.Notes("list.csv", OWN, ".").front(),
              "list.csv: row 2: 'PEEK' has the density 1310 now; the list ran with the 1300 it records");
}

// The own materials of the machine that reads the list are items; another machine's are not.
TEST(RecordedDensity, OwnMaterialsAreItemsOnlyWhereTheyAreKnown)
{
    const std::string list = HEADER + "material,PEEK,1310\n";
    std::istringstream here(list);
    EXPECT_FALSE(ReadPartsList(here, OWN).steps.front().namesNothing);
    std::istringstream elsewhere(list);
    // Without the catalogue PEEK names no item, yet its recorded density lets the list be read
    // without a fault.
    EXPECT_TRUE(ReadPartsList(elsewhere).steps.front().namesNothing);
}

}  // namespace
}  // namespace pondrix::format
