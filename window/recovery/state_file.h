// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every file of the state folder is opened here, so that none of them can hold up the window:
// no link is followed, a FIFO or a device opens without waiting and is then refused, and only
// a regular file is read or written.
#pragma once

#include <QByteArray>
#include <QString>

namespace pondrix {

// An open file of the state folder, closed when it goes.
class TStateFile {
public:
    // Opens the file with the flags given (O_RDONLY, O_RDWR, O_CREAT...), adding O_NOFOLLOW,
    // O_NONBLOCK and O_CLOEXEC; a new file is readable by its owner alone. Anything but a
    // regular file is refused, with the error EINVAL.
    TStateFile(const QString& path, int flags);
    ~TStateFile();
    TStateFile(const TStateFile&) = delete;
    TStateFile& operator=(const TStateFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    int Descriptor() const { return fd_; }
    // Hands the descriptor over, to be closed by whoever takes it.
    int Release();
    // The size when it was opened.
    qint64 Size() const { return size_; }
    // Why it did not open: the error number, and the reason in words; 0 and empty when it did.
    int Error() const { return error_; }
    const QString& Fault() const { return fault_; }

private:
    int fd_ = -1;
    int error_ = 0;
    qint64 size_ = 0;
    QString fault_;
};

// The whole of a small file of the state folder, at most maxBytes of it; empty when it is not
// there, is no regular file or cannot be read.
QByteArray ReadStateFile(const QString& path, qint64 maxBytes);

}  // namespace pondrix
