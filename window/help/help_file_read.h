// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a help file safely: without waiting on it, within a size, as text.
#pragma once

#include <QString>

namespace pondrix {

// The text of a help file, or why it cannot be shown.
struct THelpText {
    QString html;
    QString fault;  // empty when the text may be laid out
};

// Reads a help file without ever waiting on it: only a regular file (a link is followed, and
// must end at one) of at most MAX_BYTES that is valid UTF-8 text with no NUL byte.
THelpText ReadHelpText(const QString& path);

}  // namespace pondrix
