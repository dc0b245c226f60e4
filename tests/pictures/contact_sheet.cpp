// Renders the twelve drawings as the picture boxes show them, the button glyphs and the
// program icon enlarged, and the drawings at full size, into one PNG.
#include "shape_pictures.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTextStream>

#include <array>

namespace {

constexpr std::array<const char*, 12> NAMES = {
    "Zero",   "Parallelepiped", "Cylinder",       "Pipe", "Prism1",         "Prism2",
    "Hexahedron", "Sphere",     "Part_of_sphere", "Cone", "Truncated_cone", "Pyramid",
};

struct GlyphEntry {
    pondrix::ButtonGlyph glyph;
    const char* caption;
    int size;
};

constexpr std::array<GlyphEntry, 6> GLYPHS = {{
    {pondrix::ButtonGlyph::AddObject, "AddObject", 16},
    {pondrix::ButtonGlyph::AddAperture, "AddAperture", 16},
    {pondrix::ButtonGlyph::Help, "Help", 18},
    {pondrix::ButtonGlyph::Reset, "Reset", 16},
    {pondrix::ButtonGlyph::Undo, "Undo", 16},
    {pondrix::ButtonGlyph::Exit, "Exit", 16},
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
QPixmap BoxView(const char* name)
{
    QLabel box;
    box.setFixedSize(BOX_W, BOX_H);
    box.setScaledContents(true);
    pondrix::ShowPicture(&box, QString::fromLatin1(name));
    return box.grab();
}

void DrawZoomed(QPainter& painter, int x, int y, const QPixmap& pixmap)
{
    const QSize big = pixmap.size() * ZOOM;
    painter.fillRect(QRect(QPoint(x, y), big), WINDOW_GREEN);
    painter.drawPixmap(QRect(QPoint(x, y), big), pixmap);
    painter.drawPixmap(x + big.width() + 6, y, pixmap);  // actual size beside it
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: pictures_contact_sheet OUT.png\n";
        return 2;
    }

    const int boxRowH = CAPTION + BOX_H + MARGIN;
    const int glyphRowH = CAPTION + 18 * ZOOM + MARGIN;
    const int iconRowH = CAPTION + 32 * ZOOM + MARGIN;
    const int fullRowH = CAPTION + FULL_H + MARGIN;
    const int width = MARGIN + 2 * (FULL_W + MARGIN);
    const int height = MARGIN + 3 * boxRowH + 2 * glyphRowH + iconRowH + 6 * fullRowH;

    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 11));

    int top = MARGIN;
    for (int i = 0; i < int(NAMES.size()); ++i) {
        const int x = MARGIN + (i % 4) * (BOX_W + MARGIN + 12);
        const int y = top + (i / 4) * boxRowH;
        painter.drawText(x, y + CAPTION - 6, QString::fromLatin1(NAMES[i]));
        painter.drawPixmap(x, y + CAPTION, BoxView(NAMES[i]));
    }
    top += 3 * boxRowH;

    // Glyphs: normal and disabled, enlarged on the window's green, then the program icon.
    for (int i = 0; i < int(GLYPHS.size()); ++i) {
        const GlyphEntry& entry = GLYPHS[i];
        const QIcon icon = pondrix::GlyphIcon(entry.glyph);
        const int x = MARGIN + (i % 3) * 390;
        const int y = top + (i / 3) * glyphRowH;
        painter.drawText(x, y + CAPTION - 6, QString::fromLatin1(entry.caption) + " (normal / disabled)");
        const QSize size(entry.size, entry.size);
        DrawZoomed(painter, x, y + CAPTION, icon.pixmap(size, QIcon::Normal));
        DrawZoomed(painter, x + entry.size * ZOOM + 30, y + CAPTION, icon.pixmap(size, QIcon::Disabled));
    }
    top += 2 * glyphRowH;
    painter.drawText(MARGIN, top + CAPTION - 6, QStringLiteral("Program icon"));
    DrawZoomed(painter, MARGIN, top + CAPTION, pondrix::ProgramIcon().pixmap(QSize(32, 32)));
    top += iconRowH;

    for (int i = 0; i < int(NAMES.size()); ++i) {
        const int x = MARGIN + (i % 2) * (FULL_W + MARGIN);
        const int y = top + (i / 2) * fullRowH;
        const QImage picture = pondrix::LoadPicture(QString::fromLatin1(NAMES[i]));
        painter.drawText(x, y + CAPTION - 6,
                         QStringLiteral("%1  %2 x %3").arg(QString::fromLatin1(NAMES[i])).arg(picture.width()).arg(picture.height()));
        painter.drawImage(x, y + CAPTION, picture);
    }
    painter.end();

    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        QTextStream(stderr) << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
