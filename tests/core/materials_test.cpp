// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/materials.h"

#include "core/calc_state.h"
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string_view>

namespace pondrix {
namespace {

// Holds the built-in material table to a second copy of its rows, and checks the density text that
// ChooseMaterial returns. A CalcState carries the density from one call to the next, so the order
// of calls within a test decides what is expected.
struct MaterialRow {
    std::string_view listText;
    float density;
};

// The material box's twenty materials in list order, kilograms per cubic metre.
constexpr MaterialRow MATERIALS[]{
    {"Iron ( Fe )", 7874},
    {"Aluminium ( Al )", 2700},
    {"Copper ( Cu )", 8940},
    {"Bronze", 8800},
    {"Brass", 8500},
    {"Silver ( Ag )", 10500},
    {"Gold ( Au )", 19320},
    {"Lead ( Pb )", 11340},
    {"Magnesium ( Mg )", 1740},
    {"Tin ( Sn )", 7300},
    {"Zinc ( Zn )", 7133},
    {"Mercury ( Hg )", 13546},
    {"Concrete", 2500},
    {"Brick", 1800},
    {"Ice", 900},
    {"Glass", 2500},
    {"Benzine", 730},
    {"Water", 1000},
    {"Oil", 920},
    {"Spirit", 790},
};

TEST(MaterialTable, TwentyMaterialsWithTheirDensitiesInListOrder)
{
    const auto table = MaterialTable();
    // Stops the test on a size mismatch, because the loop below indexes both tables by the same i.
    ASSERT_EQ(table.size(), std::size(MATERIALS));
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].listText, MATERIALS[i].listText) << "row " << i;
        EXPECT_EQ(table[i].density, MATERIALS[i].density) << MATERIALS[i].listText;
        EXPECT_EQ(LookupDensity(MATERIALS[i].listText), MATERIALS[i].density) << MATERIALS[i].listText;
    }
    EXPECT_EQ(OTHER_MATERIAL, "Other");
    // Names must match in full, blanks included: "Iron (Fe)" does not find "Iron ( Fe )".
    EXPECT_EQ(LookupDensity("Iron"), std::nullopt);
    EXPECT_EQ(LookupDensity("Iron (Fe)"), std::nullopt);
    EXPECT_EQ(LookupDensity(OTHER_MATERIAL), std::nullopt);
}

TEST(ChooseMaterial, FillsTheDensityEntryFromTheState)
{
    CalcState state;
    // "Other" shows the density the state already holds, which is 0 before anything is chosen.
    EXPECT_EQ(ChooseMaterial(state, "Other"), "0");
    EXPECT_EQ(ChooseMaterial(state, "Gold ( Au )"), "19320");
    EXPECT_EQ(ChooseMaterial(state, "Ice"), "900");
    EXPECT_EQ(ChooseMaterial(state, "Iron"), "900");  // typed text that names no material keeps the density
    EXPECT_EQ(ChooseMaterial(state, "Iron ( Fe )"), "7874");
    EXPECT_EQ(state.Density(), 7874);
}

TEST(ChooseMaterial, ATypedDensityShowsAsATextThatReadsBack)
{
    CalcState state;
    // Adding an object is what stores the typed density in the state; "Other" then writes it with
    // the comma asked for, and the second add must read that text as the same float.
    state.AddObject("7,85", 1, "Parallelepiped", "10", "10", "10");
    const std::string shown = ChooseMaterial(state, "Other", ",");
    EXPECT_EQ(shown, "7,85");
    state.AddObject(shown, 1, "Parallelepiped", "10", "10", "10");
    EXPECT_EQ(state.Density(), ReadNumber("7.85"));
}

}  // namespace
}  // namespace pondrix
