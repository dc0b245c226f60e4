// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Recent work" submenu: the kept lists (the time of each one's last step, its steps, its
// file), then the files last saved or opened. It is filled anew each time it opens.
#pragma once

#include <QString>

#include <functional>

class QMenu;

namespace pondrix {

class TWorkKeeper;
struct TKeptList;
struct TRecentFile;

// Adds the submenu to the menu; choosing an entry calls open with its path.
QMenu* AddRecentWorkMenu(QMenu& menu, TWorkKeeper& keeper, std::function<void(const QString& path)> open);

// An entry's text: "2026-12-15 18:30:12, 5 steps, plates.csv" for a kept list (its last step in
// local time), with ", part Flange DN150" where the list names its part; "notes.txt, changed
// 2026-12-15 18:30:12" for a file of another kind.
QString KeptListEntry(const TKeptList& list);
// "plates.csv in /home/ann/Documents", with the part the same way.
QString RecentFileEntry(const TRecentFile& file);

}  // namespace pondrix
