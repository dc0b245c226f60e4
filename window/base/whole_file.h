// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a file whole or not at all: a full disk, a failed write or a failed flush to the disk
// leaves the old file as it was.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace pondrix {

// Writes bytes as the whole new content of the file at path, through a temporary file beside
// it that replaces the old file only once every byte is written and flushed to the disk. The
// new file keeps the old one's permissions. Returns an empty text on success, else the
// system's reason, e.g. "No space left on device".
QString WriteWholeFile(const QString& path, QByteArrayView bytes);

}  // namespace pondrix
