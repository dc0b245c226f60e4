// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Checks a help file before it is laid out, so that no file can hold up the program: the
// text layout takes time that grows steeply with nesting, table size and paragraph length.
#pragma once

#include <QString>
#include <QStringView>

namespace pondrix {

// What a help file may hold. The program's own file is about 26 KB, nests elements about
// eight deep and tables once, and has a few hundred keywords and table cells and about 4000
// characters in tables.
struct THelpLimits {
    static constexpr qint64 MAX_BYTES = 2'000'000;
    static constexpr int MAX_DEPTH = 64;
    static constexpr int MAX_TABLE_DEPTH = 3;
    static constexpr int MAX_TABLE_CELLS = 500;
    static constexpr int MAX_TABLE_CHARACTERS = 20'000;  // a table is laid out all at once
    // A paragraph is laid out in one step: 4000 characters take about 60 ms, while the
    // program's own longest paragraph has under a hundred.
    static constexpr int MAX_BLOCK_CHARACTERS = 4'000;
    static constexpr int MAX_KEYWORDS = 1000;
};

// The text of a help file, or why it cannot be shown.
struct THelpText {
    QString html;
    QString fault;  // empty when the text may be laid out
};

// Reads a help file without ever waiting on it: only a regular file (a link is followed, and
// must end at one) of at most MAX_BYTES that is valid UTF-8 text with no NUL byte.
THelpText ReadHelpText(const QString& path);

// Why the markup cannot be laid out within the limits, or an empty string.
QString MarkupFault(QStringView html);

}  // namespace pondrix
