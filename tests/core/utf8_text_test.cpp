// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Foreign text as one visible line of a message, shortened pieces, and the UTF-8 check.
#include "core/utf8_text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace pondrix {
namespace {

struct VisibleCase {
    const char* name;
    std::string text;
    std::string shown;
};

void PrintTo(const VisibleCase& c, std::ostream* os) { *os << c.name; }

class Visible : public ::testing::TestWithParam<VisibleCase> {};

TEST_P(Visible, ShowsWhatWouldActOnTheTerminal) { EXPECT_EQ(VisibleText(GetParam().text), GetParam().shown); }

const VisibleCase VISIBLE[] = {
    {"PlainTextStays", "unknown step 'Würfel' ✓", "unknown step 'Würfel' ✓"},
    {"LineBreaks", "a\nb\r\nc", "a\\u000Ab\\u000D\\u000Ac"},
    {"EscapeSequence", "undo\x1B[2J", "undo\\u001B[2J"},
    {"TabAndDelete", "a\tb\x7F", "a\\u0009b\\u007F"},
    {"C1Control",
     "a\xC2\x85"
     "b",
     "a\\u0085b"},
    {"ByteOrderMark", "\xEF\xBB\xBFstep", "\\uFEFFstep"},
    {"LineSeparator",
     "a\xE2\x80\xA8"
     "b",
     "a\\u2028b"},
    {"RightToLeftOverride",
     "a\xE2\x80\xAE"
     "b",
     "a\\u202Eb"},
    {"BytesThatAreNotUtf8",
     "a\xFF\xC3"
     "b",
     "a\xEF\xBF\xBD\xEF\xBF\xBD"
     "b"},
    {"Surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    // The same characters as the error box replaces, format characters included.
    {"ZeroWidthSpace",
     "a\xE2\x80\x8B"
     "b",
     "a\\u200Bb"},
    {"SoftHyphen",
     "a\xC2\xAD"
     "b",
     "a\\u00ADb"},
};

INSTANTIATE_TEST_SUITE_P(Texts, Visible, ::testing::ValuesIn(VISIBLE),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShortenedPiece, KeepsSixtyCharactersAndCutsLongerPiecesInTheMiddle)
{
    const std::string sixty(60, 'x');
    EXPECT_EQ(ShortenedPiece(sixty), sixty);
    EXPECT_EQ(ShortenedPiece(std::string(30, 'a') + "b" + std::string(30, 'c')),
              std::string(30, 'a') + "\u2026" + std::string(29, 'c'));
    // Characters, not bytes: sixty two-byte letters stay, sixty-one are cut between letters.
    std::string umlauts;
    for (int i = 0; i < 60; ++i)
        umlauts += "\u00FC";
    EXPECT_EQ(ShortenedPiece(umlauts), umlauts);
    std::string cut;
    for (int i = 0; i < 30; ++i)
        cut += "\u00FC";
    cut += "\u2026";
    for (int i = 0; i < 29; ++i)
        cut += "\u00FC";
    EXPECT_EQ(ShortenedPiece(umlauts + "\u00FC"), cut);
}

TEST(Utf8, AcceptsWellFormedTextOnly)
{
    EXPECT_TRUE(IsUtf8(""));
    EXPECT_TRUE(IsUtf8("\xD9\xAB"));
    EXPECT_TRUE(IsUtf8("\xF4\x8F\xBF\xBF"));
    EXPECT_FALSE(IsUtf8("\xF4\x90\x80\x80"));  // beyond U+10FFFF
    EXPECT_FALSE(IsUtf8("\xC0\xAF"));          // overlong
    EXPECT_FALSE(IsUtf8("\xD9"));              // cut short
}

}  // namespace
}  // namespace pondrix
