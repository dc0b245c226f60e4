// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// After a crash or a kill, the next window tells once, without asking anything, of the work it
// finds kept in "Recent work".
#pragma once

#include "window/recovery/kept_lists.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace pondrix {

class TWorkKeeper;

// "Unsaved work from 06:25 (3 steps) is in Recent work.", for the latest of the lists, with
// "and 2 more lists are" for the others; its date as well where it is not today's. Empty for
// no lists.
QString UnendedWorkNotice(const std::vector<TKeptList>& lists, const QDateTime& now);

// Once the window has first been painted, so that the start waits for nothing, tells of the
// work windows left without ending it: to a screen reader, and in a line along the window's
// foot that the first key or click in the window takes away.
void TellOfUnendedWork(QWidget& window, TWorkKeeper& keeper, std::function<void(const QString& notice)> tell);

}  // namespace pondrix
