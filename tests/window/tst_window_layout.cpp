// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls: where they sit, what they say, their fonts, colours and keyboard order.
// Every expected value is written out here as the window is drawn, not taken from the table
// that builds the window, so a slip in that table shows up as a difference.
#include "form_driver.h"
#include "test_main.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QScreen>

#include <cstdlib>

using namespace pondrix;
using namespace pondrix::testing;

namespace {

// Opens a fresh window through TFormDriver in every test and compares what it finds with values
// held here. ROWS drives everyRowIsPlaced one control at a time: IsKind checks the control's class
// and ShownText fetches whatever that kind of control calls its text. resizingMovesNothing walks
// the same table for its names only. The remaining tests cover what a table row cannot hold:
// colours, window size, tab order, list contents, glyphs and the shortcut, with their expected
// values in the test or in its _data function.
enum class Kind { GroupBox, Label, Entry, TypeBox, SpinBox, PictureBox, GlyphButton };

// Compared with what QFontInfo reports, so this is the size and weight of the font really in use,
// not of the one asked for.
struct Font {
    int pixels;
    bool bold;
};

constexpr Font REGULAR{11, false};
constexpr Font BOLD{11, true};
// At 96 dots per inch, 12 points are 12 * 96 / 72 = 16 pixels.
constexpr Font RESULT{16, true};  // 12 point
// At 96 dots per inch, 10 points are 13.3 pixels, held as the whole number 13.
constexpr Font UNIT{13, true};    // 10 point

// The members stand in the order of the columns of ROWS, which are filled by position; a new
// member in the middle shifts every row.
struct Row {
    // Passed to the driver's Find and also used as the tag of the data row, so a failure names the
    // control.
    const char* name;
    Kind kind;
    // The object name of the direct parent; a control nested one level deeper fails.
    const char* parent;
    // x, y, width and height inside the parent, not the window: Edit1 at (416, 21) in GroupBox2 at
    // (8, 8) stands at (424, 29) in the window. For a label the width is only the least allowed.
    QRect place;
    const char* text;  // title, caption or starting text; a spin box's value; a picture box's picture
    Font font;
    const char* accessibleName;  // as the window opens
};

using K = Kind;

// clang-format off
const Row ROWS[] = {
    {"GroupBox2",  K::GroupBox,    "Form1",     {8, 8, 557, 49},       "Object Properties", REGULAR, "Object properties"},
    {"GroupBox1",  K::GroupBox,    "Form1",     {8, 64, 275, 281},     "Object",            REGULAR, "Object"},
    {"GroupBox3",  K::GroupBox,    "Form1",     {290, 64, 275, 281},   "Aperture ",         REGULAR, "Aperture"},
    {"GroupBox4",  K::GroupBox,    "Form1",     {8, 352, 193, 65},     "Weight",            BOLD,    "Weight"},
    {"GroupBox5",  K::GroupBox,    "Form1",     {208, 352, 193, 65},   "Volume",            BOLD,    "Volume"},
    {"BitBtn1",    K::GlyphButton, "Form1",     {408, 358, 75, 25},    "&Help",             REGULAR, "Help"},
    {"BitBtn3",    K::GlyphButton, "Form1",     {490, 358, 75, 25},    "Reset",             REGULAR, "Reset"},
    {"BitBtn2",    K::GlyphButton, "Form1",     {408, 392, 75, 25},    "Undo",              REGULAR, "Undo"},
    {"BitBtn4",    K::GlyphButton, "Form1",     {490, 392, 75, 25},    "Exit",              REGULAR, "Exit"},
    {"PartsListButton", K::GlyphButton, "Form1", {408, 426, 157, 25}, "Parts list",        REGULAR, "Parts list"},

    {"Label9",     K::Label,       "GroupBox2", {14, 24, 37, 13},      "Material",          REGULAR, "Material"},
    {"ComboBox1",  K::TypeBox,     "GroupBox2", {72, 21, 185, 21},     "Choose Material",   BOLD,    "Material"},
    {"Label10",    K::Label,       "GroupBox2", {360, 24, 35, 13},     "Density",           REGULAR, "Density in kilograms per cubic metre"},
    {"Edit1",      K::Entry,       "GroupBox2", {416, 21, 53, 21},     "0",                 BOLD,    "Density in kilograms per cubic metre"},
    {"Label11",    K::Label,       "GroupBox2", {473, 24, 25, 13},     "kg/m",              REGULAR, "kilograms per cubic metre"},
    {"Label12",    K::Label,       "GroupBox2", {500, 16, 6, 13},      "3",                 REGULAR, "cubed"},

    {"Image1",     K::PictureBox,  "GroupBox1", {8, 16, 260, 170},     "Zero",              REGULAR, "Drawing of the object type with its dimensions"},
    {"ComboBox2",  K::TypeBox,     "GroupBox1", {16, 192, 140, 21},    "Choose Type",       BOLD,    "Object type"},
    {"Label1",     K::Label,       "GroupBox1", {169, 196, 15, 13},    "a =",               REGULAR, "Object dimension a in millimetres"},
    {"Edit2",      K::Entry,       "GroupBox1", {194, 192, 50, 21},    "0",                 BOLD,    "Object dimension a in millimetres"},
    {"Label4",     K::Label,       "GroupBox1", {249, 196, 16, 13},    "mm",                REGULAR, "millimetres"},
    {"Label2",     K::Label,       "GroupBox1", {169, 223, 15, 13},    "b =",               REGULAR, "Object dimension b in millimetres"},
    {"Edit3",      K::Entry,       "GroupBox1", {194, 219, 50, 21},    "0",                 BOLD,    "Object dimension b in millimetres"},
    {"Label5",     K::Label,       "GroupBox1", {249, 223, 16, 13},    "mm",                REGULAR, "millimetres"},
    {"Label3",     K::Label,       "GroupBox1", {169, 247, 15, 13},    "c =",               REGULAR, "Object dimension c in millimetres"},
    {"Edit4",      K::Entry,       "GroupBox1", {194, 245, 50, 21},    "0",                 BOLD,    "Object dimension c in millimetres"},
    {"Label6",     K::Label,       "GroupBox1", {249, 247, 16, 13},    "mm",                REGULAR, "millimetres"},
    {"Label7",     K::Label,       "GroupBox1", {36, 224, 39, 13},     "Quantity",          REGULAR, "Object quantity"},
    {"CSpinEdit2", K::SpinBox,     "GroupBox1", {100, 219, 57, 22},    "1",                 BOLD,    "Object quantity"},
    {"BitBtn5",    K::GlyphButton, "GroupBox1", {16, 248, 140, 25},    "Add object",        REGULAR, "Add object"},

    {"Image2",     K::PictureBox,  "GroupBox3", {8, 16, 260, 170},     "Zero",              REGULAR, "Drawing of the aperture type with its dimensions"},
    {"ComboBox3",  K::TypeBox,     "GroupBox3", {16, 192, 140, 21},    "Choose Type",       BOLD,    "Aperture type"},
    {"Label16",    K::Label,       "GroupBox3", {168, 196, 15, 13},    "a =",               REGULAR, "Aperture dimension a in millimetres"},
    {"Edit8",      K::Entry,       "GroupBox3", {194, 192, 50, 21},    "0",                 BOLD,    "Aperture dimension a in millimetres"},
    {"Label18",    K::Label,       "GroupBox3", {248, 196, 16, 13},    "mm",                REGULAR, "millimetres"},
    {"Label17",    K::Label,       "GroupBox3", {168, 223, 15, 13},    "b =",               REGULAR, "Aperture dimension b in millimetres"},
    {"Edit9",      K::Entry,       "GroupBox3", {194, 219, 50, 21},    "0",                 BOLD,    "Aperture dimension b in millimetres"},
    {"Label19",    K::Label,       "GroupBox3", {248, 223, 16, 13},    "mm",                REGULAR, "millimetres"},
    {"Label8",     K::Label,       "GroupBox3", {168, 247, 15, 13},    "c =",               REGULAR, "Aperture dimension c in millimetres"},
    {"Edit5",      K::Entry,       "GroupBox3", {194, 245, 49, 21},    "0",                 BOLD,    "Aperture dimension c in millimetres"},
    {"Label13",    K::Label,       "GroupBox3", {248, 247, 16, 13},    "mm",                REGULAR, "millimetres"},
    {"Label22",    K::Label,       "GroupBox3", {36, 224, 42, 13},     "Quantity ",         REGULAR, "Aperture quantity"},
    {"CSpinEdit1", K::SpinBox,     "GroupBox3", {100, 219, 57, 22},    "1",                 BOLD,    "Aperture quantity"},
    {"BitBtn7",    K::GlyphButton, "GroupBox3", {16, 248, 140, 25},    "Add aperture",      REGULAR, "Add aperture"},

    {"Edit7",      K::Entry,       "GroupBox4", {16, 22, 145, 28},     "",                  RESULT,  "Weight in kilograms, empty"},
    {"Label15",    K::Label,       "GroupBox4", {168, 24, 20, 20},     "kg",                RESULT,  "kilograms"},
    {"Edit10",     K::Entry,       "GroupBox5", {16, 22, 145, 28},     "",                  RESULT,  "Volume in cubic metres, empty"},
    {"Label20",    K::Label,       "GroupBox5", {170, 27, 13, 16},     "M",                 UNIT,    "cubic metres"},
    {"Label21",    K::Label,       "GroupBox5", {180, 16, 8, 13},      "3",                 BOLD,    "cubed"},
};
// clang-format on

bool IsKind(const QWidget* control, Kind kind)
{
    // A cast gives null for another class and for a null control, and null becomes false. A
    // subclass of the expected class passes.
    switch (kind) {
    case Kind::GroupBox:
        return qobject_cast<const QGroupBox*>(control);
    // A picture box is a QLabel too, so this check cannot tell the two apart; ShownText does that
    // by the row's kind.
    case Kind::Label:
    case Kind::PictureBox:
        return qobject_cast<const QLabel*>(control);
    case Kind::Entry:
        return qobject_cast<const QLineEdit*>(control);
    case Kind::TypeBox:
        return qobject_cast<const QComboBox*>(control);
    case Kind::SpinBox:
        return qobject_cast<const TCSpinEdit*>(control);
    case Kind::GlyphButton:
        return qobject_cast<const QPushButton*>(control);
    }
    // Reached only by a value that is no enumerator, since each case above returns.
    return false;
}

// Gives the control's text in the form ROWS writes it. Titles and captions come back raw, so the
// Help button yields "&Help" with its ampersand.
QString ShownText(const TFormDriver& d, const Row& row)
{
    const QWidget* control = d.Find(row.name);
    if (auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title();
    if (auto* button = qobject_cast<const QPushButton*>(control))
        return button->text();
    // This has to come before the QLabel cast, which a picture box would also pass. The driver can
    // only confirm a picture by name, so a match returns the expected name and a mismatch returns
    // "?", which makes the caller's comparison fail.
    if (row.kind == Kind::PictureBox)
        return d.Shows(row.name, QString::fromLatin1(row.text)) ? QString::fromLatin1(row.text) : QStringLiteral("?");
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    // Entries, type boxes and spin boxes end up here, and the driver reads them.
    return d.Text(row.name);
}

// Keeps the order of the box, so comparing the result checks order and count as well as wording.
QStringList Items(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

}  // namespace

// Qt Test runs the private slots as tests and calls a slot named with _data before its namesake to
// fill the table, so the two names must stay paired. Because Q_OBJECT stands in a .cpp file, the
// .moc file has to be included at the end.
class TestWindowLayout : public QObject {
    Q_OBJECT
private slots:
    void everyRowIsPlaced_data();
    void everyRowIsPlaced();
    void fonts();
    void window();
    void resizingMovesNothing();
    void tabOrder();
    void lists_data();
    void lists();
    void typeBoxesNeitherCompleteNorInsert();
    void buttons_data();
    void buttons();
    void helpMnemonic();
};

// Only the index travels through the test table, which spares Row from being registered as a meta
// type. A row added to ROWS becomes a test without any change here.
void TestWindowLayout::everyRowIsPlaced_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(ROWS)); ++i)
        QTest::newRow(ROWS[i].name) << i;
}

