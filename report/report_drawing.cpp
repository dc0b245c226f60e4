// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_drawing.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPaintDevice>
#include <QSvgRenderer>

#include <cmath>

namespace pondrix {
namespace {

// The module stores the window's SVG sources under this prefix (see CMakeLists.txt).
const QString DRAWINGS = QStringLiteral(":/report/drawings/");

// The drawings hold their letters as SVG text. Rendered as vectors, those letters would become
// stray words in the PDF's text, read into the table by anyone who copies or searches it, so
// each drawing is rendered to a grey image at print resolution instead: sharp on paper, and
// the page's only text is the report's own.
QImage RenderDrawing(const QString& name, QSize pixels)
{
    QSvgRenderer renderer(DRAWINGS + name + QStringLiteral(".svg"));
    if (!renderer.isValid())
        return {};
    QImage image(pixels, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image;
}

// One image for each drawing and size, so a drawing printed on many rows is stored once.
QImage CachedDrawing(const QString& name, QSize pixels)
{
    static QHash<QString, QImage> cache;
    const QString key =
        name + QLatin1Char('@') + QString::number(pixels.width()) + QLatin1Char('x') + QString::number(pixels.height());
    auto found = cache.constFind(key);
    if (found == cache.constEnd())
        found = cache.insert(key, RenderDrawing(name, pixels));
    return *found;
}

}  // namespace

bool DrawShapeDrawing(QPainter& painter, const QRectF& box, QStringView pictureName, double dotsPerInch)
{
    const QPaintDevice* device = painter.device();
    const double devicePerInch = device ? device->logicalDpiX() : dotsPerInch;
    const double scale = dotsPerInch / devicePerInch;
    const QSize pixels(static_cast<int>(std::lround(box.width() * scale)),
                       static_cast<int>(std::lround(box.height() * scale)));
    const QImage image = CachedDrawing(pictureName.toString(), pixels);
    if (image.isNull())
        return false;
    painter.drawImage(box, image);
    return true;
}

}  // namespace pondrix
