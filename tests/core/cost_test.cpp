// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the material costs: a price per kilogram times the weight, rounded to cents once.
#include "core/cost.h"
#include "core/own_materials.h"
#include "core/part_label.h"
#include "core/session.h"

#include <gtest/gtest.h>

#include <string>

namespace pondrix {
namespace {

// The flange of structural steel (pieces_test.cpp): one piece weighs the single
// 2.3211386203765869140625 kg, and the price 2.10 per kg is the single 2.099999904632568359375.
// Their product, by hand, is 4.874390881429803812352... (4.87); fifty pieces cost
// 243.719544071490190617... (243.72), where fifty times the rounded 4.87 would be 243.50; a
// million cost 4 874 390.8814298... (4874390.88).
constexpr float FLANGE_WEIGHT = 2.3211386203765869140625f;
constexpr float STEEL_PRICE = 2.099999904632568359375f;

struct CostCase {
    const char* name;
    float price;
    float weight;
    int pieces;
    std::string separator;
    std::string cost;
};

void PrintTo(const CostCase& c, std::ostream* out) { *out << c.name; }

const CostCase COST_CASES[] = {
    {"FlangeOnePiece", STEEL_PRICE, FLANGE_WEIGHT, 1, ".", "4.87"},
    {"FlangeFiftyPiecesRoundedOnce", STEEL_PRICE, FLANGE_WEIGHT, 50, ".", "243.72"},
    {"FlangeAMillionPieces", STEEL_PRICE, FLANGE_WEIGHT, 1'000'000, ".", "4874390.88"},
    {"DecimalComma", STEEL_PRICE, FLANGE_WEIGHT, 50, ",", "243,72"},
    // Exact binary values, so that the half cent is exactly a half: 0.25 × 0.5 = 0.125.
    {"HalfCentAwayFromZero", 0.25f, 0.5f, 1, ".", "0.13"},
    {"HalfCentAwayFromZeroBelowZero", 0.25f, -0.5f, 1, ".", "-0.13"},
    {"ThreeAndAHalfCents", 0.25f, 0.5f, 3, ".", "0.38"},
    // 0.125 × 0.5 = 0.0625: six and a quarter cents.
    {"QuarterCentDown", 0.125f, 0.5f, 1, ".", "0.06"},
    {"FreeMaterial", 0.0f, FLANGE_WEIGHT, 50, ".", "0.00"},
    {"NothingWeighed", STEEL_PRICE, 0.0f, 50, ".", "0.00"},
    // A weight too small for a cent, below zero: no minus sign for nothing.
    {"LessThanACentBelowZero", STEEL_PRICE, -0.001f, 1, ".", "0.00"},
};

class Cost : public testing::TestWithParam<CostCase> {};

TEST_P(Cost, IsRoundedToCentsOnce)
{
    const CostCase& c = GetParam();
    EXPECT_EQ(FormatCost(c.price, c.weight, c.pieces, c.separator), c.cost);
}

INSTANTIATE_TEST_SUITE_P(Values, Cost, testing::ValuesIn(COST_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

struct PriceCase {
    const char* name;
    std::string text;
    std::optional<float> price;
    std::string fault;
};

void PrintTo(const PriceCase& c, std::ostream* out) { *out << c.name; }

const PriceCase PRICE_CASES[] = {
    {"Point", "2.10", 2.1f, ""},
    {"Comma", "2,10", 2.1f, ""},
    {"Zero", "0", 0.0f, ""},
    {"NoneGiven", "", std::nullopt, ""},
    {"BelowZero", "-2", std::nullopt, "the price '-2' is below zero"},
    {"Text", "cheap", std::nullopt, "the price 'cheap' is not a number"},
    {"BothSeparators", "2.1,0", std::nullopt, "the price '2.1,0' is not a number"},
};

class OwnPriceRead : public testing::TestWithParam<PriceCase> {};

TEST_P(OwnPriceRead, ReadsAsTheEntriesRead)
{
    const PriceCase& c = GetParam();
    const OwnPrice read = ReadOwnPrice(c.text);
    EXPECT_EQ(read.price, c.price);
    EXPECT_EQ(read.fault, c.fault);
}

INSTANTIATE_TEST_SUITE_P(Texts, OwnPriceRead, testing::ValuesIn(PRICE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The flange cut from an own material with its price.
Session SteelFlange()
{
    Session session(".", Session::Keeping::PartsList);
    session.SetMaterials(MaterialCatalogue(OwnMaterials{OwnMaterial{"Structural steel S235", 7850, 2.1f}}));
    session.SetCurrency("€");
    session.ChooseMaterial("Structural steel S235");
    session.AddObject(session.View().density, {"Cylinder", "150", "20", "", 1});
    session.AddAperture(session.View().density, {"Cylinder", "50", "20", "", 1});
    session.AddAperture(session.View().density, {"Cylinder", "14", "20", "", 6});
    session.SetPieces(50);
    return session;
}

// The material's price goes into the price entry, with the locale's currency, and a price step
// of its own keeps it, so that a list run again costs the same without the material.
TEST(SessionCost, MaterialBringsItsPrice)
{
    const Session session = SteelFlange();
    EXPECT_EQ(session.View().price, "2.1");
    EXPECT_EQ(session.View().currency, "€");
    const PieceTotals totals = session.Totals();
    EXPECT_EQ(totals.cost, "4.87");
    EXPECT_EQ(totals.allCost, "243.72");
    EXPECT_EQ(totals.currency, "€");
    EXPECT_EQ(session.Steps()[1].kind, StepKind::Price);
    EXPECT_EQ(session.Steps()[1].density, "2.1");
    EXPECT_EQ(session.Steps()[1].solid.type, "€");

    Session again;
    for (const PartsStep& step : session.Steps())
        again.Take(step);
    EXPECT_EQ(again.Totals(), totals);
}

TEST(SessionCost, TypedPriceAndNoPrice)
{
    Session session = SteelFlange();
    session.SetPrice("3", "$");
    // 2.3211386203765869140625 × 3 = 6.96341586..., × 50 = 348.1707930...
    EXPECT_EQ(session.Totals().cost, "6.96");
    EXPECT_EQ(session.Totals().allCost, "348.17");
    EXPECT_EQ(session.Totals().currency, "$");
    // Iron has no price: the entry is emptied, and nothing says 0.00.
    session.ChooseMaterial("Iron ( Fe )");
    EXPECT_EQ(session.View().price, "");
    EXPECT_EQ(session.Totals().cost, "");
    EXPECT_EQ(session.Totals().allCost, "");
    session.SetPrice("", "€");
    EXPECT_EQ(session.Totals().currency, "");
}

// A price typed with either separator shows the locale's, as the list keeps it.
TEST(SessionCost, TypedPriceShowsTheSessionsSeparator)
{
    Session session(",", Session::Keeping::PartsList);
    session.SetPrice("2.10", "\u20ac");
    EXPECT_EQ(session.View().price, "2,10");
    EXPECT_EQ(session.Steps()[0].density, "2,10");
    session.SetPrice("12", "\u20ac");
    EXPECT_EQ(session.View().price, "12");
}

TEST(SessionCost, PriceThatIsNoneFailsAndIsNotKept)
{
    Session session = SteelFlange();
    const std::size_t steps = session.Steps().size();
    session.SetPrice("-1", "€");
    EXPECT_EQ(session.View().error, "'-1' is not a price; a price is a number of zero or more.");
    EXPECT_EQ(session.View().price, "2.1");
    EXPECT_EQ(session.Steps().size(), steps);
}

// In inches a price is per pound: 2.1 per kg is the single nearest 2.1 × 0.45359237,
// 0.952543914318084716796875 per lb, and the flange of 5.117234706878662109375 lb costs the
// same cents, 4.874390778... and 243.719538...
TEST(SessionCost, PricePerPoundInInches)
{
    Session session = SteelFlange();
    session.SwitchUnits(Units::Inches);
    EXPECT_EQ(session.View().price, "0.9525439");
    EXPECT_EQ(session.Totals().cost, "4.87");
    EXPECT_EQ(session.Totals().allCost, "243.72");
}

TEST(SessionCost, ResetForgetsPricePartAndNote)
{
    Session session = SteelFlange();
    session.SetPart("Flange DN150");
    session.SetNote("For order 4711");
    session.Reset();
    EXPECT_EQ(session.View().price, "");
    EXPECT_EQ(session.View().part, "");
    EXPECT_EQ(session.View().note, "");
    EXPECT_EQ(session.Price(), std::nullopt);
}

struct TextLimitCase {
    const char* name;
    std::string text;
    bool part;
    std::string error;
};

void PrintTo(const TextLimitCase& c, std::ostream* out) { *out << c.name; }

const TextLimitCase TEXT_LIMITS[] = {
    {"PartOfSixty", std::string(60, 'x'), true, ""},
    {"PartOfSixtyOne", std::string(61, 'x'), true, "the part's name has 61 characters; it may have at most 60."},
    // Characters count, not bytes: sixty "ö" are 120 bytes.
    {"PartOfSixtyUmlauts",
     [] {
         std::string text;
         for (int i = 0; i < 60; ++i)
             text += "\u00f6";
         return text;
     }(),
     true, ""},
    {"NoteOfTwoHundred", std::string(200, 'n'), false, ""},
    {"NoteOfTwoHundredAndOne", std::string(201, 'n'), false, "the note has 201 characters; it may have at most 200."},
};

class PartTexts : public testing::TestWithParam<TextLimitCase> {};

TEST_P(PartTexts, AreKeptWithinTheirLimits)
{
    const TextLimitCase& c = GetParam();
    Session session(".", Session::Keeping::PartsList);
    if (c.part)
        session.SetPart(c.text);
    else
        session.SetNote(c.text);
    EXPECT_EQ(session.View().error, c.error);
    EXPECT_EQ(c.part ? session.View().part : session.View().note, c.error.empty() ? c.text : "");
    EXPECT_EQ(session.Steps().size(), c.error.empty() ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Limits, PartTexts, testing::ValuesIn(TEXT_LIMITS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pondrix
