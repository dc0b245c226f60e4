// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The accessible interface of the program's one-line entries.
//
// Qt's own interface for a line edit reports every text attribute run as empty, starting and
// ending at the offset asked about. A screen reader that joins those runs to learn the
// text's language ends the last run one character early, and then speaks "100" as "10" and
// "7874" as "787". This interface reports the whole text as one run and otherwise answers
// as Qt's does, except that a table cell's editor without a name of its own is named by its
// column.
#pragma once

class QAccessibleInterface;
class QLineEdit;

namespace pondrix {

QAccessibleInterface* NewEntryAccessible(QLineEdit* entry);

}  // namespace pondrix
