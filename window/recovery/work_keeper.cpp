// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/recovery/work_keeper.h"

#include "format/parts_list_file.h"
#include "window/recovery/folders.h"
#include "window/recovery/kept_list_file.h"
#include "window/recovery/kept_list_info.h"
#include "window/recovery/kept_list_name.h"
#include "window/recovery/recent_files.h"
#include "window/recovery/state_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <QTimer>

#include <sstream>

namespace pondrix {

namespace {

// Copies the window's parts list into a recovery file as it grows. Keep compares the list's length
// with written_, the number of steps the file already holds, and appends the difference. StartFile
// makes the folder and the file when a list has its first step; EndList drops the file and zeroes
// written_, so the next step starts another. The list's own file name waits in listFile_ until
// there is a recovery file to note it in. A failed append leaves written_ as it was, so the next
// Keep tries the same steps again.
constexpr int WRITE_BACK_MS = 1000;

QDateTime ToDateTime(std::chrono::system_clock::time_point at)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc());
}

bool InFolder(const QString& path, const QString& folder)
{
    // Canonical paths see through links and "..". They are empty for a folder that does not exist,
    // hence the check: two missing folders would otherwise compare equal. A file in a subfolder
    // does not count as inside.
    const QString inside = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    return !inside.isEmpty() && inside == QFileInfo(folder).canonicalFilePath();
}

}  // namespace

TWorkKeeper::TWorkKeeper(FaultReport report) : report_(std::move(report)), started_(std::chrono::system_clock::now()) {}

// The end of the program ends the list as Reset does.
TWorkKeeper::~TWorkKeeper() { EndList(); }

void TWorkKeeper::Keep(const PartsList& steps, std::string_view decimalSeparator)
{
    if (steps.size() == written_)
        return;
    if (steps.size() < written_)
        EndList();
    // A new list keeps the separator it started with; an opened one, that it was written with.
    if (!file_ && opened_.empty())
        separator_ = decimalSeparator;
    if (!file_ && !StartFile())
        return;
    bool widened = false;
    for (std::size_t index = written_; index < steps.size() && !widened && columns_ == format::ListColumns::Plain;
         ++index)
        widened = steps.KindAt(index) == StepKind::Model;
    QString fault;
    // An opened list is kept with its first new step: before it, it was no new work. A list
    // that gains its first model step is written again whole, with the model's columns.
    if (!opened_.empty()) {
        if (!widened && !file_->Append(opened_, qint64(written_), fault)) {
            Fault(fault);
            return;
        }
        opened_.clear();
        // The kept list it was opened from goes on in this one.
        if (replaced_)
            replaced_->Remove();
        replaced_.reset();
    }
    std::ostringstream rows;
    if (written_ == 0 || widened) {
        format::WritePartsList(rows, steps, separator_);
        columns_ = format::ColumnsFor(steps);
    } else {
        format::WritePartsListRows(rows, steps, written_, separator_, columns_);
    }
    const bool kept = written_ > 0 && widened ? file_->Rewrite(rows.view(), qint64(steps.size()), fault)
                                              : file_->Append(rows.view(), qint64(steps.size() - written_), fault);
    if (!kept) {
        Fault(fault);
        return;
    }
    written_ = steps.size();
    WriteBackSoon();
}

void TWorkKeeper::KeepWritten(std::size_t steps, std::string_view decimalSeparator, std::string_view written,
                              format::ListColumns columns)
{
    EndList();
    if (steps == 0)
        return;
    columns_ = columns;
    written_ = steps;
    separator_ = decimalSeparator;
    opened_ = written;
}

// The list's new file is made whole before the old one goes, so that a crash between them
// leaves one of the two.
void TWorkKeeper::KeepCorrected(const PartsList& steps, std::string_view decimalSeparator)
{
    std::unique_ptr<TKeptListFile> old = std::move(file_);
    // A list opened and not yet kept is the old one too: the corrected list is written whole,
    // with the separator it was opened with.
    const std::string separator = old || !opened_.empty() ? separator_ : std::string(decimalSeparator);
    opened_.clear();
    written_ = 0;
    if (!steps.empty())
        Keep(steps, separator);
    const bool keptWhole = steps.empty() || written_ == steps.size();
    if (old && keptWhole)
        old->Remove();
    else if (old && !file_)
        file_ = std::move(old);
    if (keptWhole && replaced_) {
        replaced_->Remove();
        replaced_.reset();
    }
}

// Once a second at most, and between steps: asking the disk costs tens of microseconds.
void TWorkKeeper::WriteBackSoon()
{
    if (!writeBack_) {
        writeBack_ = std::make_unique<QTimer>();
        writeBack_->setSingleShot(true);
        writeBack_->setInterval(WRITE_BACK_MS);
        // The list may have ended while the timer ran, so the file is checked again. The timer is
        // a member and goes with the keeper, so the captured this stays valid.
        QObject::connect(writeBack_.get(), &QTimer::timeout, [this] {
            if (file_)
                file_->StartWriteBack();
        });
    }
    // A running timer is left alone. Restarting it at each step would put the write-back off for
    // as long as steps come faster than one a second.
    if (!writeBack_->isActive())
        writeBack_->start();
}

