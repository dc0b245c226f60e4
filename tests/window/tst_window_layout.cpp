// The window's controls: where they sit, what they say, their fonts, colours and keyboard order.
#include "form_driver.h"
#include "test_main.h"

#include "main_window_layout.h"
#include "materials.h"
#include "shapes.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QScreen>

#include <cstdlib>

using namespace pondrix;
using namespace pondrix::testing;

namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

bool IsKind(const QWidget* control, ControlKind kind)
{
    switch (kind) {
    case ControlKind::GroupBox:
        return qobject_cast<const QGroupBox*>(control);
    case ControlKind::Label:
    case ControlKind::PictureBox:
        return qobject_cast<const QLabel*>(control);
    case ControlKind::Entry:
        return qobject_cast<const QLineEdit*>(control);
    case ControlKind::TypeBox:
        return qobject_cast<const QComboBox*>(control);
    case ControlKind::SpinBox:
        return qobject_cast<const TCSpinEdit*>(control);
    case ControlKind::GlyphButton:
        return qobject_cast<const QPushButton*>(control);
    }
    return false;
}

QString ShownText(const QWidget* control)
{
    if (auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title();
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* entry = qobject_cast<const QLineEdit*>(control))
        return entry->text();
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    if (auto* button = qobject_cast<const QPushButton*>(control))
        return button->text();
    return {};
}

QStringList Items(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

}  // namespace

class TestWindowLayout : public QObject {
    Q_OBJECT
private slots:
    void everyRowIsPlaced();
    void placesFromTheDrawing_data();
    void placesFromTheDrawing();
    void fonts();
    void window();
    void resizingMovesNothing();
    void tabOrder();
    void lists();
    void typeBoxesNeitherCompleteNorInsert();
    void buttons();
};

// Every row of the table is a control of its kind, in its parent, at its place, with its
// text, font and accessible name. Labels may be wider than the row where the font needs it.
void TestWindowLayout::everyRowIsPlaced()
{
    TFormDriver d;
    for (const ControlRow& row : MainWindowLayout()) {
        const QByteArray name = Q(row.name).toLatin1();
        QWidget* control = d.Find(name.constData());
        QVERIFY2(IsKind(control, row.kind), name);
        QCOMPARE(control->parentWidget()->objectName(), row.parent.empty() ? QStringLiteral("Form1") : Q(row.parent));
        const QRect place = control->geometry();
        QCOMPARE(place.topLeft(), QPoint(row.x, row.y));
        QCOMPARE(place.height(), row.height);
        if (row.kind == ControlKind::Label) {
            QVERIFY2(place.width() >= row.width, name);
            QVERIFY2(control->fontMetrics().horizontalAdvance(Q(row.text)) <= place.width(), name);
        } else {
            QCOMPARE(place.width(), row.width);
        }
        if (row.kind != ControlKind::SpinBox && row.kind != ControlKind::PictureBox)
            QCOMPARE(ShownText(control), Q(row.text));
        const QFontInfo font(control->font());
        QCOMPARE(font.bold(), row.font != FontStyle::Regular);
        QVERIFY2(!control->accessibleName().isEmpty(), name);
        QCOMPARE(control->accessibleName(), Q(row.accessibleName));
    }
}

void TestWindowLayout::placesFromTheDrawing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place");

    QTest::newRow("material strip") << "GroupBox2" << "Form1" << QRect(8, 8, 557, 49);
    QTest::newRow("aperture panel") << "GroupBox3" << "Form1" << QRect(290, 64, 275, 281);
    QTest::newRow("exit") << "BitBtn4" << "Form1" << QRect(490, 392, 75, 25);
    QTest::newRow("density") << "Edit1" << "GroupBox2" << QRect(416, 21, 53, 21);
    QTest::newRow("object picture") << "Image1" << "GroupBox1" << QRect(8, 16, 260, 170);
    QTest::newRow("aperture c") << "Edit5" << "GroupBox3" << QRect(194, 245, 49, 21);
    QTest::newRow("aperture quantity") << "CSpinEdit1" << "GroupBox3" << QRect(100, 219, 57, 22);
    QTest::newRow("add aperture") << "BitBtn7" << "GroupBox3" << QRect(16, 248, 140, 25);
    QTest::newRow("volume") << "Edit10" << "GroupBox5" << QRect(16, 22, 145, 28);
    QTest::newRow("weight") << "Edit7" << "GroupBox4" << QRect(16, 22, 145, 28);
}

void TestWindowLayout::placesFromTheDrawing()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    TFormDriver d;
    QWidget* control = d.Find(name.toLatin1().constData());
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), place);
}

void TestWindowLayout::fonts()
{
    TFormDriver d;
    const QFontInfo base(d.form->font());
    QCOMPARE(base.pixelSize(), FONT_PIXELS);
    QVERIFY2(QStringList({"MS Sans Serif", "Liberation Sans", "Arial"}).contains(base.family()), qPrintable(base.family()));
    QCOMPARE(QFontInfo(d.Find("Label9")->font()).pixelSize(), FONT_PIXELS);
    QCOMPARE(QFontInfo(d.Find("Edit7")->font()).pixelSize(), RESULT_FONT_PIXELS);
    QCOMPARE(QFontInfo(d.Find("Label15")->font()).pixelSize(), RESULT_FONT_PIXELS);
    QCOMPARE(QFontInfo(d.Find("Label20")->font()).pixelSize(), UNIT_FONT_PIXELS);
    // The type box's own entry shows the bold text too.
    QVERIFY(QFontInfo(d.Find<QComboBox>("ComboBox2")->lineEdit()->font()).bold());
}

