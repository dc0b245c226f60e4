// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/help/help_file_read.h"

#include "window/base/regular_file.h"
#include "window/help/help_limits.h"

namespace pondrix {

THelpText ReadHelpText(const QString& path)
{
    TFileText file = ReadTextFile(path, THelpLimits::MAX_BYTES);
    return {std::move(file.text), std::move(file.fault)};
}

}  // namespace pondrix
