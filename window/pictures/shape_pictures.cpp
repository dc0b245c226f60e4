// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/pictures/shape_pictures.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPixmapCache>

#include <array>
#include <functional>

namespace pondrix {
namespace {

// The build renders every drawing into :/pictures/<name>.png at its own pixel size, one bit
// per pixel, and every glyph into :/pictures/glyphs/<file>.png at its button's size; the list
// of drawings and the glyph sizes are kept with the artwork, in the build, and read back here
// from what was stored.
const QString DRAWINGS = QStringLiteral(":/pictures");
const QString GLYPHS = QStringLiteral(":/pictures/glyphs");
const QString PNG = QStringLiteral(".png");

struct GlyphRow {
    ButtonGlyph glyph;
    QStringView file;
};

constexpr std::array<GlyphRow, 6> GLYPH_FILES = {{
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

QStringView GlyphFile(ButtonGlyph glyph)
{
    for (const GlyphRow& row : GLYPH_FILES) {
        if (row.glyph == glyph)
            return row.file;
    }
    return {};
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
    const QString path = GLYPHS + u'/' + file.toString() + PNG;
    return CachedPixmap(QStringLiteral("pondrix-glyph-%1").arg(file), [&path] { return ReadPng(path); });
}

}  // namespace

QStringList PictureNames()
{
    QStringList names;
    for (const QString& file : QDir(DRAWINGS, u'*' + PNG, QDir::Name, QDir::Files).entryList())
        names << file.chopped(PNG.size());
    return names;
}

QImage LoadPicture(QStringView name)
{
    // The catalogue's names are the files' own; only another case needs the folder listed.
    const QString exact = DRAWINGS + u'/' + name.toString() + PNG;
    if (QFile::exists(exact))
        return ReadPng(exact).convertToFormat(QImage::Format_Mono);
    for (const QString& known : PictureNames()) {
        if (known.compare(name, Qt::CaseInsensitive) == 0)
            return ReadPng(DRAWINGS + u'/' + known + PNG).convertToFormat(QImage::Format_Mono);
    }
    return {};
}

void ShowPicture(QLabel* box, QStringView name)
{
    const QString key = QStringLiteral("pondrix-picture-%1").arg(name.toString().toLower());
    box->setPixmap(CachedPixmap(key, [name] { return LoadPicture(name); }));
}

// Only the normal pixmap is given: QIcon greys it out for the disabled state.
QIcon GlyphIcon(ButtonGlyph glyph) { return QIcon(LoadGlyph(GlyphFile(glyph))); }

QSize GlyphSize(ButtonGlyph glyph) { return LoadGlyph(GlyphFile(glyph)).size(); }

QIcon ProgramIcon() { return QIcon(LoadGlyph(u"program_icon")); }

}  // namespace pondrix
