// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's own look: font, palette, style and focus frame.
#pragma once

#include <QFont>
#include <QPalette>

class QStyle;
class QWidget;

namespace pondrix {

// Look and feel of the main window. The window is drawn as its layout gives it whatever the
// desktop's style, palette or theme; other windows (the help viewer, message boxes) follow
// the desktop.

// The nearest sans-serif font at the window's pixel height, whichever is installed.
QFont WindowFont();

// Every colour the window and its controls use, in all three colour groups.
QPalette WindowPalette();

// A new instance of the one style the window's controls are drawn with; the caller owns it.
QStyle* NewWindowStyle();

// Gives the window and its controls the window palette and style, and a focus frame in the
// highlight colour that follows the keyboard focus. Controls that already carry a style of
// their own keep it.
void ApplyWindowLook(QWidget& window);

}  // namespace pondrix
