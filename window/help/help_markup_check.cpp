// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/help/help_markup_check.h"

#include "window/help/help_limits.h"

#include <algorithm>
#include <vector>

namespace pondrix {

namespace {

// Elements whose start tag has no end tag.
bool IsVoid(QStringView name)
{
    // Compared as they stand, so the name must already be in lower case, as MarkupFault makes it.
    // These elements are never put on the stack, where they would wait for an end tag that does
    // not come.
    static const char* const names[] = {"area",  "base", "br",   "col",   "embed",  "hr",    "img",
                                        "input", "link", "meta", "param", "source", "track", "wbr"};
    for (const char* voidName : names) {
        if (name == QLatin1String(voidName)) {
            return true;
        }
    }
    return false;
}

// Elements that start a new paragraph of the laid-out text.
bool StartsBlock(QStringView name)
{
    static const char* const names[] = {"blockquote", "body", "center", "dd", "div", "dl", "dt", "h1",
                                        "h2",         "h3",   "h4",     "h5", "h6",  "hr", "li", "ol",
                                        "p",          "pre",  "table",  "td", "th",  "tr", "ul"};
    for (const char* blockName : names) {
        if (name == QLatin1String(blockName)) {
            return true;
        }
    }
    return false;
}

// Header and data cells count alike, and either one ends the other.
bool IsCell(QStringView name) { return name == u"td" || name == u"th"; }

// The open elements, with the implied end tags of HTML: a new item, cell, row or paragraph
// ends the one before it, so well-formed loose markup is not counted as nesting.
class TOpenElements {
public:
    void Open(const QString& name)
    {
        // Looking at the top of an empty stack is not allowed, and with nothing open there is
        // nothing to end.
        if (!stack_.empty()) {
            const QString& top = stack_.back();
            const bool endsTop =
                (name == top &&
                 (name == u"p" || name == u"li" || name == u"dt" || name == u"dd" || name == u"option")) ||
                (IsCell(name) && IsCell(top)) || ((name == u"dt" || name == u"dd") && (top == u"dt" || top == u"dd")) ||
                (top == u"p" && StartsBlock(name));
            if (endsTop) {
                // top refers into the stack and is dead after this call, so the row check below
                // reads the stack afresh.
                Close(top);
            }
            // A new row may have to end two elements, the last cell and then its row: with table,
            // tr, td open, another tr leaves table, tr. A paragraph open in that cell was already
            // ended above, as tr starts a block.
            if (name == u"tr") {
                if (!stack_.empty() && IsCell(stack_.back())) {
                    Close(stack_.back());
                }
                if (!stack_.empty() && stack_.back() == u"tr") {
                    Close(QStringLiteral("tr"));
                }
            }
        }
        stack_.push_back(name);
        if (name == u"table") {
            ++tables_;
        }
        // Measured after the implied ends, so a hundred list items without end tags, one after
        // another, count as one level.
        maxDepth_ = std::max(maxDepth_, static_cast<int>(stack_.size()));
        maxTables_ = std::max(maxTables_, tables_);
    }

    // Ends the innermost open element of that name and all within it; a stray end tag is
    // ignored.
    void Close(const QString& name)
    {
        // Searches from the innermost element outwards. With table, tr, td open, closing tr
        // removes tr and td and keeps table.
        for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
            if (*it == name) {
                // The base of a reverse iterator lies one past its element, so stepping on once
                // gives a forward iterator to the match itself, which is then erased too.
                const auto keep = std::next(it).base();
                for (auto gone = keep; gone != stack_.end(); ++gone) {
                    // Closing an outer element can take tables with it; each must be counted off
                    // or InTable would stay true for the text that follows.
                    if (*gone == u"table") {
                        --tables_;
                    }
                }
                stack_.erase(keep, stack_.end());
                return;
            }
        }
    }

