// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/recovery/kept_lists.h"

#include "format/whole_rows.h"
#include "window/recovery/kept_list_info.h"
#include "window/recovery/kept_list_name.h"
#include "window/recovery/state_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pondrix {

namespace {

// A kept list's file, its lock taken when no window holds it. A list that cannot be opened to
// write (a read-only folder) is taken for read; it is then not mended.
class TTakenList {
public:
    explicit TTakenList(const QString& path)
    {
        file_.emplace(path, O_RDWR);
        writable_ = file_->IsOpen();
        if (!writable_)
            file_.emplace(path, O_RDONLY);
        if (file_->IsOpen() && ::flock(file_->Descriptor(), LOCK_EX | LOCK_NB) != 0)
            held_ = errno == EWOULDBLOCK;
    }
    bool IsOpen() const { return file_->IsOpen(); }
    int Descriptor() const { return file_->Descriptor(); }
    bool Writable() const { return writable_; }
    // A window still keeps the list.
    bool Held() const { return held_; }

private:
    std::optional<TStateFile> file_;
    bool writable_ = false;
    bool held_ = false;
};

std::optional<TKeptListInfo> ReadInfoOf(const QString& listPath)
{
    return ReadInfo(ReadStateFile(KeptListInfoPath(listPath), KEPT_INFO_BYTES));
}

qint64 Nanoseconds(const timespec& at) { return qint64(at.tv_sec) * 1'000'000'000 + at.tv_nsec; }

QDateTime TimeOf(qint64 nanoseconds)
{
    return QDateTime::fromMSecsSinceEpoch(nanoseconds / 1'000'000, QTimeZone::utc());
}

// When the file last changed, or nothing if it cannot be told.
std::optional<qint64> ChangedAt(int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return std::nullopt;
    return Nanoseconds(status.st_mtim);
}

// Cuts the file back to its whole rows, keeping the time of its last change: the time of its
// last step.
void CutBack(int fd, qint64 end)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0 || ::ftruncate(fd, end) != 0)
        return;
    const timespec times[2] = {{0, UTIME_OMIT}, status.st_mtim};
    (void)::futimens(fd, times);
}

// One of the program's own lists, its steps counted and any cut-short row cut off.
TKeptList ReadKeptList(const QString& path, qint64 changed)
{
    TKeptList list{path, TimeOf(changed), std::nullopt, {}, false, changed};
    const std::optional<TKeptListInfo> info = ReadInfoOf(path);
    // Without its info the list is damaged; it is listed as it is, and opens as any file does.
    if (!info)
        return list;
    list.listFile = info->listFile;
    list.part = info->part;
    const TTakenList taken(path);
    if (!taken.IsOpen())
        return list;
    const qint64 size = ::lseek(taken.Descriptor(), 0, SEEK_END);
    if (const auto at = ChangedAt(taken.Descriptor())) {
        list.order = *at;
        list.lastStep = TimeOf(*at);
    }
    if (taken.Held()) {
        // Its window counts each step in the info as it writes it.
        list.steps = info->steps;
        return list;
    }
    list.unended = !info->ended;
    // The info counts the rows up to its length; rows written after it (a kill between the two
    // writes) are counted from there. A file shorter than that (a power cut before the disk
    // had it all) is counted from its header.
    const bool counted = info->length <= size;
    const qint64 from = counted ? info->length : 0;
    format::TWholeRows rows;
    if (!format::ScanWholeRows(taken.Descriptor(), from, rows))
        return list;
    list.steps = counted ? info->steps + rows.rows : std::max<qint64>(rows.rows - 1, 0);
    if (rows.end < size && taken.Writable())
        CutBack(taken.Descriptor(), rows.end);
    return list;
}

TKeptList ReadOtherFile(const QFileInfo& file)
{
    const QDateTime changed = file.lastModified().toUTC();
    return {file.filePath(), changed, std::nullopt, {}, false, changed.toMSecsSinceEpoch() * 1'000'000};
}

// The listed files of the folder: every visible file, the latest started first, as their names
// sort. Hidden files are the program's own records (the lists' info, the recent files).
QFileInfoList VisibleFiles(const QString& folder)
{
    return QDir(folder).entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed);
}

void LatestFirst(std::vector<TKeptList>& lists)
{
    std::stable_sort(lists.begin(), lists.end(),
                     [](const TKeptList& a, const TKeptList& b) { return a.order > b.order; });
}

std::vector<TKeptList> ReadFolder(const QString& folder)
{
    std::vector<TKeptList> lists;
    for (const QFileInfo& file : VisibleFiles(folder)) {
        if (!IsKeptListName(file.fileName())) {
            lists.push_back(ReadOtherFile(file));
            continue;
        }
        const qint64 changed = file.lastModified().toMSecsSinceEpoch() * 1'000'000;
        TKeptList list = ReadKeptList(file.filePath(), changed);
        if (list.steps != std::optional<qint64>(0))
            lists.push_back(std::move(list));
    }
    LatestFirst(lists);
    return lists;
}

// Records that the list was told of, unless a window took it up meanwhile.
void MarkEnded(const QString& path)
{
    const TTakenList taken(path);
    if (!taken.IsOpen() || taken.Held())
        return;
    std::optional<TKeptListInfo> info = ReadInfoOf(path);
    if (!info || info->ended)
        return;
    info->ended = true;
    // As long as the info it replaces: only the mark changes.
    const QByteArray text = InfoText(*info);
    const TStateFile infoFile(KeptListInfoPath(path), O_WRONLY);
    if (infoFile.IsOpen() && infoFile.Size() == text.size())
        (void)::pwrite(infoFile.Descriptor(), text.constData(), std::size_t(text.size()), 0);
}

}  // namespace

std::vector<TKeptList> ListKeptWork(const QString& folder, std::size_t count)
{
    std::vector<TKeptList> lists = ReadFolder(folder);
    if (lists.size() > count)
        lists.resize(count);
    return lists;
}

void PruneKeptLists(const QString& folder, std::size_t keep)
{
    struct TListed {
        QString path;
        qint64 changed;
    };
    std::vector<TListed> own;
    for (const QFileInfo& file : VisibleFiles(folder)) {
        if (!IsKeptListName(file.fileName()))
            continue;
        struct stat status {};
        if (::lstat(QFile::encodeName(file.filePath()).constData(), &status) == 0)
            own.push_back({file.filePath(), Nanoseconds(status.st_mtim)});
    }
    std::stable_sort(own.begin(), own.end(), [](const TListed& a, const TListed& b) { return a.changed > b.changed; });
    for (std::size_t i = keep; i < own.size(); ++i) {
        const TTakenList taken(own[i].path);
        if (!taken.IsOpen() || taken.Held())
            continue;
        QFile::remove(KeptListInfoPath(own[i].path));
        QFile::remove(own[i].path);
    }
}

std::vector<TKeptList> TakeUnendedLists(const QString& folder)
{
    std::vector<TKeptList> unended;
    for (TKeptList& list : ReadFolder(folder)) {
        if (!list.unended || !list.steps)
            continue;
        MarkEnded(list.path);
        unended.push_back(std::move(list));
    }
    return unended;
}

}  // namespace pondrix
