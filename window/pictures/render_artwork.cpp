// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders one SVG drawing or glyph to PNG while the program is built, so that the program
// itself loads ready bitmaps and needs no SVG engine at start-up.
//   render_artwork drawing IN.svg OUT.png         one bit per pixel, black on white, own size
//   render_artwork glyph IN.svg OUT.png SIZE      full colour on transparent, SIZE x SIZE
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

// A pixel darker than this grey becomes black ink in a drawing.
constexpr int INK_THRESHOLD = 128;

QImage RenderSvg(const QString& path, QImage::Format format, QColor ground, QSize size = {})
{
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

int Usage()
{
    std::fputs("usage: render_artwork drawing IN.svg OUT.png | glyph IN.svg OUT.png SIZE\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);  // the drawings' letters need the font database
    const QStringList arguments = application.arguments();
    if (arguments.size() < 4)
        return Usage();
    const QString& kind = arguments[1];
    QImage image;
    if (kind == QLatin1String("drawing") && arguments.size() == 4) {
        image = ToMonochrome(RenderSvg(arguments[2], QImage::Format_RGB32, Qt::white));
    } else if (kind == QLatin1String("glyph") && arguments.size() == 5) {
        const int size = arguments[4].toInt();
        image = RenderSvg(arguments[2], QImage::Format_ARGB32_Premultiplied, Qt::transparent, QSize(size, size));
    } else {
        return Usage();
    }
    if (image.isNull() || !image.save(arguments[3], "PNG")) {
        std::fprintf(stderr, "render_artwork: cannot render %s\n", qPrintable(arguments[2]));
        return 1;
    }
    return 0;
}