// Each control is of its kind, in its parent, at its place, with its text, font and accessible
// name.
void TestWindowLayout::everyRowIsPlaced()
{
    QFETCH(int, index);
    const Row& row = ROWS[index];
    TFormDriver d;
    QWidget* control = d.Find(row.name);
    // Also guards the lines below: a null control fails here, before it is dereferenced.
    QVERIFY(IsKind(control, row.kind));
    QCOMPARE(control->parentWidget()->objectName(), QString::fromLatin1(row.parent));
    const QRect place = control->geometry();
    // Corner, height and width are compared apart, not as one QRect, because the width follows
    // another rule for labels.
    QCOMPARE(place.topLeft(), row.place.topLeft());
    QCOMPARE(place.height(), row.place.height());
    if (row.kind == Kind::Label) {
        // A label grows to the right where the installed font is wider than the one the window
        // was drawn with, so that its text is never clipped; it never shrinks.
        QVERIFY2(place.width() >= row.place.width(), qPrintable(QString::number(place.width())));
        // The first check alone would pass a label left at its drawn width under a wider font.
        // Label9, drawn 37 wide, may be 40 wide if "Material" takes at most 40 pixels in the font
        // in use.
        QVERIFY(control->fontMetrics().horizontalAdvance(QString::fromLatin1(row.text)) <= place.width());
    } else {
        QCOMPARE(place.width(), row.place.width());
    }
    QCOMPARE(ShownText(d, row), QString::fromLatin1(row.text));
    // QFontInfo describes the font the system matched, so a substitute of another size or weight
    // is noticed.
    const QFontInfo font(control->font());
    QCOMPARE(font.pixelSize(), row.font.pixels);
    QCOMPARE(font.bold(), row.font.bold);
    QCOMPARE(control->accessibleName(), QString::fromLatin1(row.accessibleName));
    // True only when the window and every parent in between are shown too.
    QVERIFY(control->isVisible());
}

