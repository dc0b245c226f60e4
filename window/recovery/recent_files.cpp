// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/recovery/recent_files.h"

#include "window/base/whole_file.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QUrl>

#include <algorithm>

namespace pondrix {

namespace {

// One file URL a line, so that any name, line breaks included, fits on its line, and after it,
// past a blank, the part's name percent-encoded.
constexpr QLatin1String RECORD(".recent-files");
constexpr QLatin1String LOCK(".recent-files.lock");
// A record is a few kilobytes at most; anything longer is not one.
constexpr qint64 LARGEST_RECORD = 64 * 1024;
constexpr int LOCK_WAIT_MS = 2000;

}  // namespace

std::vector<TRecentFile> RecentFiles(const QString& folder)
{
    QFile record(QDir(folder).filePath(RECORD));
    if (!record.open(QIODevice::ReadOnly))
        return {};
    std::vector<TRecentFile> files;
    for (const QByteArray& line : record.read(LARGEST_RECORD).split('\n')) {
        const qsizetype blank = line.indexOf(' ');
        const QUrl url = QUrl::fromEncoded(blank < 0 ? line : line.first(blank), QUrl::StrictMode);
        if (!url.isLocalFile() || qsizetype(files.size()) >= RECENT_FILE_COUNT)
            continue;
        const QString path = url.toLocalFile();
        if (std::ranges::find(files, path, &TRecentFile::path) != files.end())
            continue;
        files.push_back({path, blank < 0 ? QString() : QUrl::fromPercentEncoding(line.sliced(blank + 1))});
    }
    return files;
}

QString AddRecentFile(const QString& folder, const QString& path, const QString& part)
{
    QLockFile lock(QDir(folder).filePath(LOCK));
    if (!lock.tryLock(LOCK_WAIT_MS))
        return QStringLiteral("another window holds its list of recent files");
    std::vector<TRecentFile> files = RecentFiles(folder);
    std::erase_if(files, [&](const TRecentFile& file) { return file.path == path; });
    files.insert(files.begin(), {path, part});
    QByteArray text;
    for (std::size_t i = 0; i < std::min(files.size(), std::size_t(RECENT_FILE_COUNT)); ++i) {
        text += QUrl::fromLocalFile(files[i].path).toEncoded();
        if (!files[i].part.isEmpty())
            text += ' ' + QUrl::toPercentEncoding(files[i].part);
        text += '\n';
    }
    return WriteWholeFile(QDir(folder).filePath(RECORD), text);
}

}  // namespace pondrix
