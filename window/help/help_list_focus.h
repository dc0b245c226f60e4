// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the contents and index lists show where the keyboard is.
#pragma once

class QAbstractItemView;

namespace pondrix {

// A frame in the highlight colour while the list has the focus, and a current line as soon
// as the list is reached by keyboard, told to a screen reader as focused.
void ShowKeyboardFocus(QAbstractItemView* list);

}  // namespace pondrix