void TestWindowLayout::fonts()
{
    TFormDriver d;
    // The form's own font is checked apart from ROWS, whose rows look only at the controls.
    const QFontInfo base(d.form->font());
    QCOMPARE(base.pixelSize(), 11);
    // The family depends on what is installed, so any of three is accepted; the message prints the
    // one that was found.
    QVERIFY2(QStringList({"MS Sans Serif", "Liberation Sans", "Arial"}).contains(base.family()),
             qPrintable(base.family()));
    // The type box's own entry shows the bold text too.
    QVERIFY(QFontInfo(d.Find<QComboBox>(OBJECT_PANEL.typeBox)->lineEdit()->font()).bold());
}

void TestWindowLayout::window()
{
    TFormDriver d;
    QCOMPARE(d.form->windowTitle(), QStringLiteral("Pondrix 2.0"));
    // The client area of the 579 x 486 window: a 4-pixel frame on each side and a 23-pixel
    // title bar above.
    QCOMPARE(d.form->size(), QSize(571, 459));
    // What the user sees: the window, group boxes and labels in pale green, the entries white.
    const QImage shown = d.form->grab().toImage();
    // Turns a point inside a control into a point of the grabbed window: (175, 215) in GroupBox1,
    // which stands at (8, 64), is read at (183, 279). Window points serve directly as image
    // pixels, which holds at a device pixel ratio of 1.
    const auto colourAt = [&](std::string_view name, QPoint inside) {
        return QColor(shown.pixel(d.Find(name)->mapTo(d.form.get(), inside)));
    };
    const QColor green(192, 220, 192);
    // One pixel in from the bottom right corner, as the last pixel of a 571 x 459 image is (570,
    // 458). No control of ROWS reaches that far.
    QCOMPARE(QColor(shown.pixel(569, 457)), green);
    // Lies in the gap between the "a =" and "b =" labels, so it shows the group box itself.
    QCOMPARE(colourAt("GroupBox1", QPoint(175, 215)), green);
    // This point and the next lie at the edge of their labels, because a pixel of a letter would
    // not be green.
    QCOMPARE(colourAt("Label9", QPoint(1, 12)), green);
    QCOMPARE(colourAt("Label15", QPoint(19, 1)), green);
    // The entries are sampled away from their starting text for the same reason.
    QCOMPARE(colourAt(OBJECT_PANEL.rows[0].entry, QPoint(45, 10)), QColor(Qt::white));
    QCOMPARE(colourAt(FORM.volumeField, QPoint(140, 14)), QColor(Qt::white));
    QCOMPARE(colourAt(FORM.materialBox, QPoint(150, 10)), QColor(Qt::white));
    QCOMPARE(colourAt(APERTURE_PANEL.quantity, QPoint(30, 4)), QColor(Qt::white));
    // A layout would take over the geometry of the controls and move them when the window is
    // resized.
    QVERIFY(d.form->layout() == nullptr);

    d.form->hide();
    CentreOnScreen(d.form.get());
    // One pixel of slack is needed for rounding. On a screen 1920 wide, whose centre is 959, a
    // window 571 wide has its centre at 959 with its left edge at 674 and at 960 with it at 675.
    const QPoint offCentre = d.form->geometry().center() - d.form->screen()->geometry().center();
    QVERIFY(std::abs(offCentre.x()) <= 1 && std::abs(offCentre.y()) <= 1);
}

