// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the weight was worked out with against what the window shows now.
#include "core/weighing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace pondrix {
namespace {

const Weighing IRON{"Iron ( Fe )", 7874};

struct OtherShownCase {
    const char* name;
    std::string material;
    std::string density;
    std::optional<OtherShown> other;
};

void PrintTo(const OtherShownCase& c, std::ostream* os) { *os << c.name; }

class OtherShownTest : public ::testing::TestWithParam<OtherShownCase> {};

TEST_P(OtherShownTest, NamesWhatTheWindowShowsWhereItDiffers)
{
    EXPECT_EQ(OtherShownThan(IRON, GetParam().material, GetParam().density), GetParam().other);
}

const OtherShownCase CASES[] = {
    {"the_same", "Iron ( Fe )", "7874", std::nullopt},
    {"copper_chosen", "Copper ( Cu )", "8940", OtherShown{"Copper", "8940"}},
    // Another material of the list with the density typed back: the box still says Copper.
    {"copper_with_irons_density", "Copper ( Cu )", "7874", OtherShown{"Copper", "7874"}},
    {"density_typed", "Iron ( Fe )", "8000", OtherShown{"Iron", "8000"}},
    // The same density written otherwise reads as the same.
    {"same_density_written_otherwise", "Iron ( Fe )", "7874,0", std::nullopt},
    {"density_that_does_not_read", "Iron ( Fe )", "78x", OtherShown{"Iron", "78x"}},
    // "Other" and a name half typed name no material: only the density counts.
    {"other_keeps_the_density", "Other", "7874", std::nullopt},
    {"other_with_a_typed_density", "Other", "8000", OtherShown{"", "8000"}},
    {"name_half_typed", "Copp", "7874", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Window, OtherShownTest, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReweighPending, OnceAnAddHasWorkedTheWeightOutWithAnotherDensity)
{
    CalcState state;
    EXPECT_FALSE(ReweighPending(state, "8940"));
    state.AddObject("7874", 2, "Parallelepiped", "100", "50", "20");
    EXPECT_FALSE(ReweighPending(state, "7874"));
    EXPECT_TRUE(ReweighPending(state, "8940"));
    EXPECT_TRUE(ReweighPending(state, ""));
    state.AddObject("8940", 1, "Cylinder", "10", "20", "");
    EXPECT_FALSE(ReweighPending(state, "8940"));
    state.UndoLast();
    EXPECT_TRUE(ReweighPending(state, "8940"));
}

TEST(MaterialName, DropsTheChemicalSymbol)
{
    EXPECT_EQ(MaterialName("Copper ( Cu )"), "Copper");
    EXPECT_EQ(MaterialName("Aluminium ( Al )"), "Aluminium");
    EXPECT_EQ(MaterialName("Brass"), "Brass");
    EXPECT_EQ(MaterialName("Glass ( window )x"), "Glass ( window )x");
}

}  // namespace
}  // namespace pondrix