void TWorkKeeper::EndList()
{
    if (file_)
        file_->StartWriteBack();
    file_.reset();
    replaced_.reset();
    opened_.clear();
    written_ = 0;
    columns_ = format::ListColumns::Plain;
    listFile_.clear();
    part_.clear();
    started_ = std::chrono::system_clock::now();
}

void TWorkKeeper::Saved(const QString& path)
{
    NameList(path);
    if (MakeFolder())
        Remember(path);
}

TOpenedList TWorkKeeper::Opened(const QString& path)
{
    if (!MakeFolder() || !InFolder(path, folder_)) {
        NameList(path);
        if (folderMade_)
            Remember(path);
        return {path, QFileInfo(path).fileName()};
    }
    // A kept list opens as the list it was; Save then suggests the file it belonged to, never
    // the state folder.
    QString belongsTo;
    QString shown = QFileInfo(path).fileName();
    if (IsKeptListName(shown)) {
        if (const std::optional<TKeptListInfo> info = ReadInfo(ReadStateFile(KeptListInfoPath(path), KEPT_INFO_BYTES)))
            belongsTo = info->listFile;
        // Named as "Recent work" names it, by its last step.
        shown = QStringLiteral("the work of %1")
                    .arg(QFileInfo(path).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        GoOnWith(path);
    }
    NameList(belongsTo);
    return {belongsTo, shown};
}

// The list goes on in the kept file it was opened from, when that holds it just as it was
// read; otherwise the file that keeps it from its first new step on replaces that one. Either
// way no other window mends or removes the file meanwhile. Another window that holds it goes
// on with it itself; this one then keeps a list of its own.
void TWorkKeeper::GoOnWith(const QString& path)
{
    if (opened_.empty())
        return;
    QString fault;
    std::unique_ptr<TKeptListFile> held = TKeptListFile::Hold(path, fault);
    if (!held)
        return;
    if (held->HoldsExactly(opened_, qint64(written_))) {
        file_ = std::move(held);
        opened_.clear();
    } else {
        replaced_ = std::move(held);
    }
}

std::vector<TKeptList> TWorkKeeper::KeptLists()
{
    return MakeFolder() ? ListKeptWork(folder_) : std::vector<TKeptList>();
}

std::vector<TKeptList> TWorkKeeper::TakeUnendedLists()
{
    if (folder_.isEmpty())
        folder_ = StateFolder();
    if (!QFileInfo(folder_).isDir())
        return {};
    return pondrix::TakeUnendedLists(folder_);
}

std::vector<TRecentFile> TWorkKeeper::RecentFiles()
{
    return MakeFolder() ? pondrix::RecentFiles(folder_) : std::vector<TRecentFile>();
}

void TWorkKeeper::NamePart(const std::string& part)
{
    const QString named = QString::fromStdString(part);
    if (named == part_)
        return;
    part_ = named;
    QString fault;
    if (file_ && !file_->NamePart(part_, fault))
        Fault(fault);
}

bool TWorkKeeper::MakeFolder()
{
    // Only success is remembered; after a failure the next call tries again.
    if (folderMade_)
        return true;
    if (folder_.isEmpty())
        folder_ = StateFolder();
    const QString fault = MakePrivateFolder(folder_);
    if (!fault.isEmpty()) {
        Fault(fault);
        return false;
    }
    folderMade_ = true;
    return true;
}

bool TWorkKeeper::StartFile()
{
    if (!MakeFolder())
        return false;
    QString fault;
    file_ = TKeptListFile::Create(folder_, ToDateTime(started_), fault);
    if (!file_) {
        Fault(fault);
        return false;
    }
    if (!listFile_.isEmpty() && !file_->NameListFile(listFile_, fault))
        Fault(fault);
    if (!part_.isEmpty() && !file_->NamePart(part_, fault))
        Fault(fault);
    PruneKeptLists(folder_);
    return true;
}

void TWorkKeeper::Remember(const QString& path)
{
    const QString fault = AddRecentFile(folder_, path, part_);
    if (!fault.isEmpty())
        Fault(fault);
}

void TWorkKeeper::NameList(const QString& listFile)
{
    listFile_ = listFile;
    QString fault;
    if (file_ && !file_->NameListFile(listFile, fault))
        Fault(fault);
}

// One box a run: a full disk or a read-only home would otherwise stop every step.
void TWorkKeeper::Fault(const QString& reason)
{
    if (told_)
        return;
    told_ = true;
    const std::string message =
        QStringLiteral(
            "The parts list cannot be kept in '%1' for recovery after a crash: %2. The window goes on; Save "
            "keeps the list")
            .arg(folder_, reason)
            .toStdString();
    // Shown once the step is done, so that the step's own texts and announcement come first.
    QTimer::singleShot(0, [report = report_, message] { report(message); });
}

}  // namespace pondrix
