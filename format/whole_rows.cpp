// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/whole_rows.h"

#include <array>
#include <cerrno>

#include <unistd.h>

namespace pondrix::format {

bool ScanWholeRows(int fd, std::int64_t from, TWholeRows& found)
{
    found = {from, 0};
    std::array<char, 65536> block{};
    bool quoted = false;
    std::int64_t at = from;
    for (;;) {
        const ssize_t got = ::pread(fd, block.data(), block.size(), at);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        for (ssize_t i = 0; i < got; ++i) {
            // A doubled quote inside a quoted field turns quoting off and on again, so counting
            // quotes is enough to know whether a line feed is inside a field.
            if (block[std::size_t(i)] == '"')
                quoted = !quoted;
            else if (block[std::size_t(i)] == '\n' && !quoted) {
                found.end = at + i + 1;
                ++found.rows;
            }
        }
        at += got;
    }
}

}  // namespace pondrix::format
