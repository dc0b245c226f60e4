// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/recovery/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace pondrix {

// Works out where the program's files go and makes such a folder on request. StateFolder and
// FirstSaveFolder only work out a path, while MakePrivateFolder is the one that changes the disk.
QString StateFolder()
{
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    const QString base = QDir::isAbsolutePath(state) ? state : QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(base + QStringLiteral("/pondrix"));
}

QString MakePrivateFolder(const QString& folder)
{
    const QString clean = QDir::cleanPath(folder);
    // A folder already there is left as it is, its permissions included.
    if (QFileInfo(clean).isDir())
        return {};
    // From the top down, so that each folder is made inside one that is there.
    qsizetype at = clean.indexOf(QLatin1Char('/'), 1);
    for (;;) {
        const QString part = at < 0 ? clean : clean.first(at);
        // For "/a/b/c" this makes "/a", "/a/b" and "/a/b/c" in turn; EEXIST is passed over, since
        // upper folders are often there already.
        if (::mkdir(QFile::encodeName(part).constData(), 0700) != 0 && errno != EEXIST)
            return QString::fromLocal8Bit(std::strerror(errno));
        if (at < 0)
            break;
        at = clean.indexOf(QLatin1Char('/'), at + 1);
    }
    // EEXIST also comes back when a plain file has the name, so the result is checked again.
    if (!QFileInfo(clean).isDir())
        return QStringLiteral("it is not a folder");
    return {};
}

QString FirstSaveFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

}  // namespace pondrix
