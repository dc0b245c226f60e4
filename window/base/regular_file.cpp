// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/base/regular_file.h"

#include "window/base/descriptor.h"

#include <QFile>
#include <QStringDecoder>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pondrix {

namespace {

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)).toLower(); }

// Reads at most limit + 1 bytes, so a file that grew after it was measured is still caught.
bool ReadUpTo(int fd, qint64 limit, QByteArray& bytes)
{
    bytes.clear();
    char buffer[65536];
    // An exact fit is read on until end of file, so only a file longer than limit leaves more than
    // limit bytes behind.
    while (bytes.size() <= limit) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal cut the read short before any data came; try again.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            break;
        }
        bytes.append(buffer, got);
    }
    return true;
}

// Whole decimal megabytes, rounded down: 2'500'000 gives "2 MB".
QString LargerThan(qint64 maxBytes) { return QStringLiteral("it is larger than %1 MB").arg(maxBytes / 1'000'000); }

}  // namespace

// An empty file gives empty bytes and an empty fault, so callers must test fault, not bytes.
TFileBytes ReadRegularFile(const QString& path, qint64 maxBytes)
{
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    const TDescriptor fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        return {{}, QStringLiteral("it cannot be opened (%1)").arg(SystemReason(errno))};
    }
    // Zeroed, so that after a failed fstat the mode is no folder's and the second message is
    // chosen.
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return {{},
                S_ISDIR(status.st_mode) ? QStringLiteral("it is a folder, not a file")
                                        : QStringLiteral("it is not a regular file")};
    }
    // Refuses a file known to be too large before reading any of it.
    if (status.st_size > maxBytes) {
        return {{}, LargerThan(maxBytes)};
    }
    QByteArray bytes;
    if (!ReadUpTo(fd.get(), maxBytes, bytes)) {
        return {{}, QStringLiteral("it cannot be read (%1)").arg(SystemReason(errno))};
    }
    // Files such as those under /proc report size 0 yet hold data, so the bytes read are counted
    // too.
    if (bytes.size() > maxBytes) {
        return {{}, LargerThan(maxBytes)};
    }
    return {std::move(bytes), {}};
}

TFileText ReadTextFile(const QString& path, qint64 maxBytes)
{
    TFileBytes file = ReadRegularFile(path, maxBytes);
    if (!file.fault.isEmpty()) {
        return {{}, file.fault};
    }
    // NUL is valid UTF-8, so the decoder would let it through.
    if (file.bytes.contains('\0')) {
        return {{}, QStringLiteral("it holds binary data, not text")};
    }
    // Stateless makes a character cut off at the end an error instead of keeping it for a next
    // call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Decoding happens on conversion to QString; with auto, hasError() would be asked too early.
    QString text = decoder.decode(file.bytes);
    if (decoder.hasError()) {
        return {{}, QStringLiteral("it is not valid UTF-8 text")};
    }
    return {std::move(text), {}};
}

}  // namespace pondrix
