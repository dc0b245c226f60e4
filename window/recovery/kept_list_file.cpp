// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/recovery/kept_list_file.h"

#include "window/recovery/kept_list_name.h"
#include "window/recovery/state_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace pondrix {

namespace {

// Tries a few names for when another window started a list in the same millisecond.
constexpr int NAME_ATTEMPTS = 100;

// Reads errno, so it has to be called before any other system call can overwrite the reason.
QString SystemReason() { return QString::fromLocal8Bit(std::strerror(errno)); }

int OpenNew(const QString& path, int more = 0)
{
    // O_EXCL makes the open fail with EEXIST when the name is taken, which Create relies on to
    // pass to its next name. Mode 0600 keeps the file to its owner.
    return ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | more, 0600);
}

// Writes all the bytes, in one call unless the system takes fewer. False with errno set when
// the rest cannot be written.
bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR)
            continue;
        // A write that takes nothing sets no errno, so one is set here for the caller to report.
        if (wrote == 0)
            errno = EIO;
        if (wrote <= 0)
            return false;
        // After a short write the loop goes on with the rest: of 10 bytes with 6 taken, the last 4
        // are tried next.
        bytes.remove_prefix(std::size_t(wrote));
    }
    return true;
}

}  // namespace

std::unique_ptr<TKeptListFile> TKeptListFile::Create(const QString& folder, const QDateTime& started, QString& fault)
{
    const qint64 process = QCoreApplication::applicationPid();
    for (int attempt = 0; attempt < NAME_ATTEMPTS; ++attempt) {
        const QString path = QDir(folder).filePath(KeptListName(started, process, attempt));
        // Appending, so that each step's rows go at the end in one call.
        const int fd = OpenNew(path, O_APPEND);
        // Only a taken name is worth another attempt; any other failure ends the search with its
        // reason.
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            fault = SystemReason();
            return nullptr;
        }
        // Held for as long as the window keeps the list: no other window mends or removes a list
        // that is held.
        ::flock(fd, LOCK_EX | LOCK_NB);
        const int infoFd = OpenNew(KeptListInfoPath(path));
        if (infoFd < 0) {
            fault = SystemReason();
            ::unlink(QFile::encodeName(path).constData());
            ::close(fd);
            return nullptr;
        }
        // From here the object owns both descriptors, so an early return closes them through the
        // destructor.
        std::unique_ptr<TKeptListFile> file(new TKeptListFile(path, fd, infoFd));
        if (!file->WriteInfo(fault))
            return nullptr;
        return file;
    }
    fault = QStringLiteral("every name for a list started at this time is taken");
    return nullptr;
}

std::unique_ptr<TKeptListFile> TKeptListFile::Hold(const QString& path, QString& fault)
{
    TStateFile list(path, O_RDWR | O_APPEND);
    if (!list.IsOpen()) {
        fault = list.Fault();
        return nullptr;
    }
    if (::flock(list.Descriptor(), LOCK_EX | LOCK_NB) != 0) {
        fault = errno == EWOULDBLOCK ? QStringLiteral("another window works on it") : SystemReason();
        return nullptr;
    }
    // Read under the lock, and before the open below can create an empty info.
    const std::optional<TKeptListInfo> known = ReadInfo(ReadStateFile(KeptListInfoPath(path), KEPT_INFO_BYTES));
    TStateFile info(KeptListInfoPath(path), O_RDWR | O_CREAT);
    if (!info.IsOpen()) {
        fault = info.Fault();
        return nullptr;
    }
    const qint64 length = list.Size();
    const qint64 infoBytes = info.Size();
    std::unique_ptr<TKeptListFile> file(new TKeptListFile(path, list.Release(), info.Release()));
    // The length comes from the list itself, not from the old info. Only the names are carried
    // over; the steps wait for HoldsExactly.
    file->info_.length = length;
    if (known) {
        file->info_.listFile = known->listFile;
        file->info_.part = known->part;
    }
    file->infoBytes_ = infoBytes;
    // Until HoldsExactly confirms the rows, Append refuses, the naming methods only remember their
    // text, and the destructor does not mark the list as ended.
    file->infoKnown_ = false;
    return file;
}

TKeptListFile::TKeptListFile(QString path, int fd, int infoFd) : path_(std::move(path)), fd_(fd), infoFd_(infoFd) {}

TKeptListFile::~TKeptListFile()
{
    // Files are unlinked before the descriptors close, so the lock is still held while they go. A
    // list held but never confirmed keeps its info as it was.
    if (!removed_ && info_.length == 0) {
        ::unlink(QFile::encodeName(KeptListInfoPath(path_)).constData());
        ::unlink(QFile::encodeName(path_).constData());
    } else if (!removed_ && infoKnown_ && !info_.ended) {
        info_.ended = true;
        QString fault;
        (void)WriteInfo(fault);
    }
    ::close(infoFd_);
    ::close(fd_);
}

