// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/recovery/recent_files.h"

#include "window/base/whole_file.h"
#include "window/recovery/state_file.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>

namespace pondrix {

namespace {

// One file URL a line, so that any name, line breaks included, fits on its line, and after it,
// past a blank, the part's name percent-encoded.
constexpr QLatin1String RECORD(".recent-files");
constexpr QLatin1String LOCK(".recent-files.lock");
// A record is a few kilobytes at most; anything longer is not one.
constexpr qint64 LARGEST_RECORD = 64 * 1024;
constexpr int LOCK_WAIT_MS = 2000;
constexpr int LOCK_TRY_MS = 10;

// Held by one window at a time while it rewrites the record; another waits a little for it.
bool TakeTurn(const TStateFile& lock)
{
    const QDeadlineTimer deadline(LOCK_WAIT_MS);
    while (::flock(lock.Descriptor(), LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired())
            return false;
        QThread::msleep(LOCK_TRY_MS);
    }
    return true;
}

}  // namespace

std::vector<TRecentFile> RecentFiles(const QString& folder)
{
    std::vector<TRecentFile> files;
    for (const QByteArray& line : ReadStateFile(QDir(folder).filePath(RECORD), LARGEST_RECORD).split('\n')) {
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
    // The lock goes with the descriptor, when the file closes. The lock file holds nothing, so
    // one that is no regular file is made anew.
    const QString lockPath = QDir(folder).filePath(LOCK);
    std::optional<TStateFile> lock(std::in_place, lockPath, O_RDWR | O_CREAT);
    if (lock->Error() == EINVAL && ::unlink(QFile::encodeName(lockPath).constData()) == 0)
        lock.emplace(lockPath, O_RDWR | O_CREAT | O_EXCL);
    if (!lock->IsOpen())
        return QStringLiteral("its list of recent files cannot be locked: %1").arg(lock->Fault());
    if (!TakeTurn(*lock))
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