void TestWindowLayout::resizingMovesNothing()
{
    TFormDriver d;
    // Holds the places as they are now, not those of ROWS, because a label may rightly be wider
    // than its row says.
    QMap<QWidget*, QRect> before;
    for (const Row& row : ROWS) {
        QWidget* control = d.Find(row.name);
        before.insert(control, control->geometry());
    }
    d.form->resize(900, 700);
    // The window system may apply a resize later, so this runs the event loop until the size has
    // arrived. Without the wait the loop below could compare places that had not yet had a chance
    // to change.
    QTRY_COMPARE(d.form->size(), QSize(900, 700));
    for (auto place = before.cbegin(); place != before.cend(); ++place)
        QCOMPARE(place.key()->geometry(), place.value());
}

// Tab walks the object panel, the material strip, the aperture panel, the buttons, the two
// results, Undo and Parts list, and comes round to the object type box again.
void TestWindowLayout::tabOrder()
{
    // Holds 22 names for 21 controls, as the first comes again at the end to prove that the walk
    // closes. The order departs from the drawing in places: Add object comes before its quantity,
    // and the aperture's Edit5 only after Add aperture.
    const QStringList expected{"ComboBox2", "Edit2",   "Edit3",           "Edit4",    "BitBtn5", "CSpinEdit2",
                               "ComboBox1", "Edit1",   "ComboBox3",       "Edit8",    "Edit9",   "CSpinEdit1",
                               "BitBtn7",   "Edit5",   "BitBtn1",         "BitBtn3",  "BitBtn4", "Edit7",
                               "Edit10",    "BitBtn2", "PartsListButton", "ComboBox2"};
    TFormDriver d;
    // Read before any key is pressed, so the window has to open with the focus on the object type
    // box.
    QStringList visited{QApplication::focusWidget()->objectName()};
    // Starts at 1 because the first name is already in the list, which makes 21 presses of Tab.
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        // The type boxes' inner entries carry the focus on behalf of their box.
        while (focus && focus->objectName().isEmpty())
            focus = focus->parentWidget();
        // When nothing has the focus, or no parent has a name, an empty string goes in, which
        // matches no expected name.
        visited << (focus ? focus->objectName() : QString());
    }
    // Comparing once at the end lets the failure report the first position where the two walks
    // part.
    QCOMPARE(visited, expected);
}

