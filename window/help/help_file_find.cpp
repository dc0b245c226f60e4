// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/help/help_file_find.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace pondrix {

// Turns a bare file name into three candidate paths and returns the first that exists, so a copy
// beside the executable wins over an installed one.
QStringList HelpFilePlaces(const QString& fileName)
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    return {
        programDir.filePath(fileName),
        QDir::cleanPath(programDir.filePath(QStringLiteral(PONDRIX_DATA_FROM_PROGRAM "/") + fileName)),
        QDir(QDir::currentPath()).filePath(fileName),
    };
}

QString FindHelpFile(const QString& fileName)
{
    // An empty name would give the folder itself, which exists and would pass for a found file.
    if (fileName.isEmpty()) {
        return {};
    }
    for (const QString& place : HelpFilePlaces(fileName)) {
        if (QFileInfo::exists(place)) {
            return place;
        }
    }
    return {};
}

}  // namespace pondrix
