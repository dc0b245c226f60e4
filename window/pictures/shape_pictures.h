// The dimension drawings, button glyphs and program icon stored with the program.
#pragma once

#include <QIcon>
#include <QImage>
#include <QStringView>

class QLabel;

namespace pondrix {

// One of the twelve named pictures ("Zero" and the catalogue's picture names), found
// without regard to case: a one-bit-per-pixel image, black on white, framed in black.
// An unknown name gives a null image.
QImage LoadPicture(QStringView name);

// Puts the named picture into a picture box, which scales it to fill the box.
void ShowPicture(QLabel* box, QStringView name);

// Glyphs of the six buttons.
enum class ButtonGlyph { AddObject, AddAperture, Help, Reset, Undo, Exit };
QIcon GlyphIcon(ButtonGlyph glyph);

// The 32 x 32 program icon, also the window icon.
QIcon ProgramIcon();

}  // namespace pondrix
