#include "shape_pictures.h"

#include <QHash>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPixmapCache>

#include <array>
#include <functional>

namespace pondrix {
namespace {

// The drawings, each stored as :/pictures/<name>.png at its own pixel size, one bit per pixel.
constexpr std::array<QStringView, 12> PICTURE_NAMES = {
    u"Zero",   u"Parallelepiped", u"Cylinder",       u"Pipe", u"Prism1",         u"Prism2",
    u"Hexahedron", u"Sphere",     u"Part_of_sphere", u"Cone", u"Truncated_cone", u"Pyramid",
};

// Glyphs are stored as :/pictures/glyphs/<file>.png, rendered at their button's size.
struct GlyphRow {
    ButtonGlyph glyph;
    QStringView file;
};

constexpr std::array<GlyphRow, 6> GLYPHS = {{
    {ButtonGlyph::AddObject, u"add"},
    {ButtonGlyph::AddAperture, u"add"},
    {ButtonGlyph::Help, u"help"},
    {ButtonGlyph::Reset, u"reset"},
    {ButtonGlyph::Undo, u"undo"},
    {ButtonGlyph::Exit, u"exit"},
}};

// Every stored bitmap is a PNG. Naming the format and turning detection off keeps the reader
// with its built-in PNG decoder: left to detect, it loads and asks every image-format plugin
// installed (GIF, JPEG, SVG and more, with their libraries) on each read.
QImage ReadPng(const QString& path)
{
    QImageReader reader(path, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage LoadDrawing(QStringView name)
{
    return ReadPng(QStringLiteral(":/pictures/%1.png").arg(name)).convertToFormat(QImage::Format_Mono);
}

// Pixmaps are kept in the application's pixmap cache, so that a glyph or drawing shown in
// several places is loaded and converted once and shared by all of them.
QPixmap CachedPixmap(const QString& key, const std::function<QImage()>& load)
{
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap::fromImage(load());
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

QPixmap LoadGlyph(QStringView file)
{
    const QString path = QStringLiteral(":/pictures/glyphs/%1.png").arg(file);
    return CachedPixmap(QStringLiteral("pondrix-glyph-%1").arg(file), [&path] { return ReadPng(path); });
}

}  // namespace

QImage LoadPicture(QStringView name)
{
    static QHash<QString, QImage> cache;
    for (QStringView known : PICTURE_NAMES) {
        if (known.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const QString key = known.toString();
        auto found = cache.find(key);
        if (found == cache.end())
            found = cache.insert(key, LoadDrawing(known));
        return *found;
    }
    return {};
}

void ShowPicture(QLabel* box, QStringView name)
{
    const QString key = QStringLiteral("pondrix-picture-%1").arg(name.toString().toLower());
    box->setPixmap(CachedPixmap(key, [name] { return LoadPicture(name); }));
}

// Only the normal pixmap is given: QIcon greys it out for the disabled state.
QIcon GlyphIcon(ButtonGlyph glyph)
{
    for (const GlyphRow& row : GLYPHS) {
        if (row.glyph == glyph)
            return QIcon(LoadGlyph(row.file));
    }
    return {};
}

QIcon ProgramIcon()
{
    return QIcon(LoadGlyph(u"program_icon"));
}

}  // namespace pondrix
