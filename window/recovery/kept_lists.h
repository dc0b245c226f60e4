// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The kept lists of the state folder, as "Recent work" shows them: each list a window kept,
// and any other file found there, which is listed too and opens as any file does. They go by
// the time of their last step, which is when their file last changed.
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
    // When its last step was kept; for a file of another kind, when it was last changed.
    QDateTime lastStep;
    // Its whole steps; unknown for a damaged file or one of another kind.
    std::optional<qint64> steps;
    // The file it was saved to or opened from; empty if none.
    QString listFile;
    // Its window went without ending it (a crash, a kill), and no window has told of it yet.
    bool unended = false;
    // The same time to the nanosecond, which orders the lists.
    qint64 order = 0;
    // The part's name, as the list last named it; empty if none.
    QString part = {};
};

// The folder's lists, the latest last step first, at most count. A list that no window holds
// any more and whose last write was cut short is first cut back to its whole rows, so that it
// opens; that keeps the time of its last step. Lists that never got a step are left out.
std::vector<TKeptList> ListKeptWork(const QString& folder, std::size_t count = KEPT_LIST_COUNT);

// Removes the program's own lists beyond the keep with the latest last steps, with their info,
// except those a window still holds. Files of other kinds are never removed.
void PruneKeptLists(const QString& folder, std::size_t keep = KEPT_LIST_COUNT);

// The lists whose windows went without ending them, the latest first; from now on they count
// as told of, so that a later window does not tell of them again.
std::vector<TKeptList> TakeUnendedLists(const QString& folder);

}  // namespace pondrix
