// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's own look: font, palette, style and focus frame.
#pragma once

#include "window/main_window/main_window_layout.h"

#include <QFont>
#include <QPalette>

class QPushButton;
class QStyle;
class QWidget;

namespace pondrix {

// Look and feel of the main window. The window is drawn as its layout gives it whatever the
// desktop's style, palette or theme; other windows (the help viewer, message boxes) follow
// the desktop.

// The nearest sans-serif font at the window's pixel height, whichever is installed.
QFont WindowFont();

// The font a row of the layout asks for: the window font, made bold or larger by its style.
QFont ControlFont(FontStyle style);

// The same, set in every property, so that no application-wide or per-kind font a desktop
// theme sets replaces it; each control is given its own as it is made, before it has children
// to pass it on to.
QFont DesignedFont(FontStyle style);
QFont DesignedWindowFont();

// Every colour the window and its controls use, in all three colour groups.
QPalette WindowPalette();

// A new instance of the one style the window's controls are drawn with; the caller owns it.
QStyle* NewWindowStyle();

// The style of the buttons that show a glyph beside their caption, centred together with the
// spacing SetGlyphSpacing gives each button; the caller owns it.
QStyle* NewGlyphButtonStyle();
void SetGlyphSpacing(QPushButton* button, int pixels);

// A push button drawn as a link: its caption underlined in the link colour, with no frame, so
// that it reads as a way to another window rather than a step of the calculation.
void ShowAsLink(QPushButton& button);

// Sets on the drop-down lists of the window's boxes their designed font, and on the window and
// the lists the window palette, each set in every property so that no application-wide or
// per-kind font or palette a desktop theme sets replaces them, down to the parts a control is
// made of; gives them all the window style, and
// a focus frame in the highlight colour that follows the keyboard focus. Controls that
// already carry a style of their own keep it.
void ApplyWindowLook(QWidget& window);

}  // namespace pondrix
