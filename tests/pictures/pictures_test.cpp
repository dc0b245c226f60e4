// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The named drawings, the picture box helper, the button glyphs and the program icon.
#include "core/shapes.h"
#include "window/pictures/shape_pictures.h"

#include <QLabel>
#include <QLocale>
#include <QtTest>

#include <algorithm>

using pondrix::ButtonGlyph;

namespace {

// Every named drawing and its pixel size.
struct PictureSize {
    // The stored spelling, compared exactly with PictureNames(); the other cases are derived from
    // it in namedPicture_data().
    const char* name;
    QSize size;
};

// Feeds both the list of expected names and the rows of namedPicture(), so a new drawing needs an
// entry here. The order is free, as pictureNames() sorts a copy.
constexpr PictureSize PICTURE_SIZES[] = {
    {"Zero", {260, 170}},       {"Parallelepiped", {578, 379}}, {"Cylinder", {578, 378}},
    {"Pipe", {577, 379}},       {"Prism1", {578, 379}},         {"Prism2", {577, 379}},
    {"Hexahedron", {577, 378}}, {"Sphere", {578, 379}},         {"Part_of_sphere", {578, 378}},
    {"Cone", {577, 379}},       {"Truncated_cone", {577, 378}}, {"Pyramid", {577, 378}},
};

// Width of the band along the edges that belongs to the frame.
constexpr int FRAME_BAND = 6;

// qRgb() gives an opaque colour and the whole value is compared, so a transparent black pixel does
// not count.
bool IsBlack(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); }

int BlackInside(const QImage& image)
{
    // A 260 x 170 picture leaves x 6 to 253 and y 6 to 163. QRect's right() and bottom() are the
    // last pixels inside, hence <= in the loops.
    const QRect inside = image.rect().adjusted(FRAME_BAND, FRAME_BAND, -FRAME_BAND, -FRAME_BAND);
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += IsBlack(image, x, y) ? 1 : 0;
    return count;
}

// Returns the strongest HSV saturation, from 0 for pure greys to 255; an image with no visible
// pixel gives 0.
int MaxSaturation(const QImage& image)
{
    int most = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor color = image.pixelColor(x, y);
            // A fully transparent pixel may still store a colour that nobody sees.
            if (color.alpha() > 0)
                most = std::max(most, color.hsvSaturation());
        }
    return most;
}

}  // namespace

// Qt Test runs initTestCase() first and then the slots in declared order. A slot with a _data
// partner runs once for each row the partner adds, and a failed check ends only the current row.
class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void namedPicture_data();
    void namedPicture();
    void pictureNames();
    void drawingsAreTheCataloguesPictures();
    void unknownName_data();
    void unknownName();
    void showPicture_data();
    void showPicture();
    void glyph_data();
    void glyph();
    void programIcon();
};

// Keeps conversions that use the default locale from following the machine's settings.
void PicturesTest::initTestCase() { QLocale::setDefault(QLocale::c()); }

// Every catalogue picture and the blank one, under its own spelling and in other cases.
void PicturesTest::namedPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("blank");

    for (const PictureSize& known : PICTURE_SIZES) {
        const QString name = QString::fromLatin1(known.name);
        // Taken from the table's name, not the spelling, so the "zero" and "ZERO" rows expect a
        // blank picture too.
        const bool blank = name == QLatin1String("Zero");
        for (const QString& spelling : {name, name.toLower(), name.toUpper()})
            QTest::addRow("%s", qPrintable(spelling)) << spelling << known.size << blank;
    }
}

// Exactly the twelve drawings are stored, under these spellings.
void PicturesTest::pictureNames()
{
    QStringList expected;
    for (const PictureSize& known : PICTURE_SIZES)
        expected << QString::fromLatin1(known.name);
    // The lists are compared item by item, so PictureNames() must return its names sorted and
    // without repeats.
    expected.sort();
    QCOMPARE(pondrix::PictureNames(), expected);
}

// The drawings the build stores are the blank one and the one each solid of the catalogue
// names: a solid added to the catalogue without its drawing, or a drawing left over, shows here.
void PicturesTest::drawingsAreTheCataloguesPictures()
{
    QStringList named{QStringLiteral("Zero")};
    for (const pondrix::ShapeSide side : {pondrix::ShapeSide::Objects, pondrix::ShapeSide::Apertures}) {
        for (const std::string_view text : pondrix::ShapeListTexts(side)) {
            // The result is dereferenced unchecked: each text listed for a side must be found on
            // that same side.
            const std::string_view picture = pondrix::InfoOf(*pondrix::FindShape(text, side)).pictureName;
            // A string_view need not end in a null character, so its length is passed along.
            named << QString::fromLatin1(picture.data(), static_cast<qsizetype>(picture.size()));
        }
    }
    // A drawing named by several list texts is stored once.
    named.removeDuplicates();
    named.sort();
    QCOMPARE(pondrix::PictureNames(), named);
}