void TestWindowLayout::window()
{
    TFormDriver d;
    QCOMPARE(d.form->windowTitle(), QStringLiteral(PONDRIX_CAPTION));
    QCOMPARE(d.form->size(), QSize(CLIENT_WIDTH, CLIENT_HEIGHT));
    // What the user sees: the window, group boxes and labels in pale green, the entries white.
    const QImage shown = d.form->grab().toImage();
    const auto colourAt = [&](const char* name, QPoint inside) {
        return QColor(shown.pixel(d.Find(name)->mapTo(d.form.get(), inside)));
    };
    const QColor green(192, 220, 192);
    QCOMPARE(QColor(shown.pixel(CLIENT_WIDTH - 2, CLIENT_HEIGHT - 2)), green);
    QCOMPARE(colourAt("GroupBox1", QPoint(175, 215)), green);
    QCOMPARE(colourAt("Label9", QPoint(1, 12)), green);
    QCOMPARE(colourAt("Label15", QPoint(19, 1)), green);
    QCOMPARE(colourAt("Edit2", QPoint(45, 10)), QColor(Qt::white));
    QCOMPARE(colourAt("Edit10", QPoint(140, 14)), QColor(Qt::white));
    QCOMPARE(colourAt("ComboBox1", QPoint(150, 10)), QColor(Qt::white));
    QCOMPARE(colourAt("CSpinEdit1", QPoint(30, 4)), QColor(Qt::white));
    QVERIFY(d.form->layout() == nullptr);

    d.form->hide();
    CentreOnScreen(d.form.get());
    const QPoint offCentre = d.form->geometry().center() - d.form->screen()->geometry().center();
    QVERIFY(std::abs(offCentre.x()) <= 1 && std::abs(offCentre.y()) <= 1);
}

void TestWindowLayout::resizingMovesNothing()
{
    TFormDriver d;
    QMap<QWidget*, QRect> before;
    for (const ControlRow& row : MainWindowLayout()) {
        QWidget* control = d.Find(Q(row.name).toLatin1().constData());
        before.insert(control, control->geometry());
    }
    d.form->resize(900, 700);
    QTRY_COMPARE(d.form->size(), QSize(900, 700));
    for (auto place = before.cbegin(); place != before.cend(); ++place)
        QCOMPARE(place.key()->geometry(), place.value());
}

// Tab walks the object panel, the material strip, the aperture panel, the buttons, the two
// results and Undo, and comes round to the object type box again.
void TestWindowLayout::tabOrder()
{
    const QStringList expected{"ComboBox2", "Edit2",     "Edit3",      "Edit4",   "BitBtn5", "CSpinEdit2", "ComboBox1",
                               "Edit1",     "ComboBox3", "Edit8",      "Edit9",   "CSpinEdit1", "BitBtn7", "Edit5",
                               "BitBtn1",   "BitBtn3",   "BitBtn4",    "Edit7",   "Edit10",  "BitBtn2",    "ComboBox2"};
    TFormDriver d;
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        // The type boxes' inner entries carry the focus on behalf of their box.
        while (focus && focus->objectName().isEmpty())
            focus = focus->parentWidget();
        visited << (focus ? focus->objectName() : QString());
    }
    QCOMPARE(visited, expected);
}

void TestWindowLayout::lists()
{
    TFormDriver d;
    QStringList materials;
    for (const Material& material : MaterialTable())
        materials << Q(material.listText);
    materials << Q(OTHER_MATERIAL);
    QCOMPARE(Items(d.Find<QComboBox>("ComboBox1")), materials);
    for (const auto& [box, side] : {std::pair{"ComboBox2", ShapeSide::Objects}, std::pair{"ComboBox3", ShapeSide::Apertures}}) {
        QStringList types;
        for (std::string_view text : ShapeListTexts(side))
            types << Q(text);
        QCOMPARE(Items(d.Find<QComboBox>(box)), types);
    }
    QCOMPARE(d.Find<QComboBox>("ComboBox2")->count(), 11);
    QCOMPARE(d.Find<QComboBox>("ComboBox3")->count(), 10);
    QVERIFY(!Items(d.Find<QComboBox>("ComboBox3")).contains(QStringLiteral("Pipe")));
}

void TestWindowLayout::typeBoxesNeitherCompleteNorInsert()
{
    TFormDriver d;
    for (const char* name : {"ComboBox1", "ComboBox2", "ComboBox3"}) {
        auto* box = d.Find<QComboBox>(name);
        QVERIFY(box->isEditable());
        QCOMPARE(box->completer(), nullptr);
        QCOMPARE(box->insertPolicy(), QComboBox::NoInsert);
        QVERIFY2(!box->accessibleDescription().isEmpty(), name);
    }
}

void TestWindowLayout::buttons()
{
    TFormDriver d;
    for (const ControlRow& row : MainWindowLayout()) {
        if (row.kind != ControlKind::GlyphButton)
            continue;
        auto* button = d.Find<QPushButton>(Q(row.name).toLatin1().constData());
        const QSize size(row.glyphSize, row.glyphSize);
        QCOMPARE(button->iconSize(), size);
        QVERIFY(row.glyph.has_value());
        QCOMPARE(Rgb(button->icon().pixmap(size).toImage()), Rgb(GlyphIcon(*row.glyph).pixmap(size).toImage()));
    }
    QCOMPARE(d.Find<QPushButton>("BitBtn1")->iconSize(), QSize(18, 18));
    QCOMPARE(d.Find<QPushButton>("BitBtn5")->iconSize(), QSize(16, 16));
    QCOMPARE(d.Find<QPushButton>("BitBtn1")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_H));
}

PONDRIX_WINDOW_TEST_MAIN(TestWindowLayout)
#include "tst_window_layout.moc"
