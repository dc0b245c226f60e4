// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/error_text.h"

#include <gtest/gtest.h>

#include <string>

namespace pondrix {
namespace {

// Each row gives an error message and the text ErrorBoxText must make of it, compared in full. The
// rows cover three things: when a closing full stop is added, which characters are replaced by
// U+FFFD, and how a long quoted piece is shortened around an ellipsis. Some rows combine them,
// because the result depends on the order in which they are applied. The long inputs are built by
// Repeat when the program starts.
struct ErrorTextCase {
    const char* name;
    // A std::string and not a char pointer, so that a row can carry a NUL inside its message.
    std::string message;
    std::string shown;
};

// Takes a string and not a char, since a piece such as U+00E4 is more than one byte in UTF-8. A
// count of zero or less gives an empty string.
std::string Repeat(const std::string& piece, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += piece;
    return repeated;
}

// Has to stay above the table, which calls substr on it: both are initialized at run time, in the
// order they are defined. The digit at index i is i mod 10, so an expected text shows where the
// cut fell.
const std::string HUNDRED = Repeat("0123456789", 10);

// A piece of over 60 characters becomes its first 30, an ellipsis and its last 29, 60 in all; of
// 61 digits, those at 30 and 31 go. Marks are capped at four first: 100 digits, Z and four marks
// leave a tail of 24 digits, Z and the marks. Each byte that is not valid UTF-8 gives its own
// U+FFFD, so a cut sequence of two bytes gives two. The NUL row passes its length, 36, because a
// char pointer would end at the NUL. Literals are split where a following digit would join the
// escape.
const ErrorTextCase ERROR_TEXT_CASES[] = {
    // The full stop.
    {"empty", "", ""},
    {"letter", "'x' is not a valid integer value", "'x' is not a valid integer value."},
    {"full_stop", "Done.", "Done."},
    {"quote", "'5x'", "'5x'"},
    {"exclamation", "Stop!", "Stop!"},
    {"hyphen", "a-", "a-"},
    {"slash", "a/", "a/."},
    {"digit", "a 1", "a 1."},
    {"blank", "a ", "a "},
    {"non_ascii", "größe ä", "größe ä."},
    // Characters that show nothing or rearrange the rest.
    {"nul_inside_the_piece",
     std::string("'12\0"
                 "34' is not a valid integer value",
                 36),
     "'12\uFFFD34' is not a valid integer value."},
    {"right_to_left_override", "'\u202E12' is not a valid integer value", "'\uFFFD12' is not a valid integer value."},
    {"line_break_and_tab", "'1\n2\t3' is not a valid integer value", "'1\uFFFD2\uFFFD3' is not a valid integer value."},
    {"isolate_and_zero_width", "'\u20665\u200B\u2069' is not a valid integer value",
     "'\uFFFD5\uFFFD\uFFFD' is not a valid integer value."},
    {"line_and_paragraph_separators", "'1\u20282\u20293' is not a valid integer value",
     "'1\uFFFD2\uFFFD3' is not a valid integer value."},
    {"soft_hyphen_and_byte_order_mark", "'\u00AD1\uFEFF' is not a valid integer value",
     "'\uFFFD1\uFFFD' is not a valid integer value."},
    {"delete_in_plain_ascii",
     "'1\x7F"
     "2' is not a valid integer value",
     "'1\uFFFD2' is not a valid integer value."},
    {"delete_and_c1_control", "'1\x7F\u0085' is not a valid integer value",
     "'1\uFFFD\uFFFD' is not a valid integer value."},
    {"tag_character", "'1\U000E0041' is not a valid integer value", "'1\uFFFD' is not a valid integer value."},
    {"letters_of_other_scripts_stay", "'\u0663\u0664 \u05D0' is not a valid integer value",
     "'\u0663\u0664 \u05D0' is not a valid integer value."},
    {"emoji_stays", "'\U0001F600' is not a valid integer value", "'\U0001F600' is not a valid integer value."},
    {"bytes_that_are_not_utf8", "'1\xFF\xC0\xAF' is not a valid integer value",
     "'1\uFFFD\uFFFD\uFFFD' is not a valid integer value."},
    {"cut_sequence_at_the_end", "ends in half a letter \xE2\x82", "ends in half a letter \uFFFD\uFFFD."},
    {"full_stop_rule_reads_the_message", "ends in a control\x01", "ends in a control\uFFFD"},
    // Long quoted pieces.
    {"sixty_characters_stay_whole", "'" + HUNDRED.substr(0, 60) + "' is not a valid integer value",
     "'" + HUNDRED.substr(0, 60) + "' is not a valid integer value."},
    {"sixty_one_characters_shortened", "'" + HUNDRED.substr(0, 61) + "' is not a valid integer value",
     "'012345678901234567890123456789\u202623456789012345678901234567890' is not a valid integer value."},
    {"hundred_characters_shortened", "'" + HUNDRED + "' is not a valid integer value",
     "'012345678901234567890123456789\u202612345678901234567890123456789' is not a valid integer value."},
    {"long_and_unreadable", "'\u202E" + HUNDRED + "' is not a valid integer value",
     "'\uFFFD01234567890123456789012345678\u202612345678901234567890123456789' is not a valid integer value."},
    {"characters_not_bytes_are_counted", "'" + Repeat("\u00E4", 61) + "'",
     "'" + Repeat("\u00E4", 30) + "\u2026" + Repeat("\u00E4", 29) + "'"},
    // Combining marks are capped as on the printed page, before the piece is shortened.
    {"run_of_combining_marks", "'Z" + Repeat("\u0301", 200) + "' is not a valid integer value",
     "'Z\u0301\u0301\u0301\u0301' is not a valid integer value."},
    // A long piece ending in a run of marks: the run is capped from its start, not from where the
    // tail shown begins.
    {"long_piece_ending_in_marks", "'" + HUNDRED + "Z" + Repeat("\u0301", 200) + "' is not a valid integer value",
     "'012345678901234567890123456789\u2026678901234567890123456789Z\u0301\u0301\u0301\u0301' is not a valid "
     "integer value."},
};

void PrintTo(const ErrorTextCase& c, std::ostream* out) { *out << c.name; }

class ErrorTextTest : public testing::TestWithParam<ErrorTextCase> {};

// Both sides are std::string, so the comparison covers the full length and does not end at a NUL.
TEST_P(ErrorTextTest, ShowsTheBoxText) { EXPECT_EQ(ErrorBoxText(GetParam().message), GetParam().shown); }

INSTANTIATE_TEST_SUITE_P(Messages, ErrorTextTest, testing::ValuesIn(ERROR_TEXT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pondrix