    bool InTable() const { return tables_ > 0; }
    int MaxDepth() const { return maxDepth_; }
    int MaxTableDepth() const { return maxTables_; }

private:
    std::vector<QString> stack_;
    int tables_ = 0;
    int maxDepth_ = 0;
    int maxTables_ = 0;
};

// Gives the position just after the end text, or the end of the whole text when it is missing,
// which stops the caller's loop.
qsizetype SkipPast(QStringView html, qsizetype from, QStringView end)
{
    const qsizetype at = html.indexOf(end, from);
    return at < 0 ? html.size() : at + end.size();
}

// The end of a tag that starts at from, stepping over quoted attribute values.
qsizetype TagEnd(QStringView html, qsizetype from)
{
    // Null while outside quotes, else the quote mark that must end the value. In <a title="x>y">
    // the first ">" is therefore skipped, and an apostrophe within double quotes ends nothing.
    QChar quote;
    for (qsizetype i = from; i < html.size(); ++i) {
        const QChar c = html[i];
        if (!quote.isNull()) {
            if (c == quote) {
                quote = QChar();
            }
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            return i;
        }
    }
    return html.size();
}

}  // namespace

// Goes through the markup once without building a document, gathering totals and maxima, and
// judges them only at the end. Cells and table characters are summed over the whole file: two
// tables of 300 cells exceed a limit of 500.
QString MarkupFault(QStringView html)
{
    TOpenElements open;
    int cells = 0;
    int blockCharacters = 0;
    int longestBlock = 0;
    int tableCharacters = 0;
    qsizetype i = 0;
    while (i < html.size()) {
        if (html[i] != u'<') {
            // Characters are counted as written, blanks and line breaks included, so an entity
            // such as "&amp;" counts as five.
            longestBlock = std::max(longestBlock, ++blockCharacters);
            if (open.InTable()) {
                ++tableCharacters;
            }
            ++i;
            continue;
        }
        if (html.sliced(i).startsWith(u"<!--")) {
            i = SkipPast(html, i + 4, u"-->");
            continue;
        }
        const bool end = i + 1 < html.size() && html[i + 1] == u'/';
        qsizetype nameEnd = i + (end ? 2 : 1);
        while (nameEnd < html.size() && html[nameEnd].isLetterOrNumber()) {
            ++nameEnd;
        }
        // For "</H2 >" the name starts two places on, stops at the blank and becomes "h2".
        const QString name = html.sliced(i + (end ? 2 : 1), nameEnd - i - (end ? 2 : 1)).toString().toLower();
        const qsizetype close = TagEnd(html, nameEnd);
        const bool selfClosing = close > i && html[close - 1] == u'/';
        i = close + 1;
        if (name.isEmpty()) {
            continue;  // a declaration, a processing instruction or a lone "<"
        }
        // Both start and end tags begin the count anew, while inline tags and br let it run on:
        // "ab<b>cd</b>" is one run of four.
        if (StartsBlock(name)) {
            blockCharacters = 0;
        }
        if (end) {
            open.Close(name);
            continue;
        }
        if (name == u"style" || name == u"script") {
            i = SkipPast(html, i, QStringLiteral("</%1").arg(name));
            continue;
        }
        if (IsCell(name)) {
            ++cells;
        }
        if (!selfClosing && !IsVoid(name)) {
            open.Open(name);
        }
    }
    // Values equal to a limit pass, and only the first limit exceeded is reported.
    if (open.MaxTableDepth() > THelpLimits::MAX_TABLE_DEPTH) {
        return QStringLiteral("its tables are nested more than %1 deep").arg(THelpLimits::MAX_TABLE_DEPTH);
    }
    if (open.MaxDepth() > THelpLimits::MAX_DEPTH) {
        return QStringLiteral("its elements are nested more than %1 deep").arg(THelpLimits::MAX_DEPTH);
    }
    if (cells > THelpLimits::MAX_TABLE_CELLS) {
        return QStringLiteral("it has more than %1 table cells").arg(THelpLimits::MAX_TABLE_CELLS);
    }
    if (tableCharacters > THelpLimits::MAX_TABLE_CHARACTERS) {
        return QStringLiteral("it has more than %1 characters in tables").arg(THelpLimits::MAX_TABLE_CHARACTERS);
    }
    if (longestBlock > THelpLimits::MAX_BLOCK_CHARACTERS) {
        return QStringLiteral("it has a paragraph longer than %1 characters").arg(THelpLimits::MAX_BLOCK_CHARACTERS);
    }
    return {};
}

}  // namespace pondrix
