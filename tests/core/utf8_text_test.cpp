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
    // Four combining acute accents stay on the Z; the fifth and sixth go.
    {"CombiningMarksCapped", "Z\u0301\u0301\u0301\u0301\u0301\u0301!", "Z\u0301\u0301\u0301\u0301!"},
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

TEST(CombiningMark, IsANonspacingOrEnclosingMark)
{
    EXPECT_TRUE(IsCombiningMark(U'\u0301'));      // combining acute accent
    EXPECT_TRUE(IsCombiningMark(U'\u036F'));      // last of the combining diacritical marks
    EXPECT_TRUE(IsCombiningMark(U'\u20DD'));      // combining enclosing circle
    EXPECT_TRUE(IsCombiningMark(U'\u05B4'));      // Hebrew point hiriq
    EXPECT_TRUE(IsCombiningMark(U'\U0001E4EC'));  // Nag Mundari sign, new in Unicode 15
    EXPECT_FALSE(IsCombiningMark(U'\u0903'));     // Devanagari visarga: a spacing mark
    EXPECT_FALSE(IsCombiningMark(U'\u0370'));     // the letter after the marks' block
    EXPECT_FALSE(IsCombiningMark(U'Z'));
    EXPECT_FALSE(IsCombiningMark(U'\u202E'));
}

TEST(CappedMarks, KeepsFourMarksInARow)
{
    EXPECT_EQ(CappedMarks(U"Z" + std::u32string(200, U'\u0301')), U"Z\u0301\u0301\u0301\u0301");
    // Each letter has its own run; a Vietnamese letter with two marks stays whole.
    EXPECT_EQ(CappedMarks(U"e\u0323\u0302 a\u0301\u0301\u0301\u0301\u0301b\u0301"),
              U"e\u0323\u0302 a\u0301\u0301\u0301\u0301b\u0301");
}

// The piece as the printed report shows a text from an entry or a file.
struct ShownCase {
    const char* name;
    std::string piece;
    std::string shown;
};

void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

class Shown : public ::testing::TestWithParam<ShownCase> {};

TEST_P(Shown, IsShortenedShowableText) { EXPECT_EQ(ShownPiece(GetParam().piece), GetParam().shown); }

std::string Repeated(const std::string& piece, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += piece;
    return repeated;
}

const ShownCase SHOWN[] = {
    {"ShortTextStays", "Parallelepiped", "Parallelepiped"},
    // The end of a long name shows after the ellipsis: the first 30 and the last 29 characters.
    {"LongNameWithBlanks", Repeated("abcd ", 2000) + "END",
     "abcd abcd abcd abcd abcd abcd \u2026 abcd abcd abcd abcd abcd END"},
    {"LongNameWithoutBlank", std::string(10000, 'W'), std::string(30, 'W') + "\u2026" + std::string(29, 'W')},
    {"RunOfCombiningMarks", "Z" + Repeated("\u0301", 200), "Z\u0301\u0301\u0301\u0301"},
    {"RightToLeftOverride",
     "\u202E"
     "abc.exe txt",
     "\uFFFD"
     "abc.exe txt"},
    {"MarkupStaysText", "<b>Cylinder</b> &amp;", "<b>Cylinder</b> &amp;"},
    {"LineBreakAndTab", "a\nb\tc", "a\uFFFDb\uFFFDc"},
    {"BytesThatAreNotUtf8",
     "a\xFF"
     "b",
     "a\uFFFD"
     "b"},
    // Marks are capped before the piece is counted, so the letters after them still show.
    {"MarksThenLetters", "Z" + Repeated("\u0301", 100) + "end",
     "Z\u0301\u0301\u0301\u0301"
     "end"},
};

INSTANTIATE_TEST_SUITE_P(Pieces, Shown, ::testing::ValuesIn(SHOWN),
                         [](const auto& info) { return std::string(info.param.name); });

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
