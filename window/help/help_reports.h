// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pages the help window shows in place of the help text: while a file is read, and when
// it cannot be shown.
#pragma once

#include <QString>

namespace pondrix {

QString OpeningText(const QString& path);

// Names the file and every place it was looked for.
QString MissingFileText(const QString& fileName);

QString DamagedFileText(const QString& path, const QString& reason);

}  // namespace pondrix
