// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dimension drawings, button glyphs and program icon stored with the program.
#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QStringList>
#include <QStringView>

class QLabel;

namespace pondrix {

// Names of the stored drawings: "Zero" and the catalogue's picture names, in name order.
QStringList PictureNames();

// One of the named drawings, found without regard to case: a one-bit-per-pixel image, black
// on white, framed in black. An unknown name gives a null image.
QImage LoadPicture(QStringView name);

// Puts the named picture into a picture box, which scales it to fill the box.
void ShowPicture(QLabel* box, QStringView name);

// Glyphs of the six buttons, each drawn at the one size its button shows it.
enum class ButtonGlyph { AddObject, AddAperture, Help, Reset, Undo, Exit };
QIcon GlyphIcon(ButtonGlyph glyph);
QSize GlyphSize(ButtonGlyph glyph);

// The 32 x 32 program icon, also the window icon.
QIcon ProgramIcon();

}  // namespace pondrix
