// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a help file may hold, checked before it is laid out, so that no file can hold up the
// program: the text layout takes time that grows steeply with nesting, table size and
// paragraph length.
#pragma once

#include <QtGlobal>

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

}  // namespace pondrix
