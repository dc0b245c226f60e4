// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One parts list's recovery file while its window works on it: a list as Save writes it, grown
// by one write a step, and the hidden info beside it that counts what is whole.
#pragma once

#include "window/recovery/kept_list_info.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <string_view>

namespace pondrix {

class TKeptListFile {
public:
    // Makes a new file in the folder, named by when the list started and this process, with
    // its info. Empty, with the reason in fault, when they cannot be made.
    static std::unique_ptr<TKeptListFile> Create(const QString& folder, const QDateTime& started, QString& fault);
    // Takes a list kept before, to go on with it: the next rows are added to it, and no other
    // window mends or removes it meanwhile. Nothing is written until then. Empty, with the
    // reason in fault, when another window holds it or it cannot be written.
    static std::unique_ptr<TKeptListFile> Hold(const QString& path, QString& fault);

    // Closes the files and ends the list; a list that never got a whole row is removed with
    // its info.
    ~TKeptListFile();
    TKeptListFile(const TKeptListFile&) = delete;
    TKeptListFile& operator=(const TKeptListFile&) = delete;

    // Adds the bytes of some more rows, holding that many steps, in one write, then counts them
    // in the info. A write that fails or falls short (a full disk) is cut back, so that the
    // file holds whole rows only; false with the reason then.
    bool Append(std::string_view rows, qint64 steps, QString& fault);
    // Puts the whole list, holding that many steps, in place of what the file held: the info
    // first counts nothing, so that a crash in between leaves an empty list, never a mixed one.
    bool Rewrite(std::string_view whole, qint64 steps, QString& fault);
    // Asks the disk to take what was written now, rather than when the system next writes back
    // (half a minute by default), so that a power cut loses seconds at most. Nothing waits for
    // the disk.
    void StartWriteBack() const;
    // Records the file the list was saved to or opened from.
    bool NameListFile(const QString& listFile, QString& fault);
    // Records the part's name.
    bool NamePart(const QString& part, QString& fault);
    // Whether a held list holds exactly these bytes, a list of that many steps; if it does,
    // its info counts them from now on.
    bool HoldsExactly(std::string_view rows, qint64 steps);
    // Removes a held list that another file replaces, with its info.
    void Remove();

    const QString& Path() const { return path_; }
    const TKeptListInfo& Info() const { return info_; }

private:
    TKeptListFile(QString path, int fd, int infoFd);
    bool WriteInfo(QString& fault);
    bool ReadsAs(std::string_view rows) const;

    QString path_;
    int fd_;
    int infoFd_;
    TKeptListInfo info_;
    qint64 infoBytes_ = 0;
    // A held list whose info is not yet known to count its rows right: it is not written until
    // it is.
    bool infoKnown_ = true;
    bool removed_ = false;
};

}  // namespace pondrix