void PicturesTest::namedPicture()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, blank);

    const QImage picture = pondrix::LoadPicture(name);
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), size);
    QCOMPARE(picture.format(), QImage::Format_Mono);
    QCOMPARE(picture.depth(), 1);
    // The table is searched, not indexed, so either bit value may stand for black.
    const QList<QRgb> colours = picture.colorTable();
    QVERIFY(colours.contains(qRgb(0, 0, 0)));
    QVERIFY(colours.contains(qRgb(255, 255, 255)));

    for (int x = 0; x < picture.width(); ++x) {
        QVERIFY2(IsBlack(picture, x, 0), "top edge");
        QVERIFY2(IsBlack(picture, x, picture.height() - 1), "bottom edge");
    }
    for (int y = 0; y < picture.height(); ++y) {
        QVERIFY2(IsBlack(picture, 0, y), "left edge");
        QVERIFY2(IsBlack(picture, picture.width() - 1, y), "right edge");
    }
    // The frame is thin: just inside it the ground is white again.
    QVERIFY(!IsBlack(picture, FRAME_BAND, FRAME_BAND));

    // Ink is counted inside the frame band but measured against the whole area. For 578 x 379 =
    // 219062 pixels, a drawing must have from 4382 to 54764 black ones.
    const int ink = BlackInside(picture);
    const int area = picture.width() * picture.height();
    if (blank) {
        QCOMPARE(ink, 0);
    } else {
        // A line drawing: plenty of ink, yet mostly white ground.
        QVERIFY2(ink > area / 50, qPrintable(QStringLiteral("only %1 black pixels").arg(ink)));
        QVERIFY2(ink < area / 4, qPrintable(QStringLiteral("%1 black pixels").arg(ink)));
    }
}

// Names are matched whatever their case, but in no looser way: blanks are neither trimmed nor
// taken for underscores.
void PicturesTest::unknownName_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("list text, not picture name") << QStringLiteral("Part of sphere");
    QTest::newRow("trailing blank") << QStringLiteral("Zero ");
    QTest::newRow("no such solid") << QStringLiteral("Torus");
}

void PicturesTest::unknownName()
{
    QFETCH(QString, name);
    // A failed lookup gives a null image, not the blank drawing.
    QVERIFY(pondrix::LoadPicture(name).isNull());
}

void PicturesTest::showPicture_data()
{
    // What the box shows beforehand; an empty string leaves it untouched, so the first row tests a
    // fresh label.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("name");
    QTest::newRow("blank box") << QString() << QStringLiteral("Zero");
    QTest::newRow("cap after blank") << QStringLiteral("Zero") << QStringLiteral("Part_of_sphere");
    // The sizes differ, 577 x 378 and then 260 x 170, so a picture left over from before would be
    // noticed.
    QTest::newRow("blank after frustum") << QStringLiteral("Truncated_cone") << QStringLiteral("zero");
    QTest::newRow("cone after pipe") << QStringLiteral("Pipe") << QStringLiteral("CONE");
}

void PicturesTest::showPicture()
{
    QFETCH(QString, before);
    QFETCH(QString, name);

    QLabel box;
    // Scaling affects only the painting: pixmap() still returns the picture at its own size,
    // larger than the box for all but the blank one.
    box.setFixedSize(260, 170);
    box.setScaledContents(true);
    if (!before.isEmpty())
        pondrix::ShowPicture(&box, before);
    pondrix::ShowPicture(&box, name);

    // QImage's == also compares formats, and the pixmap's format depends on the platform, so both
    // sides are brought to RGB32.
    const QImage expected = pondrix::LoadPicture(name).convertToFormat(QImage::Format_RGB32);
    const QImage shown = box.pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), expected.size());
    QCOMPARE(shown, expected);
}

void PicturesTest::glyph_data()
{
    QTest::addColumn<ButtonGlyph>("glyph");
    QTest::addColumn<int>("size");
    QTest::newRow("add object") << ButtonGlyph::AddObject << 16;
    QTest::newRow("add aperture") << ButtonGlyph::AddAperture << 16;
    QTest::newRow("help") << ButtonGlyph::Help << 18;
    QTest::newRow("reset") << ButtonGlyph::Reset << 16;
    QTest::newRow("undo") << ButtonGlyph::Undo << 16;
    QTest::newRow("exit") << ButtonGlyph::Exit << 16;
}

void PicturesTest::glyph()
{
    QFETCH(ButtonGlyph, glyph);
    QFETCH(int, size);

    const QIcon icon = pondrix::GlyphIcon(glyph);
    QVERIFY(!icon.isNull());
    // Exactly one size is allowed, so a second one added to an icon fails here.
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(size, size)});
    QCOMPARE(pondrix::GlyphSize(glyph), QSize(size, size));

    // Converted to a format with alpha, as the checks below read transparency.
    const QImage normal = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(normal.size(), QSize(size, size));
    QCOMPARE(qAlpha(normal.pixel(0, 0)), 0);  // transparent ground
    QVERIFY(MaxSaturation(normal) > 100);     // every glyph has some colour

    const QImage greyed =
        icon.pixmap(QSize(size, size), QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(greyed.size(), QSize(size, size));
    QVERIFY(greyed != normal);
    // Integer halving: a normal maximum of 255 gives 127, so the greyed one may reach 126. The
    // check above keeps the half at 50 or more, so a pure grey passes.
    QVERIFY(MaxSaturation(greyed) < MaxSaturation(normal) / 2);
}

void PicturesTest::programIcon()
{
    const QIcon icon = pondrix::ProgramIcon();
    // Other sizes may be present as well, unlike for the glyphs.
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    const QImage image = icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(32, 32));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    // An icon in pure greys passes if it is opaque near the middle; a wholly transparent one fails
    // both halves.
    QVERIFY(MaxSaturation(image) > 0 || qAlpha(image.pixel(16, 16)) == 255);
}

// Supplies main() with the QApplication that the labels and pixmaps need. The moc output is
// included after it because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
