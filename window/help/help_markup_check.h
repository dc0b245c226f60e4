// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Measures a help file's markup against the limits before it is laid out.
#pragma once

#include <QString>
#include <QStringView>

namespace pondrix {

// Why the markup cannot be laid out within the limits, or an empty string.
QString MarkupFault(QStringView html);

}  // namespace pondrix
