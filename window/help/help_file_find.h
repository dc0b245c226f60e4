// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the help file is looked for.
#pragma once

#include <QString>
#include <QStringList>

namespace pondrix {

// The places a bare help file name is looked for, in order: beside the executable, in the
// installed data folder, in the current folder.
QStringList HelpFilePlaces(const QString& fileName);

// The first of those places that holds the file; an empty string when it is nowhere.
QString FindHelpFile(const QString& fileName);

}  // namespace pondrix
