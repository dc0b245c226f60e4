// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the window's notices and menus count the steps of a list.
#pragma once

#include <QString>

namespace pondrix {

// "1 step", "3 steps".
QString StepCount(qint64 count);

}  // namespace pondrix
