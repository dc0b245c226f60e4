// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Entries of the contents and index lists that wrap instead of being cut.
#pragma once

class QListView;
class QTreeView;

namespace pondrix {

// Entries of the list wrap onto more lines where it is too narrow for them; the rows are laid
// out again when the list changes width.
void WrapEntries(QTreeView* list);
void WrapEntries(QListView* list);

}  // namespace pondrix
