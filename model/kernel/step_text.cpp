// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/kernel/step_text.h"

#include "model/model_limits.h"

#include <cstddef>

namespace pondrix::model {

namespace {

// Screens STEP text in one pass, without building anything from it. The text is trimmed, its
// opening marker checked, and each character then read in one of three states: plain, string or
// comment. Only plain characters count towards the limits on statements and parentheses, and the
// state left at the end helps tell a whole file from one cut short.
constexpr std::string_view START = "ISO-10303-21;";
constexpr std::string_view END = "END-ISO-10303-21;";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// The mark is looked for before the blanks go, so it counts only as the very first bytes.
std::string_view Trimmed(std::string_view text)
{
    // A UTF-8 byte order mark, as some writers put first.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string CutShort() { return "it is cut short: it does not end with " + std::string(END); }

}  // namespace

std::optional<std::string> StepTextFault(std::string_view text)
{
    text = Trimmed(text);
    if (!text.starts_with(START))
        return "it is not a STEP file: it does not begin with " + std::string(START);
    std::size_t statements = 0;
    int nesting = 0;
    bool inString = false;
    bool inComment = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inComment) {
            if (c == '*' && i + 1 < text.size() && text[i + 1] == '/') {
                inComment = false;
                ++i;
            }
            continue;
        }
        if (inString) {
            // A quote doubled stands for one quote.
            if (c == '\'') {
                if (i + 1 < text.size() && text[i + 1] == '\'')
                    ++i;
                else
                    inString = false;
            }
            continue;
        }
        switch (c) {
        case '\'':
            inString = true;
            break;
        case '/':
            if (i + 1 < text.size() && text[i + 1] == '*') {
                inComment = true;
                ++i;
            }
            break;
        case '(':
            if (++nesting > MAX_STEP_NESTING)
                return "its entities nest more than " + std::to_string(MAX_STEP_NESTING) + " parentheses deep";
            break;
        case ')':
            // A stray closing parenthesis is ignored; a count below zero would let later nesting
            // go deeper than the limit.
            if (nesting > 0)
                --nesting;
            break;
        case ';':
            // Each statement starts afresh, so parentheses left open in one do not add to the
            // next.
            nesting = 0;
            // Header and section statements count too, so the entities are fewer than this number.
            if (++statements > MAX_STEP_ENTITIES)
                return "it has more than " + std::to_string(MAX_STEP_ENTITIES) + " entities";
            break;
        default:
            break;
        }
    }
    // An end marker inside an unclosed string or comment does not make the file whole.
    if (inString || inComment || !text.ends_with(END))
        return CutShort();
    return std::nullopt;
}

}  // namespace pondrix::model
