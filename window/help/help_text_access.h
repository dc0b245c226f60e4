// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help text pane as a screen reader meets it: a read-only text with a caret, read line by
// line as the arrow keys move the caret.
//
// Qt presents a text browser as a label, which a screen reader reads whole or not at all:
// Down then says nothing, and "say all" starts from the top of the file whatever topic is
// shown. This interface presents the pane as read-only text and its lines as they are laid
// out on the screen.
#pragma once

class QTextEdit;

namespace pondrix {

// Installs the interface for the panes read as documents; the application does this once,
// before any pane is made.
void InstallHelpTextAccess();
// Gives the pane this interface; call before anything asks for the pane's interface.
void ReadAsDocument(QTextEdit* pane);

}  // namespace pondrix
