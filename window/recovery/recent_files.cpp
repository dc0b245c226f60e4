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

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>

namespace pondrix {

namespace {

// One file URL a line, so that any name, line breaks included, fits on its line.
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

QStringList RecentFiles(const QString& folder)
{
    QStringList files;
    for (const QByteArray& line : ReadStateFile(QDir(folder).filePath(RECORD), LARGEST_RECORD).split('\n')) {
        const QUrl url = QUrl::fromEncoded(line, QUrl::StrictMode);
        if (url.isLocalFile() && !files.contains(url.toLocalFile()) && files.size() < RECENT_FILE_COUNT)
            files << url.toLocalFile();
    }
    return files;
}

QString AddRecentFile(const QString& folder, const QString& path)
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
    QStringList files = RecentFiles(folder);
    files.removeAll(path);
    files.prepend(path);
    QByteArray text;
    for (const QString& file : files.first(std::min(files.size(), RECENT_FILE_COUNT)))
        text += QUrl::fromLocalFile(file).toEncoded() + '\n';
    return WriteWholeFile(QDir(folder).filePath(RECORD), text);
}

}  // namespace pondrix
