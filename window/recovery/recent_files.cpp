// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/recovery/recent_files.h"

#include "window/base/whole_file.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QUrl>

namespace pondrix {

namespace {

// One file URL a line, so that any name, line breaks included, fits on its line.
constexpr QLatin1String RECORD(".recent-files");
constexpr QLatin1String LOCK(".recent-files.lock");
// A record is a few kilobytes at most; anything longer is not one.
constexpr qint64 LARGEST_RECORD = 64 * 1024;
constexpr int LOCK_WAIT_MS = 2000;

}  // namespace

QStringList RecentFiles(const QString& folder)
{
    QFile record(QDir(folder).filePath(RECORD));
    if (!record.open(QIODevice::ReadOnly))
        return {};
    QStringList files;
    for (const QByteArray& line : record.read(LARGEST_RECORD).split('\n')) {
        const QUrl url = QUrl::fromEncoded(line, QUrl::StrictMode);
        if (url.isLocalFile() && !files.contains(url.toLocalFile()) && files.size() < RECENT_FILE_COUNT)
            files << url.toLocalFile();
    }
    return files;
}

QString AddRecentFile(const QString& folder, const QString& path)
{
    QLockFile lock(QDir(folder).filePath(LOCK));
    if (!lock.tryLock(LOCK_WAIT_MS))
        return QStringLiteral("another window holds its list of recent files");
    QStringList files = RecentFiles(folder);
    files.removeAll(path);
    files.prepend(path);
    QByteArray text;
    for (const QString& file : files.first(std::min(files.size(), RECENT_FILE_COUNT)))
        text += QUrl::fromLocalFile(file).toEncoded() + '\n';
    return WriteWholeFile(QDir(folder).filePath(RECORD), text);
}

}  // namespace pondrix
