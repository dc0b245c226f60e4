// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/recovery/kept_list_file.h"

#include "window/recovery/kept_list_name.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace pondrix {

namespace {

// Tries a few names for when another window started a list in the same millisecond.
constexpr int NAME_ATTEMPTS = 100;

QString SystemReason() { return QString::fromLocal8Bit(std::strerror(errno)); }

int OpenNew(const QString& path, int more = 0)
{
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
        if (wrote == 0)
            errno = EIO;
        if (wrote <= 0)
            return false;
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
        std::unique_ptr<TKeptListFile> file(new TKeptListFile(path, fd, infoFd));
        if (!file->WriteInfo(fault))
            return nullptr;
        return file;
    }
    fault = QStringLiteral("every name for a list started at this time is taken");
    return nullptr;
}

TKeptListFile::TKeptListFile(QString path, int fd, int infoFd) : path_(std::move(path)), fd_(fd), infoFd_(infoFd) {}

TKeptListFile::~TKeptListFile()
{
    if (info_.length == 0) {
        ::unlink(QFile::encodeName(KeptListInfoPath(path_)).constData());
        ::unlink(QFile::encodeName(path_).constData());
    }
    ::close(infoFd_);
    ::close(fd_);
}

bool TKeptListFile::Append(std::string_view rows, qint64 steps, QString& fault)
{
    if (!WriteAll(fd_, rows)) {
        fault = SystemReason();
        // Whatever part of the rows got written is taken back; shortening needs no space.
        while (::ftruncate(fd_, info_.length) != 0 && errno == EINTR) {
        }
        return false;
    }
    info_.length += qint64(rows.size());
    info_.steps += steps;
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
    return WriteInfo(fault);
}

// The info is a few hundred bytes written in place with one call, and only its file name
// changes its length.
bool TKeptListFile::WriteInfo(QString& fault)
{
    const QByteArray text = InfoText(info_);
    ssize_t wrote;
    do
        wrote = ::pwrite(infoFd_, text.constData(), std::size_t(text.size()), 0);
    while (wrote < 0 && errno == EINTR);
    if (wrote != text.size()) {
        fault = wrote < 0 ? SystemReason() : QString::fromLocal8Bit(std::strerror(ENOSPC));
        return false;
    }
    if (text.size() < infoBytes_ && ::ftruncate(infoFd_, text.size()) != 0) {
        fault = SystemReason();
        return false;
    }
    infoBytes_ = text.size();
    return true;
}

}  // namespace pondrix
