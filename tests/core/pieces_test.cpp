// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One piece and all pieces: the steps describe one part, and the totals of a batch of them
// are those of one piece times the pieces.
#include "core/pieces.h"
#include "core/session.h"

#include <gtest/gtest.h>

#include <string>

namespace pondrix {
namespace {

// A flange in structural steel (7850 kg/m³): a disc of Ø150 × 20 with a bore of Ø50 and six
// holes of Ø14 through it. By hand, with PI_QUARTER = 0.7853975:
//   disc   0.7853975 × 150 × 150 × 20 = 353 428.875 mm³
//   bore   0.7853975 × 50 × 50 × 20   =  39 269.875 mm³
//   holes  0.7853975 × 14 × 14 × 20 × 6 = 18 472.5492 mm³
// Each add rounds the volume to a single once: 0.000353428884..., then 0.000314158998...,
// then 0.000295686448225751519203186035156 m³ (the single's exact value); the weight is
// single(volume × 7850) = 2.3211386203765869140625 kg. One piece shows 0.0002956900 m³ and
// 2.3211000000 kg; fifty pieces are 0.01478432241... m³ and 116.0569310188... kg, shown as
// 0.0147840000 and 116.0600000000; a million are 295.686448... m³ and 2 321 138.62... kg,
// shown as 295.6900000000 and 2.3211E6.
Session Flange(int pieces)
{
    Session session;
    session.TypeDensity("7850");
    session.AddObject("7850", {"Cylinder", "150", "20", "", 1});
    session.AddAperture("7850", {"Cylinder", "50", "20", "", 1});
    session.AddAperture("7850", {"Cylinder", "14", "20", "", 6});
    session.SetPieces(pieces);
    return session;
}

struct PiecesCase {
    const char* name;
    int pieces;
    PieceTotals totals;
};

void PrintTo(const PiecesCase& c, std::ostream* out) { *out << c.name; }

const PiecesCase FLANGE_CASES[] = {
    {"OnePiece", 1, {1, "0.0002956900", "2.3211000000", "0.0002956900", "2.3211000000", false}},
    {"FiftyPieces", 50, {50, "0.0002956900", "2.3211000000", "0.0147840000", "116.0600000000", false}},
    {"AMillionPieces", 1'000'000, {1'000'000, "0.0002956900", "2.3211000000", "295.6900000000", "2.3211E6", false}},
};

class FlangePieces : public testing::TestWithParam<PiecesCase> {};

TEST_P(FlangePieces, GivesOnePieceAndAllPieces)
{
    const PiecesCase& c = GetParam();
    const Session session = Flange(c.pieces);
    EXPECT_EQ(session.Totals(), c.totals);
    EXPECT_EQ(session.View().pieces, c.pieces);
    EXPECT_EQ(session.View().error, "");
}

INSTANTIATE_TEST_SUITE_P(Flange, FlangePieces, testing::ValuesIn(FLANGE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// A hole cut out of nothing: 0.7853975 × 10 × 10 × 20 = 1 570.795 mm³ below zero, the single
// -0.00000157079500695544993504881858826 m³, in iron -0.012368439696729183197021484375 kg.
// Three pieces: -0.0000047124 m³ and -0.0371050000 kg.
TEST(Pieces, MoreCutOutThanAdded)
{
    Session session;
    session.AddAperture("7874", {"Cylinder", "10", "20", "", 1});
    session.SetPieces(3);
    EXPECT_EQ(session.Totals(),
              (PieceTotals{3, "-0.0000015708", "-0.0123680000", "-0.0000047124", "-0.0371050000", true}));
}

// Before the first add the result fields are empty, and so are the totals of all pieces.
TEST(Pieces, NothingAddedShowsNothing)
{
    Session session;
    session.SetPieces(50);
    EXPECT_EQ(session.Totals(), (PieceTotals{50, "", "", "", "", false}));
}

// All pieces are rounded once, from the exact product: 0.041165411472320556640625 (a single)
// times 601 658 is 24 767.4991356..., which shows as 24767; the single nearest to it is
// 24 767.5, which would show as 24768.
TEST(Pieces, AllPiecesAreRoundedOnce)
{
    EXPECT_EQ(AllPiecesTotal(0.041165411472320556640625f, 601'658), "24767.0000000000");
    EXPECT_EQ(AllPiecesTotal(2.5f, 2, ","), "5,0000000000");
}

struct PiecesFaultCase {
    const char* name;
    int pieces;
    std::string error;
};

void PrintTo(const PiecesFaultCase& c, std::ostream* out) { *out << c.name; }

const PiecesFaultCase FAULT_CASES[] = {
    {"None", 0, "'0' is not a number of pieces; pieces are a whole number from 1 to 1000000."},
    {"BelowZero", -5, "'-5' is not a number of pieces; pieces are a whole number from 1 to 1000000."},
    {"OneMore", 1'000'001, "'1000001' is not a number of pieces; pieces are a whole number from 1 to 1000000."},
};

class PiecesOutOfRange : public testing::TestWithParam<PiecesFaultCase> {};

// A count outside the range fails and changes nothing; it is not kept, so that a kept list
// holds only counts it reads again.
TEST_P(PiecesOutOfRange, FailsAndChangesNothing)
{
    Session session(".", Session::Keeping::PartsList);
    session.SetPieces(50);
    session.SetPieces(GetParam().pieces);
    EXPECT_EQ(session.View().error, GetParam().error);
    EXPECT_EQ(session.View().pieces, 50);
    EXPECT_EQ(session.Steps().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Counts, PiecesOutOfRange, testing::ValuesIn(FAULT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The pieces are a step of the list: a list run again brings them back, and a reset starts
// again with one piece.
TEST(Pieces, KeptAsAStepAndRunAgain)
{
    Session first(".", Session::Keeping::PartsList);
    first.AddObject("7874", {"Parallelepiped", "100", "50", "20", 2});
    first.SetPieces(50);
    Session again;
    for (const PartsStep& step : first.Steps())
        again.Take(step);
    EXPECT_EQ(again.View().pieces, 50);
    EXPECT_EQ(again.Totals(), first.Totals());
    EXPECT_EQ(first.Steps().back(), [] {
        PartsStep step = PiecesStep(50);
        step.volume = "0.0002000000";
        step.weight = "1.5748000000";
        return step;
    }());
    again.Reset();
    EXPECT_EQ(again.View().pieces, 1);
}

}  // namespace
}  // namespace pondrix
