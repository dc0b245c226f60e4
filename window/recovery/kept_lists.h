// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The kept lists of the state folder, as "Recent work" shows them: each list a window kept,
// and any other file found there, which is listed too and opens as any file does.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace pondrix {

// How many lists the folder keeps: the one being worked on and those ended before it.
inline constexpr std::size_t KEPT_LIST_COUNT = 10;

struct TKeptList {
    QString path;
    // When the list started; for a file of another kind, when it was last changed.
    QDateTime started;
    // Its whole steps; unknown for a damaged file or one of another kind.
    std::optional<qint64> steps;
    // The file it was saved to or opened from; empty if none.
    QString listFile;
    // The part's name, as the list last named it; empty if none.
    QString part = {};
};

// The folder's lists, newest first, at most count. A list that no window holds any more and
// whose last write was cut short is first cut back to its whole rows, so that it opens. Lists
// that never got a step are left out.
std::vector<TKeptList> ListKeptWork(const QString& folder, std::size_t count = KEPT_LIST_COUNT);

// Removes the oldest of the program's own lists beyond keep, with their info, except those a
// window still holds. Files of other kinds are never removed.
void PruneKeptLists(const QString& folder, std::size_t keep = KEPT_LIST_COUNT);

}  // namespace pondrix