void TestWindowLayout::lists_data()
{
    // Values streamed into a row must have the type of their column, which is why the rows below
    // build a QStringList explicitly.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("items");

    // clang-format off
    QTest::newRow("materials") << Name(FORM.materialBox)
                               << QStringList{"Iron ( Fe )",   "Aluminium ( Al )", "Copper ( Cu )", "Bronze",
                                              "Brass",         "Silver ( Ag )",    "Gold ( Au )",   "Lead ( Pb )",
                                              "Magnesium ( Mg )", "Tin ( Sn )",    "Zinc ( Zn )",   "Mercury ( Hg )",
                                              "Concrete",      "Brick",            "Ice",           "Glass",
                                              "Benzine",       "Water",            "Oil",           "Spirit",
                                              "Other"};
    // The object list has eleven types and the aperture list ten, without Pipe. From there on the
    // indexes differ: Prism1 is 3 here and 2 for apertures. "Choose Type" is only the starting
    // text and belongs to neither list.
    QTest::newRow("object types") << Name(OBJECT_PANEL.typeBox)
                                  << QStringList{"Parallelepiped", "Cylinder", "Pipe",           "Prism1",
                                                 "Prism2",         "Hexahedron", "Sphere",       "Part of sphere",
                                                 "Cone",           "Truncated cone", "Pyramid"};
    QTest::newRow("aperture types") << Name(APERTURE_PANEL.typeBox)
                                    << QStringList{"Parallelepiped", "Cylinder", "Prism1",         "Prism2",
                                                   "Hexahedron",     "Sphere",   "Part of sphere", "Cone",
                                                   "Truncated cone", "Pyramid"};
    // clang-format on
}

