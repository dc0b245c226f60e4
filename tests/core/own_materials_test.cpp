// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own materials: the rules their names and densities obey, the box they join, and
// a session that chooses them or replays a list that recorded their densities.
#include "core/calc_state.h"
#include "core/common_materials.h"
#include "core/material_catalogue.h"
#include "core/number_text.h"
#include "core/own_materials.h"
#include "core/session.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace pondrix {
namespace {

// Shared by the name, catalogue and session tests, which rely on the order as well as the values:
// PEEK comes second, so it is expected at box item 21 and, where no rows are given, on row 2.
const OwnMaterials TWO{{"Structural steel", 7850}, {"PEEK", 1310}};
// Runs parallel to TWO, one row per material. The gap is deliberate: PEEK sits at index 1, so a
// message naming row 4 can only have come from these numbers and not from its position.
const std::vector<long> TWO_ROWS{2, 4};

struct NameCase {
    const char* name;
    std::string text;
    // No value means the name is accepted, which is not the same as a fault with an empty text.
    std::optional<std::string> fault;
};

// Names are compared with case and spacing as typed, so "peek" passes beside PEEK and "iron ( fe
// )" beside the built-in. A name of blanks alone counts as empty.
const NameCase NAME_CASES[] = {
    {"new_name", "Stainless steel 304", std::nullopt},
    {"another_case_is_another_name", "peek", std::nullopt},
    {"built_in_in_other_case", "iron ( fe )", std::nullopt},
    {"empty", "", "the name is empty"},
    {"blank", " \t ", "the name is empty"},
    {"built_in", "Iron ( Fe )", "'Iron ( Fe )' is already in the material box"},
    {"last_built_in", "Spirit", "'Spirit' is already in the material box"},
    {"other", "Other", "'Other' is already in the material box"},
    {"starting_text", "Choose Material", "'Choose Material' is the material box's starting text"},
    {"repeat_names_its_row", "PEEK", "'PEEK' is already on row 4"},
};

class OwnNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(OwnNameTest, FaultOrNone)
{
    const NameCase& c = GetParam();
    EXPECT_EQ(OwnNameFault(c.text, TWO, TWO_ROWS), c.fault);
}

// The name of each case becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Names, OwnNameTest, testing::ValuesIn(NAME_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OwnName, RepeatWithoutRowsCountsFromOne)
{
    // With no rows given, the message falls back to the position in the list: PEEK at index 1 is
    // reported as row 2.
    EXPECT_EQ(OwnNameFault("PEEK", TWO, {}), "'PEEK' is already on row 2");
}

struct DensityCase {
    const char* name;
    std::string text;
    // Exactly one of the two results is filled: a density with an empty fault, or no density with
    // the reason.
    std::optional<float> density;
    std::string fault;
};

// Either separator is read, but not both in one text. Zero and negative numbers are readable and
// so get a message of their own, while 1e999, too large for a float, is refused as no number
// instead of becoming infinity.
const DensityCase DENSITY_CASES[] = {
    {"whole", "7850", 7850.0f, ""},
    {"point", "7.85", 7.85f, ""},
    {"comma", "7,85", 7.85f, ""},
    {"leading_blank", " 1310", 1310.0f, ""},
    {"empty", "", std::nullopt, "the density is empty"},
    {"zero", "0", std::nullopt, "the density '0' is not above zero"},
    {"negative", "-7850", std::nullopt, "the density '-7850' is not above zero"},
    {"word", "steel", std::nullopt, "the density 'steel' is not a number"},
    {"unit", "7850 kg/m3", std::nullopt, "the density '7850 kg/m3' is not a number"},
    {"infinity", "inf", std::nullopt, "the density 'inf' is not a number"},
    {"not_a_number", "nan", std::nullopt, "the density 'nan' is not a number"},
    {"exponent", "1e999", std::nullopt, "the density '1e999' is not a number"},
    {"both_separators", "7.8,5", std::nullopt, "the density '7.8,5' is not a number"},
};

class OwnDensityTest : public testing::TestWithParam<DensityCase> {};

TEST_P(OwnDensityTest, ReadOrRefused)
{
    const DensityCase& c = GetParam();
    const OwnDensity read = ReadOwnDensity(c.text);
    EXPECT_EQ(read.density, c.density);
    EXPECT_EQ(read.fault, c.fault);
}

INSTANTIATE_TEST_SUITE_P(Densities, OwnDensityTest, testing::ValuesIn(DENSITY_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The list the dialog adds in one step could be saved as it stands: no name breaks the rules.
TEST(CommonMaterials, ObeyTheRulesOfOwnMaterials)
{
    // Grows as the loop runs, so each name is checked against the built-ins and against the common
    // materials before it.
    OwnMaterials kept;
    for (const CommonMaterial& material : CommonMaterials()) {
        EXPECT_EQ(OwnNameFault(material.name, kept, {}), std::nullopt) << material.name;
        EXPECT_GT(material.density, 0.0f) << material.name;
        // Added only after the checks; put in earlier, the name would be reported as a repeat of
        // itself.
        kept.push_back({std::string(material.name), material.density});
    }
    EXPECT_EQ(kept.size(), 13u);
    EXPECT_EQ(kept.front(), (OwnMaterial{"Structural steel S235", 7850}));
    EXPECT_EQ(kept.back(), (OwnMaterial{"PEEK", 1310}));
}

TEST(MaterialCatalogue, BoxListsTheBuiltInsThenTheOwnThenOther)
{
    // Kept in a named variable because the items are string views, which do not keep alive the
    // text they point to.
    const MaterialCatalogue materials(TWO);
    const std::vector<std::string_view> items = materials.BoxItems();
    // 20 built-ins, the two own materials and "Other" make 23. The assertion stops the test here
    // on a shorter list, before the indexing below could run past its end.
    ASSERT_EQ(items.size(), 23u);
    EXPECT_EQ(items[0], "Iron ( Fe )");
    EXPECT_EQ(items[19], "Spirit");
    EXPECT_EQ(items[20], "Structural steel");
    EXPECT_EQ(items[21], "PEEK");
    EXPECT_EQ(items[22], "Other");
    EXPECT_EQ(MaterialCatalogue().BoxItems().size(), 21u);
    EXPECT_EQ(MaterialCatalogue().BoxItems().back(), "Other");
}

TEST(MaterialCatalogue, FindsOwnDensitiesBesideTheBuiltIns)
{
    const MaterialCatalogue materials(TWO);
    EXPECT_EQ(materials.Density("PEEK"), 1310.0f);
    EXPECT_EQ(materials.Density("Water"), 1000.0f);
    EXPECT_EQ(materials.Density("peek"), std::nullopt);
    // "Other" can be chosen but has no density to look up, so no value here does not mean that the
    // name is unknown; IsItem tells the two apart.
    EXPECT_EQ(materials.Density("Other"), std::nullopt);
    EXPECT_TRUE(materials.IsOwn("PEEK"));
    EXPECT_FALSE(materials.IsOwn("Water"));
    EXPECT_FALSE(materials.IsOwn("Other"));
    EXPECT_TRUE(materials.IsItem("PEEK"));
    EXPECT_TRUE(materials.IsItem("Other"));
    EXPECT_TRUE(materials.IsItem("Choose Material"));
    EXPECT_FALSE(materials.IsItem("Steel"));
    EXPECT_FALSE(MaterialCatalogue().IsItem("PEEK"));
}

// However the own materials were made, a built-in name keeps its built-in density.
TEST(MaterialCatalogue, NeverChangesABuiltIn)
{
    // Both names collide with built-ins and are still accepted by the constructor; the lookups
    // below must give 1000 and 8500, not 5 and 8470.
    const MaterialCatalogue materials({{"Water", 5}, {"Brass", 8470}});
    EXPECT_EQ(materials.Density("Water"), 1000.0f);
    EXPECT_EQ(materials.Density("Brass"), 8500.0f);
    EXPECT_FALSE(materials.IsOwn("Brass"));
}

TEST(MaterialCatalogue, ChoosingAnOwnMaterialShowsItsDensityAsAReadableText)
{
    CalcState state;
    const MaterialCatalogue materials({{"Stainless steel 304", 7930}, {"Gauge steel", 7.85f}});
    EXPECT_EQ(ChooseMaterial(state, materials, "Stainless steel 304"), "7930");
    const std::string comma = ChooseMaterial(state, materials, "Gauge steel", ",");
    EXPECT_EQ(comma, "7,85");
    // The text shown must read back to the very same float, comma included, since an add reads the
    // density from the entry's text.
    EXPECT_EQ(ReadNumber(comma), 7.85f);
    // "Other" brings no density, so the state's 7.85 stays and is written again with the separator
    // passed in.
    EXPECT_EQ(ChooseMaterial(state, materials, "Other", ","), "7,85");
}

TEST(SessionMaterials, AnOwnMaterialFillsTheEntry)
{
    Session session(",");
    session.SetMaterials(MaterialCatalogue(TWO));
    EXPECT_EQ(session.ChooseMaterial("PEEK").density, "1310");
    EXPECT_EQ(session.ChooseMaterial("Water").density, "1000");
    EXPECT_EQ(session.ChooseMaterial("Structural steel").density, "7850");
}

// A material step keeps the text it put into the density entry, and none where it changed
// nothing.
TEST(SessionMaterials, MaterialStepsRecordTheirDensity)
{
    // Without this mode the session keeps no steps, and Steps() would be empty.
    Session session(",", Session::Keeping::PartsList);
    session.SetMaterials(MaterialCatalogue({{"Gauge steel", 7.85f}}));
    session.ChooseMaterial("Gauge steel");
    session.ChooseMaterial("Gauge steel");
    session.ChooseMaterial("Other");
    // Names no item, yet the changed text still writes the density held into the entry, so this
    // step records 7,85 as well.
    session.ChooseMaterial("Gauge");
    ASSERT_EQ(session.Steps().size(), 4u);
    EXPECT_EQ(session.Steps()[0].density, "7,85");
    EXPECT_EQ(session.Steps()[1].density, "");
    EXPECT_EQ(session.Steps()[2].density, "7,85");
    EXPECT_EQ(session.Steps()[3].density, "7,85");
}

PartsStep Recorded(std::string material, std::string density)
{
    PartsStep step = MaterialStep(material, density);
    return step;
}

// On a machine without the material, the list's recorded density stands in for it.
TEST(SessionMaterials, ANameThatIsNoItemTakesItsRecordedDensity)
{
    Session session;
    // The recorded comma is read although this session writes a point: "7,85" goes in and "7.85"
    // is shown.
    EXPECT_EQ(session.Take(Recorded("Gauge steel", "7,85")).density, "7.85");
    EXPECT_EQ(session.State().Density(), 7.85f);
    EXPECT_EQ(session.Take(Recorded("Other", "")).density, "7.85");
}

// The built-in materials, "Other" and the starting text keep their own densities.
TEST(SessionMaterials, AnItemKeepsItsOwnDensity)
{
    Session session;
    session.SetMaterials(MaterialCatalogue(TWO));
    EXPECT_EQ(session.Take(Recorded("Water", "999")).density, "1000");
    // The 1000 here and in the next step is Water's density, still held from the step before, so
    // the order of these three steps matters.
    EXPECT_EQ(session.Take(Recorded("Other", "999")).density, "1000");
    EXPECT_EQ(session.Take(Recorded("Choose Material", "999")).density, "1000");
}

// An own material corrected since: the list was weighed with the density it records, and runs
// with it; chosen in the box, the material has its density of now.
TEST(SessionMaterials, AnOwnMaterialTakesTheDensityTheListRecords)
{
    Session session(".", Session::Keeping::PartsList);
    session.SetMaterials(MaterialCatalogue(TWO));
    EXPECT_EQ(session.Take(Recorded("Structural steel", "7900")).density, "7900");
    EXPECT_EQ(session.State().Density(), 7900.0f);
    // With no density recorded, the step falls back to the catalogue's 1310. It also moves the box
    // off "Structural steel", which the next line needs: choosing the text already in the box
    // changes nothing, and 7900 would stay.
    EXPECT_EQ(session.Take(Recorded("PEEK", "")).density, "1310");
    EXPECT_EQ(session.ChooseMaterial("Structural steel").density, "7850");
    EXPECT_EQ(session.Steps().back().density, "7850");
}

TEST(SessionMaterials, AnUnreadableRecordedDensityFailsTheStep)
{
    Session session;
    // Gives the session a material and a density to lose, so the checks below can show that the
    // failed step leaves both alone.
    session.ChooseMaterial("Water");
    // "Gauge steel" is no item of this session, so its density can only come from the recorded
    // text, and "x" cannot be read.
    const SessionView& view = session.Take(Recorded("Gauge steel", "x"));
    EXPECT_EQ(view.error, "'x' is not a valid integer value.");
    EXPECT_EQ(view.material, "Water");
    EXPECT_EQ(view.density, "1000");
}

}  // namespace
}  // namespace pondrix
