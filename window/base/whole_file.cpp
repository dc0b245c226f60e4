// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/base/whole_file.h"

#include <QSaveFile>

#include <unistd.h>

#include <cerrno>

namespace pondrix {

namespace {

// The words the system has for an error number; thread-safe, unlike strerror.
QString SystemReason(int error) { return qt_error_string(error); }

// A device's own error text, unless it has none worth showing.
QString DeviceReason(const QFileDevice& file)
{
    const QString reason = file.errorString();
    return reason.isEmpty() || reason == QLatin1String("Unknown error") ? QStringLiteral("the file cannot be written")
                                                                        : reason;
}

// QFileDevice keeps no reason for a short write and QSaveFile::commit() goes on after a failed
// flush or sync, so the bytes go straight to the temporary file's descriptor and each write is
// checked here: a short write is followed by another, which then says why it fails.
QString WriteAll(int fd, QByteArrayView bytes)
{
    const char* next = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, std::size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return SystemReason(errno);
        if (written == 0)
            return SystemReason(EIO);
        next += written;
        left -= written;
    }
    return {};
}

// Some file systems (NFS, those that allocate late) report a full disk only when the data is
// flushed. A file system that cannot sync this file says EINVAL and has nothing to report.
QString SyncToDisk(int fd)
{
    while (::fdatasync(fd) != 0) {
        if (errno == EINTR)
            continue;
        return errno == EINVAL ? QString() : SystemReason(errno);
    }
    return {};
}

}  // namespace

QString WriteWholeFile(const QString& path, QByteArrayView bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return DeviceReason(file);
    QString fault = WriteAll(file.handle(), bytes);
    if (fault.isEmpty())
        fault = SyncToDisk(file.handle());
    if (!fault.isEmpty()) {
        // The temporary file goes with the object; the old file is never touched.
        file.cancelWriting();
        return fault;
    }
    if (!file.commit())
        return DeviceReason(file);
    return {};
}

}  // namespace pondrix
