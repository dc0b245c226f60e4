// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Finds where the whole rows of a CSV file end, so that a row cut short by a kill or a full
// disk can be cut off and the rest read as a list.
#pragma once

#include <cstdint>

namespace pondrix::format {

struct TWholeRows {
    std::int64_t end = 0;   // the offset just past the last line feed that ends a row
    std::int64_t rows = 0;  // the rows that end there or before, after the start of the scan
};

// Scans an open file descriptor from an offset where a row starts to its end. A line feed
// inside a quoted field does not end a row, as TCsvReader reads quotes. False when the file
// cannot be read.
bool ScanWholeRows(int fd, std::int64_t from, TWholeRows& found);

}  // namespace pondrix::format
