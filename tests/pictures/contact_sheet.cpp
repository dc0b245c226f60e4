// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the twelve drawings as the picture boxes show them, the button glyphs and the
// program icon enlarged, and the drawings at full size, into one PNG.
#include "window/pictures/shape_pictures.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTextStream>

#include <algorithm>
#include <array>

namespace {

// Lays out captioned drawings and icons on one white image, from top to bottom, and saves it to
// the path given as the argument. A running height, top, moves down between sections by the same
// row heights that are summed for the image, so the two calculations must stay in step. The small
// views are grabbed from a real label, while the full-size ones are painted straight from the
// loaded images. The exit code is 0 when saved, 1 when the file cannot be written and 2 for a
// wrong argument count.
struct GlyphEntry {
    pondrix::ButtonGlyph glyph;
    const char* caption;
};

constexpr std::array<GlyphEntry, 6> GLYPHS = {{
    {pondrix::ButtonGlyph::AddObject, "AddObject"},
    {pondrix::ButtonGlyph::AddAperture, "AddAperture"},
    {pondrix::ButtonGlyph::Help, "Help"},
    {pondrix::ButtonGlyph::Reset, "Reset"},
    {pondrix::ButtonGlyph::Undo, "Undo"},
    {pondrix::ButtonGlyph::Exit, "Exit"},
}};

constexpr int MARGIN = 10;
constexpr int CAPTION = 22;
constexpr int BOX_W = 260;
constexpr int BOX_H = 170;
constexpr int FULL_W = 578;
constexpr int FULL_H = 379;
constexpr int ZOOM = 8;
const QColor WINDOW_GREEN(192, 220, 192);

// What a 260 x 170 picture box with scaled contents shows.
QPixmap BoxView(const QString& name)
{
    // A label can be grabbed without being shown, and the pixmap returned outlives it.
    QLabel box;
    box.setFixedSize(BOX_W, BOX_H);
    box.setScaledContents(true);
    pondrix::ShowPicture(&box, name);
    return box.grab();
}

void DrawZoomed(QPainter& painter, int x, int y, const QPixmap& pixmap)
{
    const QSize big = pixmap.size() * ZOOM;
    // The ground of a glyph is transparent, so the green goes down first. An 18-pixel glyph covers
    // 144 x 144 pixels.
    painter.fillRect(QRect(QPoint(x, y), big), WINDOW_GREEN);
    painter.drawPixmap(QRect(QPoint(x, y), big), pixmap);
    painter.drawPixmap(x + big.width() + 6, y, pixmap);  // actual size beside it
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // QApplication has already taken its own options out of argc and argv, so "-platform offscreen
    // OUT.png" still counts as one argument.
    if (argc != 2) {
        QTextStream(stderr) << "usage: pictures_contact_sheet OUT.png\n";
        return 2;
    }

    const QStringList names = pondrix::PictureNames();
    const int boxRowH = CAPTION + BOX_H + MARGIN;
    int largestGlyph = 0;
    for (const GlyphEntry& entry : GLYPHS)
        largestGlyph = std::max(largestGlyph, pondrix::GlyphSize(entry.glyph).height());
    // Rounds up so that a part-filled row gets its height: twelve names give 15 / 4 = 3 rows here
    // and 13 / 2 = 6 below.
    const int boxRows = int(names.size() + 3) / 4;
    const int fullRows = int(names.size() + 1) / 2;
    const int glyphRowH = CAPTION + largestGlyph * ZOOM + MARGIN;
    const int iconRowH = CAPTION + 32 * ZOOM + MARGIN;
    const int fullRowH = CAPTION + FULL_H + MARGIN;
    const int width = MARGIN + 2 * (FULL_W + MARGIN);
    // Two glyph rows hold six entries at three a row; a seventh would be drawn over the program
    // icon's row.
    const int height = MARGIN + boxRows * boxRowH + 2 * glyphRowH + iconRowH + fullRows * fullRowH;

    QImage sheet(width, height, QImage::Format_RGB32);
    // A new QImage holds unset memory until it is filled.
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 11));

    int top = MARGIN;
    for (int i = 0; i < int(names.size()); ++i) {
        const int x = MARGIN + (i % 4) * (BOX_W + MARGIN + 12);
        const int y = top + (i / 4) * boxRowH;
        painter.drawText(x, y + CAPTION - 6, names[i]);
        painter.drawPixmap(x, y + CAPTION, BoxView(names[i]));
    }
    top += boxRows * boxRowH;

    // Glyphs: normal and disabled, enlarged on the window's green, then the program icon.
    for (int i = 0; i < int(GLYPHS.size()); ++i) {
        const GlyphEntry& entry = GLYPHS[i];
        const QIcon icon = pondrix::GlyphIcon(entry.glyph);
        const int x = MARGIN + (i % 3) * 390;
        const int y = top + (i / 3) * glyphRowH;
        painter.drawText(x, y + CAPTION - 6, QString::fromLatin1(entry.caption) + " (normal / disabled)");
        const QSize size = pondrix::GlyphSize(entry.glyph);
        DrawZoomed(painter, x, y + CAPTION, icon.pixmap(size, QIcon::Normal));
        // For an 18-pixel glyph this starts at 174, clear of the small copy that ends at 144 + 6 +
        // 18 = 168.
        DrawZoomed(painter, x + size.width() * ZOOM + 30, y + CAPTION, icon.pixmap(size, QIcon::Disabled));
    }
    top += 2 * glyphRowH;
    painter.drawText(MARGIN, top + CAPTION - 6, QStringLiteral("Program icon"));
    DrawZoomed(painter, MARGIN, top + CAPTION, pondrix::ProgramIcon().pixmap(QSize(32, 32)));
    top += iconRowH;

    for (int i = 0; i < int(names.size()); ++i) {
        const int x = MARGIN + (i % 2) * (FULL_W + MARGIN);
        const int y = top + (i / 2) * fullRowH;
        const QImage picture = pondrix::LoadPicture(names[i]);
        painter.drawText(x, y + CAPTION - 6,
                         QStringLiteral("%1  %2 x %3").arg(names[i]).arg(picture.width()).arg(picture.height()));
        painter.drawImage(x, y + CAPTION, picture);
    }
    painter.end();

    // The suffix of the name selects the format, so a name without a known one fails here too.
    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        QTextStream(stderr) << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
