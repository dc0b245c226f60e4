// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How a kept list's files are named: by when the list started (UTC, to the millisecond) and the
// process that keeps it, so that names sort by start and two windows never choose the same.
// For example "2026-12-15T18-30-12.345Z-4711.csv", with its info in the hidden
// ".2026-12-15T18-30-12.345Z-4711.csv.info" beside it.
#pragma once

#include <QDateTime>
#include <QString>

namespace pondrix {

// The name of a list started then by the process; a try after the first gets a number more,
// for when that name is taken.
QString KeptListName(const QDateTime& started, qint64 process, int attempt = 0);

// Whether a file name is one KeptListName makes.
bool IsKeptListName(const QString& fileName);

// When the list of a kept list's name started; invalid for any other name.
QDateTime KeptListStart(const QString& fileName);

// The info file that belongs to a kept list's file.
QString KeptListInfoPath(const QString& listPath);

}  // namespace pondrix
