// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_file_read.h"

#include "help_limits.h"
#include "regular_file.h"

namespace pondrix {

THelpText ReadHelpText(const QString& path)
{
    TFileText file = ReadTextFile(path, THelpLimits::MAX_BYTES);
    return {std::move(file.text), std::move(file.fault)};
}

}  // namespace pondrix
