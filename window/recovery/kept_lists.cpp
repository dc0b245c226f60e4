// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/recovery/kept_lists.h"

#include "format/whole_rows.h"
#include "window/base/descriptor.h"
#include "window/recovery/kept_list_info.h"
#include "window/recovery/kept_list_name.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pondrix {

namespace {

int OpenExisting(const QString& path, int flags)
{
    return ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
}

// Takes the list's lock when no window holds it. A list that cannot be opened to write (a
// read-only folder) is taken for read; it is then not mended.
struct TTakenList {
    int fd = -1;
    bool writable = false;
    bool held = false;  // a window still keeps the list
};

TTakenList Take(const QString& path)
{
    TTakenList taken;
    taken.fd = OpenExisting(path, O_RDWR);
    taken.writable = taken.fd >= 0;
    if (taken.fd < 0)
        taken.fd = OpenExisting(path, O_RDONLY);
    if (taken.fd >= 0 && ::flock(taken.fd, LOCK_EX | LOCK_NB) != 0)
        taken.held = errno == EWOULDBLOCK;
    return taken;
}

std::optional<TKeptListInfo> ReadInfoOf(const QString& listPath)
{
    QFile file(KeptListInfoPath(listPath));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ReadInfo(file.read(4096));
}

bool IsRegularFile(int fd, qint64& size)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    size = status.st_size;
    return true;
}

// One of the program's own lists, its steps counted and any cut-short row cut off.
TKeptList ReadKeptList(const QString& path, const QDateTime& started)
{
    TKeptList list{path, started, std::nullopt, {}};
    const std::optional<TKeptListInfo> info = ReadInfoOf(path);
    // Without its info the list is damaged; it is listed as it is, and opens as any file does.
    if (!info)
        return list;
    list.listFile = info->listFile;
    const TTakenList taken = Take(path);
    const TDescriptor fd(taken.fd);
    qint64 size = 0;
    if (fd.get() < 0 || !IsRegularFile(fd.get(), size))
        return list;
    if (taken.held) {
        // Its window counts each step in the info as it writes it.
        list.steps = info->steps;
        return list;
    }
    // The info counts the rows up to its length; rows written after it (a kill between the two
    // writes) are counted from there. A file shorter than that (a power cut before the disk
    // had it all) is counted from its header.
    const bool counted = info->length <= size;
    const qint64 from = counted ? info->length : 0;
    format::TWholeRows rows;
    if (!format::ScanWholeRows(fd.get(), from, rows))
        return list;
    list.steps = counted ? info->steps + rows.rows : std::max<qint64>(rows.rows - 1, 0);
    if (rows.end < size && taken.writable)
        (void)::ftruncate(fd.get(), rows.end);
    return list;
}

TKeptList ReadOtherFile(const QFileInfo& file) { return {file.filePath(), file.lastModified(), std::nullopt, {}}; }

// The listed files of the folder: every visible file. Hidden files are the program's own
// records (the lists' info, the recent files).
QFileInfoList VisibleFiles(const QString& folder)
{
    return QDir(folder).entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed);
}

}  // namespace

std::vector<TKeptList> ListKeptWork(const QString& folder, std::size_t count)
{
    std::vector<TKeptList> lists;
    for (const QFileInfo& file : VisibleFiles(folder)) {
        const QDateTime started = KeptListStart(file.fileName());
        if (!started.isValid()) {
            lists.push_back(ReadOtherFile(file));
            continue;
        }
        TKeptList list = ReadKeptList(file.filePath(), started);
        if (list.steps != std::optional<qint64>(0))
            lists.push_back(std::move(list));
    }
    std::stable_sort(lists.begin(), lists.end(),
                     [](const TKeptList& a, const TKeptList& b) { return a.started > b.started; });
    if (lists.size() > count)
        lists.resize(count);
    return lists;
}

void PruneKeptLists(const QString& folder, std::size_t keep)
{
    std::size_t kept = 0;
    // Newest first: the names sort by when their lists started.
    for (const QFileInfo& file : VisibleFiles(folder)) {
        if (!IsKeptListName(file.fileName()) || kept++ < keep)
            continue;
        const TTakenList taken = Take(file.filePath());
        const TDescriptor fd(taken.fd);
        if (fd.get() < 0 || taken.held)
            continue;
        QFile::remove(KeptListInfoPath(file.filePath()));
        QFile::remove(file.filePath());
    }
}

}  // namespace pondrix
