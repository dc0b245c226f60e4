// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a file the user names without ever waiting on it: only a regular file (a link is
// followed, and must end at one) within a size, so that a FIFO, a device or a huge file cannot
// hold up the window.
#pragma once

#include <QByteArray>
#include <QString>

namespace pondrix {

struct TFileBytes {
    QByteArray bytes;
    QString fault;  // why the file was not read, e.g. "it is not a regular file"; empty if it was
};

TFileBytes ReadRegularFile(const QString& path, qint64 maxBytes);

struct TFileText {
    QString text;
    QString fault;
};

// The same, for a file that must be UTF-8 text without NUL bytes.
TFileText ReadTextFile(const QString& path, qint64 maxBytes);

}  // namespace pondrix
