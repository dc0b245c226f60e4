// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the hidden info file beside a kept list records: how much of the list is whole, whether
// its window ended it, and which file the list belongs to. It is written after each step's
// rows, so a write cut short can be cut back to the rows it counts.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace pondrix {

struct TKeptListInfo {
    qint64 length = 0;  // bytes of the list file that hold whole rows, the header included
    qint64 steps = 0;   // the steps among those rows
    // Its window ended it (Reset, Open, the window closed), or a later window told the user of
    // it; a list that a crash or a kill ended is not ended until then.
    bool ended = false;
    QString listFile;   // the file the list was saved to or opened from; empty if none
    QString part = {};  // the part's name, as the list names it; empty if none
    bool operator==(const TKeptListInfo&) const = default;
};

// An info text is a few hundred bytes, and a long file name some kilobytes more.
inline constexpr qint64 KEPT_INFO_BYTES = 64 * 1024;

// The info as a short text whose numbers have a fixed width, so that an update of the counts
// rewrites it in place at the same length.
QByteArray InfoText(const TKeptListInfo& info);

// Reads an info text; empty when it is not one InfoText writes. The info of a list kept
// before ends were recorded counts as ended; one written before infos named the part reads
// with none.
std::optional<TKeptListInfo> ReadInfo(const QByteArray& text);

}  // namespace pondrix