void TestWindowLayout::lists()
{
    QFETCH(QString, box);
    QFETCH(QStringList, items);
    TFormDriver d;
    // The temporary byte array lives to the end of the whole expression, so the pointer stays
    // valid during Find.
    QCOMPARE(Items(d.Find<QComboBox>(box.toLatin1().constData())), items);
}

// An editable QComboBox by default completes what is typed and adds it to the list on Enter; both
// must be switched off so that typed text stays as typed and the lists stay fixed.
void TestWindowLayout::typeBoxesNeitherCompleteNorInsert()
{
    TFormDriver d;
    for (std::string_view name : {FORM.materialBox, OBJECT_PANEL.typeBox, APERTURE_PANEL.typeBox}) {
        auto* box = d.Find<QComboBox>(name);
        // Has to be checked first: a box that is not editable has no completer either, so the next
        // check would pass without proving anything.
        QVERIFY(box->isEditable());
        QCOMPARE(box->completer(), nullptr);
        QCOMPARE(box->insertPolicy(), QComboBox::NoInsert);
        // The three boxes share one test without data tags, so the message has to say which one
        // failed.
        QVERIFY2(!box->accessibleDescription().isEmpty(), qPrintable(Name(name)));
    }
}

// The glyph column is the file name without its ending, and size is the side of a square in
// pixels.
void TestWindowLayout::buttons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("glyph");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("spacing");

    // clang-format off
    QTest::newRow("help") << Name(FORM.helpButton) << "help" << 18 << 5;
    QTest::newRow("reset") << Name(FORM.resetButton) << "reset" << 16 << 5;
    QTest::newRow("undo") << Name(FORM.undoButton) << "undo" << 16 << 5;
    QTest::newRow("exit") << Name(FORM.exitButton) << "exit" << 16 << 5;
    // Both add buttons use the same picture, with a spacing of 10 where the other rows have 5.
    QTest::newRow("add object") << Name(OBJECT_PANEL.addButton) << "add" << 16 << 10;
    QTest::newRow("add aperture") << Name(APERTURE_PANEL.addButton) << "add" << 16 << 10;
    // clang-format on
}

// Each button shows its own glyph, stored under its own name, at its size and spacing.
void TestWindowLayout::buttons()
{
    QFETCH(QString, button);
    QFETCH(QString, glyph);
    QFETCH(int, size);
    QFETCH(int, spacing);

    TFormDriver d;
    auto* control = d.Find<QPushButton>(button.toLatin1().constData());
    QCOMPARE(control->iconSize(), QSize(size, size));
    // The spacing is a dynamic property. If it were never set, toInt would give 0, which no row
    // expects.
    QCOMPARE(control->property("glyphSpacing").toInt(), spacing);
    const QImage stored(QStringLiteral(":/pictures/glyphs/%1.png").arg(glyph));
    // A picture that cannot be loaded is a null image of size 0 x 0, so it fails here and not as a
    // puzzling difference in pixels.
    QCOMPARE(stored.size(), QSize(size, size));
    // Images of different formats do not compare equal even when they look the same, so both sides
    // are brought to ARGB32 first.
    QCOMPARE(control->icon().pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32),
             stored.convertToFormat(QImage::Format_ARGB32));
}

// Qt derives Alt+H from the ampersand in "&Help"; this fails if the caption loses it or a later
// call replaces the shortcut.
void TestWindowLayout::helpMnemonic()
{
    TFormDriver d;
    QCOMPARE(d.Find<QPushButton>(FORM.helpButton)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_H));
}

PONDRIX_WINDOW_TEST_MAIN(TestWindowLayout)
#include "tst_window_layout.moc"
