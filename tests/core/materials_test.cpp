#include "materials.h"

#include "calc_state.h"
#include "number_text.h"

#include <gtest/gtest.h>

namespace pondrix {
namespace {

TEST(MaterialTable, TwentyMaterialsInListOrder)
{
    ASSERT_EQ(MaterialTable().size(), 20u);
    EXPECT_EQ(MaterialTable().front().listText, "Iron ( Fe )");
    EXPECT_EQ(MaterialTable().back().listText, "Spirit");
    EXPECT_EQ(LookupDensity("Mercury ( Hg )"), 13546.0f);
    EXPECT_EQ(LookupDensity("Iron"), std::nullopt);
    EXPECT_EQ(LookupDensity("Iron (Fe)"), std::nullopt);
    EXPECT_EQ(LookupDensity(OTHER_MATERIAL), std::nullopt);
}

TEST(ChooseMaterial, FillsTheDensityEntryFromTheState)
{
    CalcState state;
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
    state.AddObject("7,85", 1, "Parallelepiped", "10", "10", "10");
    const std::string shown = ChooseMaterial(state, "Other", ",");
    EXPECT_EQ(shown, "7,85");
    state.AddObject(shown, 1, "Parallelepiped", "10", "10", "10");
    EXPECT_EQ(state.Density(), ReadNumber("7.85"));
}

}  // namespace
}  // namespace pondrix