bool TKeptListFile::HoldsExactly(std::string_view rows, qint64 steps)
{
    // The length is compared first because ReadsAs looks at no more than the bytes of rows: a file
    // of 120 bytes starting with the same 100 would otherwise match.
    if (info_.length != qint64(rows.size()) || !ReadsAs(rows))
        return false;
    // Changed in memory only; the next WriteInfo takes it to the disk.
    info_.steps = steps;
    infoKnown_ = true;
    return true;
}

// Read back in blocks, from the start.
bool TKeptListFile::ReadsAs(std::string_view rows) const
{
    std::array<char, 65536> block{};
    std::size_t at = 0;
    while (at < rows.size()) {
        // Reads at an explicit offset: 150000 bytes come as 65536, 65536 and 18928 when no read
        // falls short.
        const ssize_t got = ::pread(fd_, block.data(), std::min(block.size(), rows.size() - at), off_t(at));
        if (got < 0 && errno == EINTR)
            continue;
        // Zero means the file ended before the rows did. A short read is compared only as far as
        // it got.
        if (got <= 0 || rows.substr(at, std::size_t(got)) != std::string_view(block.data(), std::size_t(got)))
            return false;
        at += std::size_t(got);
    }
    return true;
}

void TKeptListFile::Remove()
{
    ::unlink(QFile::encodeName(KeptListInfoPath(path_)).constData());
    ::unlink(QFile::encodeName(path_).constData());
    // Keeps the destructor from unlinking the paths again or writing the info; it then just closes
    // the descriptors.
    removed_ = true;
}

bool TKeptListFile::Append(std::string_view rows, qint64 steps, QString& fault)
{
    if (!infoKnown_) {
        fault = QStringLiteral("the list it goes on with is not as it was opened");
        return false;
    }
    // The rows go in before the info counts them, so a crash in between leaves uncounted bytes
    // rather than a count of missing ones.
    if (!WriteAll(fd_, rows)) {
        // Taken before ftruncate can change errno. With 400 bytes counted and 50 of a new row
        // written, the cut goes back to 400, and O_APPEND puts the next write there.
        fault = SystemReason();
        // Whatever part of the rows got written is taken back; shortening needs no space.
        while (::ftruncate(fd_, info_.length) != 0 && errno == EINTR) {
        }
        return false;
    }
    info_.length += qint64(rows.size());
    info_.steps += steps;
    // A held list may have been marked as ended when it was last closed; new rows open it again.
    info_.ended = false;
    return WriteInfo(fault);
}

bool TKeptListFile::Rewrite(std::string_view whole, qint64 steps, QString& fault)
{
    info_.length = 0;
    info_.steps = 0;
    if (!WriteInfo(fault))
        return false;
    int cut;
    do
        cut = ::ftruncate(fd_, 0);
    while (cut != 0 && errno == EINTR);
    if (cut != 0) {
        fault = SystemReason();
        return false;
    }
    // With the length at 0 and the file empty, Append writes from the start and counts the whole
    // list.
    return Append(whole, steps, fault);
}

void TKeptListFile::StartWriteBack() const
{
    ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
    ::sync_file_range(infoFd_, 0, 0, SYNC_FILE_RANGE_WRITE);
}

bool TKeptListFile::NameListFile(const QString& listFile, QString& fault)
{
    info_.listFile = listFile;
    // While the info is unconfirmed the name stays in memory, and this still counts as success.
    return !infoKnown_ || WriteInfo(fault);
}

bool TKeptListFile::NamePart(const QString& part, QString& fault)
{
    info_.part = part;
    return !infoKnown_ || WriteInfo(fault);
}

// The info is a few hundred bytes written in place with one call, and only its file name and
// the part's change its length.
bool TKeptListFile::WriteInfo(QString& fault)
{
    const QByteArray text = InfoText(info_);
    ssize_t wrote;
    do
        wrote = ::pwrite(infoFd_, text.constData(), std::size_t(text.size()), 0);
    while (wrote < 0 && errno == EINTR);
    // A short write leaves no errno, so it is reported as a full disk.
    if (wrote != text.size()) {
        fault = wrote < 0 ? SystemReason() : QString::fromLocal8Bit(std::strerror(ENOSPC));
        return false;
    }
    // A shorter text would leave the old one's tail behind it: 300 bytes over 320 need the last 20
    // cut off.
    if (text.size() < infoBytes_ && ::ftruncate(infoFd_, text.size()) != 0) {
        fault = SystemReason();
        return false;
    }
    // Updated only on success, so after a failed cut the next call still knows there is a tail to
    // remove.
    infoBytes_ = text.size();
    return true;
}

}  // namespace pondrix
