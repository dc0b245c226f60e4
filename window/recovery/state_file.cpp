// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/recovery/state_file.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pondrix {

// Opens files of the state folder and reads small ones whole. The constructor leaves either a
// descriptor with its size, or -1 with an error number and its words, so callers ask IsOpen first.
// ReadStateFile opens through the same class and turns a failure into empty bytes.
TStateFile::TStateFile(const QString& path, int flags)
{
    // O_NONBLOCK: opening a FIFO must not wait for a writer, nor a device for its carrier.
    fd_ = ::open(QFile::encodeName(path).constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        error_ = errno;
        fault_ = QString::fromLocal8Bit(std::strerror(error_));
        return;
    }
    struct stat status {};
    if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd_);
        // Keeps the destructor from closing the same number again, which by then may belong to
        // another file.
        fd_ = -1;
        error_ = EINVAL;
        fault_ = QStringLiteral("it is not a regular file");
        return;
    }
    size_ = status.st_size;
}

TStateFile::~TStateFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

int TStateFile::Release()
{
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

QByteArray ReadStateFile(const QString& path, qint64 maxBytes)
{
    const TStateFile file(path, O_RDONLY);
    if (!file.IsOpen())
        return {};
    QByteArray bytes;
    std::array<char, 4096> block{};
    while (bytes.size() < maxBytes) {
        const ssize_t got = ::read(file.Descriptor(), block.data(), block.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {};
        if (got == 0)
            break;
        bytes.append(block.data(), got);
    }
    // The last block can overshoot: with a maxBytes of 5000, two full blocks give 8192 bytes, cut
    // here to 5000.
    return bytes.first(std::min(bytes.size(), maxBytes));
}

}  // namespace pondrix
