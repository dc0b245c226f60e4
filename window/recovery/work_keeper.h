// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps a window's work without asking anything: after every step the parts list is in a
// recovery file of the state folder, written as Save writes it, so that a crash or a kill
// loses at most the step being taken, and a power cut the last few seconds. A list ends at
// Reset, at Open and when the window closes; the folder keeps the ten with the latest last
// steps, which "Recent work" lists with the files last saved or opened. An opened list is
// kept from its first new step on, and a kept list opened goes on in its own file: looking at
// work is no new work. Nothing is touched on disk before the first step or the first look.
#pragma once

#include "core/parts_list.h"
#include "format/list_words.h"
#include "window/recovery/kept_lists.h"
#include "window/recovery/recent_files.h"

#include <QDateTime>
#include <QTimer>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pondrix {

class TKeptListFile;

// What a window that opened a file calls it.
struct TOpenedList {
    QString fileName;   // the file Save then suggests; empty for none
    QString shownName;  // how the outcome names it to the user
};

class TWorkKeeper {
public:
    // Told why the work cannot be kept, once a run, after the step that found it out.
    using FaultReport = std::function<void(const std::string& message)>;
    explicit TWorkKeeper(FaultReport report);
    ~TWorkKeeper();
    TWorkKeeper(const TWorkKeeper&) = delete;
    TWorkKeeper& operator=(const TWorkKeeper&) = delete;

    // After a step: adds the steps the file lacks, with the decimal separator the list started
    // with. Never throws; a failure is reported once and the next step tries again.
    void Keep(const PartsList& steps, std::string_view decimalSeparator);
    // An opened list of that many steps, already written whole as WritePartsList writes it
    // with that separator and those columns (Open writes a long list away from the window). It
    // is kept with the first step added to it.
    void KeepWritten(std::size_t steps, std::string_view decimalSeparator, std::string_view written,
                     format::ListColumns columns = format::ListColumns::Plain);
    // A correction changed the list before its end: its file is written again whole, as the
    // same list, from the same start. Never throws; a failure is reported once.
    void KeepCorrected(const PartsList& steps, std::string_view decimalSeparator);
    // Reset and Open end the list; the next step starts another.
    void EndList();
    // Save wrote the list to the file: the list is named by it, and it joins the recent files.
    void Saved(const QString& path);
    // Open read the file: the new list is named by it, and it joins the recent files, unless it
    // is a kept list, which names the file it was saved to or opened from and goes on in its
    // own file.
    TOpenedList Opened(const QString& path);

    // The part's name as the list now gives it: its file's info records it, and Save and Open
    // record it with the recent file.
    void NamePart(const std::string& part);

    // The kept lists, the latest last step first, then the recent files.
    std::vector<TKeptList> KeptLists();
    // The lists that windows which went without ending them left, the latest first, each told
    // of once: a later call leaves them out. The state folder is not made for this.
    std::vector<TKeptList> TakeUnendedLists();
    std::vector<TRecentFile> RecentFiles();
    const QString& Folder() const { return folder_; }

private:
    bool MakeFolder();
    bool StartFile();
    void Fault(const QString& reason);
    void NameList(const QString& listFile);
    // Puts a file saved or opened first among the recent files.
    void Remember(const QString& path);
    void WriteBackSoon();
    void GoOnWith(const QString& path);

    FaultReport report_;
    QString folder_;  // found at the first use
    bool folderMade_ = false;
    bool told_ = false;
    std::chrono::system_clock::time_point started_;
    std::unique_ptr<TKeptListFile> file_;
    // The kept list an opened list came from, which the file that keeps it from its first new
    // step on replaces.
    std::unique_ptr<TKeptListFile> replaced_;
    // The opened list as written, until its first new step.
    std::string opened_;
    std::unique_ptr<QTimer> writeBack_;  // made at the first step
    std::size_t written_ = 0;
    std::string separator_;
    // The columns the file was started with; a list that gains its first model step is
    // written again whole, with the model's columns.
    format::ListColumns columns_ = format::ListColumns::Plain;
    QString listFile_;
    QString part_;
};

}  // namespace pondrix
