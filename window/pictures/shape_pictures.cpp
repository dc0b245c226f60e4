#include "shape_pictures.h"

#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <array>
#include <functional>

// The artwork is compiled into this static library as a Qt resource; registering it
// explicitly keeps the linker from dropping it from the program. Q_INIT_RESOURCE must
// be used outside any namespace.
static void RegisterPictureResources()
{
    Q_INIT_RESOURCE(shape_pictures);
}

namespace pondrix {
namespace {

// The drawings, each stored as :/pictures/<name>.svg at its own pixel size.
constexpr std::array<QStringView, 12> PICTURE_NAMES = {
    u"Zero",   u"Parallelepiped", u"Cylinder",       u"Pipe", u"Prism1",         u"Prism2",
    u"Hexahedron", u"Sphere",     u"Part_of_sphere", u"Cone", u"Truncated_cone", u"Pyramid",
};

struct GlyphRow {
    ButtonGlyph glyph;
    QStringView file;
    int size;
};

constexpr std::array<GlyphRow, 6> GLYPHS = {{
    {ButtonGlyph::AddObject, u"add", 16},
    {ButtonGlyph::AddAperture, u"add", 16},
    {ButtonGlyph::Help, u"help", 18},
    {ButtonGlyph::Reset, u"reset", 16},
    {ButtonGlyph::Undo, u"undo", 16},
    {ButtonGlyph::Exit, u"exit", 16},
}};

constexpr int PROGRAM_ICON_SIZE = 32;

// A pixel darker than this grey becomes black ink in a drawing.
constexpr int INK_THRESHOLD = 128;

void EnsureResources()
{
    static const bool registered = (RegisterPictureResources(), true);
    Q_UNUSED(registered);
}

// Renders an SVG resource at its own size (or at `size` when given) onto `ground`.
QImage RenderSvg(const QString& path, QImage::Format format, QColor ground, QSize size = {})
{
    EnsureResources();
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QImage image(size.isValid() ? size : renderer.defaultSize(), format);
    image.fill(ground);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// One bit per pixel, index 0 white and index 1 black, so that no grey survives.
QImage ToMonochrome(const QImage& rgb)
{
    QImage mono(rgb.size(), QImage::Format_Mono);
    mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            mono.setPixel(x, y, qGray(line[x]) < INK_THRESHOLD ? 1 : 0);
    }
    return mono;
}

QImage RenderDrawing(QStringView name)
{
    const QString path = QStringLiteral(":/pictures/%1.svg").arg(name);
    return ToMonochrome(RenderSvg(path, QImage::Format_RGB32, Qt::white));
}

// Pixmaps are kept in the application's pixmap cache, so that a glyph or drawing shown in
// several places is rendered and converted once and shared by all of them.
QPixmap CachedPixmap(const QString& key, const std::function<QImage()>& render)
{
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap::fromImage(render());
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

QPixmap RenderGlyph(QStringView file, int size)
{
    const QString path = QStringLiteral(":/pictures/glyphs/%1.svg").arg(file);
    return CachedPixmap(QStringLiteral("pondrix-glyph-%1-%2").arg(file).arg(size), [&path, size] {
        return RenderSvg(path, QImage::Format_ARGB32_Premultiplied, Qt::transparent, QSize(size, size));
    });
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
            found = cache.insert(key, RenderDrawing(known));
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
            return QIcon(RenderGlyph(row.file, row.size));
    }
    return {};
}

QIcon ProgramIcon()
{
    return QIcon(RenderGlyph(u"program_icon", PROGRAM_ICON_SIZE));
}

}  // namespace pondrix
