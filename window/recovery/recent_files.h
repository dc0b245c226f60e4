// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The files last saved or opened, newest first, kept in the state folder for every window of
// the user.
#pragma once

#include <QString>

#include <vector>

namespace pondrix {

inline constexpr qsizetype RECENT_FILE_COUNT = 8;

struct TRecentFile {
    QString path;
    QString part;  // the part's name the list gave when it was saved or opened; empty if none
    bool operator==(const TRecentFile&) const = default;
};

// The recent files recorded in the folder; none when there is no record or it cannot be read.
std::vector<TRecentFile> RecentFiles(const QString& folder);

// Puts a file first among the recent files, once, with its part, and keeps the newest
// RECENT_FILE_COUNT. Two windows that do this at once take turns. Empty, or the reason it could
// not be recorded.
QString AddRecentFile(const QString& folder, const QString& path, const QString& part = {});

}  // namespace pondrix
