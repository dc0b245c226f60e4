// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a screen-reader and keyboard user meets it: what each control is called
// after a choice, what the type boxes and groups tell, where the keyboard lands and what it
// selects, and what the error box shows of an unreadable or very long message.
#include "form_driver.h"
#include "test_main.h"

#include "main_window_layout.h"

#include <QAccessible>

#include <string>

using namespace pondrix;
using namespace pondrix::testing;

namespace {

QByteArray Name(std::string_view name) { return QByteArray(name.data(), static_cast<qsizetype>(name.size())); }

QString AccessibleText(QWidget* widget, QAccessible::Text kind)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(kind) : QStringLiteral("no interface");
}

// Object names of what a screen reader finds inside a control, in order.
QStringList AccessibleChildren(QWidget* widget)
{
    QStringList names;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    for (int i = 0; face && i < face->childCount(); ++i)
        names << face->child(i)->object()->objectName();
    return names;
}

}  // namespace

class TestWindowAccess : public QObject {
    Q_OBJECT
private slots:
    void namesFollowTheSolid_data();
    void namesFollowTheSolid();
    void startingNamesComeBack_data();
    void startingNamesComeBack();
    void typeBoxesNamedByRole();
    void unitsAreNotItems_data();
    void unitsAreNotItems();
    void labelsNameTheirFields();
    void totalsAreAnnounced();
    void keyboardSelectsWholeText_data();
    void keyboardSelectsWholeText();
};

void TestWindowAccess::namesFollowTheSolid_data()
{
    QTest::addColumn<bool>("object");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QStringList>("labels");  // a, b, c; an unused row keeps its starting name
    QTest::addColumn<QString>("description");

    QTest::newRow("Parallelepiped")
        << true << "Parallelepiped"
        << "Drawing of the parallelepiped: a is the width of the front face, b is the height of the front face, "
           "c is the depth (the receding edge)"
        << QStringList{"a, width of the front face", "b, height of the front face",
                       "c, depth (the receding edge) of the parallelepiped"}
        << "Object: parallelepiped";
    QTest::newRow("Cylinder") << true << "Cylinder" << "Drawing of the cylinder: a is the diameter, b is the length"
                              << QStringList{"a, diameter of the cylinder", "b, length of the cylinder", "c ="}
                              << "Object: cylinder";
    QTest::newRow("Pipe") << true << "Pipe"
                          << "Drawing of the pipe: a is the outer diameter, b is the inner diameter, c is the length"
                          << QStringList{"a, outer diameter of the pipe", "b, inner diameter of the pipe",
                                         "c, length of the pipe"}
                          << "Object: pipe";
    QTest::newRow("Prism1") << true << "Prism1"
                            << "Drawing of the prism1: a is the horizontal leg of the right-angled triangular end "
                               "face, b is the vertical leg of that face, c is the length"
                            << QStringList{"a, horizontal leg of the right-angled triangular end face",
                                           "b, vertical leg of that face", "c, length of the prism1"}
                            << "Object: prism1";
    QTest::newRow("Prism2") << true << "Prism2"
                            << "Drawing of the prism2: a is the base of the isosceles triangular end face, b is the "
                               "slanted side of that face, c is the length"
                            << QStringList{"a, base of the isosceles triangular end face",
                                           "b, slanted side of that face", "c, length of the prism2"}
                            << "Object: prism2";
    QTest::newRow("Hexahedron") << true << "Hexahedron"
                                << "Drawing of the hexahedron: a is the width across flats of the regular hexagonal "
                                   "end face, b is the length"
                                << QStringList{"a, width across flats of the regular hexagonal end face",
                                               "b, length of the hexahedron", "c ="}
                                << "Object: hexahedron";
    QTest::newRow("Sphere") << true << "Sphere" << "Drawing of the sphere: a is the diameter"
                            << QStringList{"a, diameter of the sphere", "b =", "c ="} << "Object: sphere";
    QTest::newRow("Part of sphere")
        << true << "Part of sphere"
        << "Drawing of the part of sphere: a is the radius of the sphere (the picture marks it as R = a), b is the "
           "height of the cap"
        << QStringList{"a, radius of the sphere (the picture marks it as R = a)", "b, height of the cap", "c ="}
        << "Object: part of sphere";
    QTest::newRow("Cone") << true << "Cone" << "Drawing of the cone: a is the base diameter, b is the height"
                          << QStringList{"a, base diameter of the cone", "b, height of the cone", "c ="}
                          << "Object: cone";
    QTest::newRow("Truncated cone")
        << true << "Truncated cone"
        << "Drawing of the truncated cone: a is the bottom diameter, b is the top diameter, c is the height"
        << QStringList{"a, bottom diameter of the truncated cone", "b, top diameter of the truncated cone",
                       "c, height of the truncated cone"}
        << "Object: truncated cone";
    QTest::newRow("Pyramid") << true << "Pyramid"
                             << "Drawing of the pyramid: a is the length of the rectangular base, b is the width of "
                                "the base, c is the height of the apex above the base"
                             << QStringList{"a, length of the rectangular base", "b, width of the base",
                                            "c, height of the apex above the base"}
                             << "Object: pyramid";
    QTest::newRow("aperture Cone") << false << "Cone" << "Drawing of the cone: a is the base diameter, b is the height"
                                   << QStringList{"a, base diameter of the cone", "b, height of the cone", "c ="}
                                   << "Aperture: cone";
}

// A choice names the drawing after the solid and its dimensions, and each used row's label
// and entry after what that dimension is; the entry adds its unit.
void TestWindowAccess::namesFollowTheSolid()
{
    QFETCH(bool, object);
    QFETCH(QString, type);
    QFETCH(QString, drawing);
    QFETCH(QStringList, labels);
    QFETCH(QString, description);
    const PanelNames& panel = object ? OBJECT_PANEL : APERTURE_PANEL;
    const QString side = object ? QStringLiteral("Object") : QStringLiteral("Aperture");

    TFormDriver d;
    d.Choose(Name(panel.typeBox).constData(), type);
    QCOMPARE(d.Find(Name(panel.picture).constData())->accessibleName(), drawing);
    for (int i = 0; i < 3; ++i) {
        const DimensionRowNames& row = panel.rows[static_cast<std::size_t>(i)];
        QWidget* label = d.Find(Name(row.label).constData());
        QWidget* entry = d.Find(Name(row.entry).constData());
        QCOMPARE(label->accessibleName(), labels[i]);
        if (labels[i].endsWith(QLatin1String(" ="))) {
            QCOMPARE(entry->accessibleName(), side + QStringLiteral(" dimension %1 in millimetres").arg(QChar(u'a' + i)));
            QCOMPARE(entry->accessibleDescription(), QString());
        } else {
            QCOMPARE(entry->accessibleName(), labels[i] + QStringLiteral(", in millimetres"));
            QCOMPARE(entry->accessibleDescription(), description);
        }
    }
    // On screen nothing changes.
    QCOMPARE(d.Find<QLabel>(Name(panel.rows[0].label).constData())->text(), QStringLiteral("a ="));
}

void TestWindowAccess::startingNamesComeBack_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Reset") << "Reset";
    QTest::newRow("Choose Type typed") << "typed";
}

// Reset, or "Choose Type" in the box, gives back the names of a fresh window.
void TestWindowAccess::startingNamesComeBack()
{
    QFETCH(QString, how);
    TFormDriver d;
    d.Choose("ComboBox2", QStringLiteral("Pyramid"));
    QVERIFY(d.Find("Edit4")->accessibleName() != QStringLiteral("Object dimension c in millimetres"));
    if (how == QLatin1String("Reset"))
        d.Click("BitBtn3");
    else
        d.Type("ComboBox2", QStringLiteral("Choose Type"));
    QCOMPARE(d.Find("Image1")->accessibleName(), QStringLiteral("Drawing of the object type with its dimensions"));
    const QStringList names{"a =", "Object dimension a in millimetres", "b =", "Object dimension b in millimetres",
                            "c =", "Object dimension c in millimetres"};
    const QStringList controls{"Label1", "Edit2", "Label2", "Edit3", "Label3", "Edit4"};
    for (qsizetype i = 0; i < controls.size(); ++i) {
        QWidget* control = d.Find(controls[i].toLatin1().constData());
        QCOMPARE(control->accessibleName(), names[i]);
        QCOMPARE(control->accessibleDescription(), QString());
    }
}

// The boxes are named for what they choose; their text is their value.
void TestWindowAccess::typeBoxesNamedByRole()
{
    TFormDriver d;
    QWidget* material = d.Find("ComboBox1");
    QCOMPARE(AccessibleText(material, QAccessible::Name), QStringLiteral("Material"));
    QCOMPARE(AccessibleText(material, QAccessible::Value), QStringLiteral("Choose Material"));
    QCOMPARE(AccessibleText(d.Find("ComboBox2"), QAccessible::Name), QStringLiteral("Object type"));
    QCOMPARE(AccessibleText(d.Find("ComboBox3"), QAccessible::Name), QStringLiteral("Aperture type"));
    QCOMPARE(AccessibleText(d.Find("CSpinEdit2"), QAccessible::Name), QStringLiteral("Object quantity"));
    QCOMPARE(AccessibleText(d.Find("CSpinEdit1"), QAccessible::Name), QStringLiteral("Aperture quantity"));
    d.Choose("ComboBox1", QStringLiteral("Iron ( Fe )"));
    QCOMPARE(AccessibleText(material, QAccessible::Name), QStringLiteral("Material"));
    QCOMPARE(AccessibleText(material, QAccessible::Value), QStringLiteral("Iron ( Fe )"));
    QCOMPARE(QAccessible::queryAccessibleInterface(material)->role(), QAccessible::ComboBox);
}

void TestWindowAccess::unitsAreNotItems_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("children");

    QTest::newRow("material strip") << "GroupBox2" << QStringList{"Label9", "ComboBox1", "Label10", "Edit1"};
    QTest::newRow("object panel") << "GroupBox1"
                                  << QStringList{"Image1", "ComboBox2", "Label1", "Edit2", "Label2", "Edit3", "Label3",
                                                 "Edit4", "Label7", "CSpinEdit2", "BitBtn5"};
    QTest::newRow("aperture panel") << "GroupBox3"
                                    << QStringList{"Image2", "ComboBox3", "Label16", "Edit8", "Label17", "Edit9",
                                                   "Label8", "Edit5", "Label22", "CSpinEdit1", "BitBtn7"};
    QTest::newRow("weight") << "GroupBox4" << QStringList{"Edit7"};
    QTest::newRow("volume") << "GroupBox5" << QStringList{"Edit10"};
}

// A screen reader steps through the fields and their labels; "mm", "kg/m", "3", "kg" and "M"
// are heard in the names of the fields they follow, not as items of their own.
void TestWindowAccess::unitsAreNotItems()
{
    QFETCH(QString, group);
    QFETCH(QStringList, children);
    TFormDriver d;
    QCOMPARE(AccessibleChildren(d.Find(group.toLatin1().constData())), children);
}

void TestWindowAccess::labelsNameTheirFields()
{
    TFormDriver d;
    const QStringList pairs{"Label9>ComboBox1", "Label10>Edit1", "Label1>Edit2",  "Label2>Edit3",
                            "Label3>Edit4",     "Label7>CSpinEdit2", "Label16>Edit8", "Label17>Edit9",
                            "Label8>Edit5",     "Label22>CSpinEdit1"};
    for (const QString& pair : pairs) {
        const QStringList names = pair.split(QLatin1Char('>'));
        QWidget* buddy = d.Find<QLabel>(names[0].toLatin1().constData())->buddy();
        QVERIFY2(buddy, qPrintable(pair));
        QCOMPARE(buddy->objectName(), names[1]);
    }
}

// Each add and undo shows the notification again with the totals the fields now show.
void TestWindowAccess::totalsAreAnnounced()
{
    TFormDriver d;
    auto* notice = d.Find("Notice");
    QVERIFY(!notice->isVisible());
    QCOMPARE(QAccessible::queryAccessibleInterface(notice)->role(), QAccessible::Notification);
    d.Choose("ComboBox1", QStringLiteral("Iron ( Fe )"));
    d.Choose("ComboBox2", QStringLiteral("Parallelepiped"));
    d.Type("Edit2", QStringLiteral("100"));
    d.Type("Edit3", QStringLiteral("50"));
    d.Type("Edit4", QStringLiteral("20"));
    d.Type("CSpinEdit2", QStringLiteral("2"));
    d.Click("BitBtn5");
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->accessibleName(), QStringLiteral("Weight 1.5748000000 kilograms, volume 0.0002000000 cubic metres"));
    d.Click("BitBtn2");
    QCOMPARE(notice->accessibleName(), QStringLiteral("Weight 0.0000000000 kilograms, volume 0.0000000000 cubic metres"));
    QVERIFY(notice->isVisible());
}

void TestWindowAccess::keyboardSelectsWholeText_data()
{
    QTest::addColumn<QString>("from");     // where the focus is first; empty: the window as it opens
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("density");  // what the density entry then reads

    QTest::newRow("at start") << "" << 0 << "ComboBox2" << "Cylinder" << "0";
    QTest::newRow("material by Tab") << "CSpinEdit2" << int(Qt::Key_Tab) << "ComboBox1" << "Gold ( Au )" << "19320";
    QTest::newRow("aperture by Tab") << "Edit1" << int(Qt::Key_Tab) << "ComboBox3" << "Sphere" << "2700";
    QTest::newRow("object by Shift+Tab") << "Edit2" << int(Qt::Key_Backtab) << "ComboBox2" << "Cone" << "2700";
}

// When the keyboard brings the focus to a type or material box, typing replaces its text.
void TestWindowAccess::keyboardSelectsWholeText()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, density);

    TFormDriver d;
    auto* combo = d.Find<QComboBox>(box.toLatin1().constData());
    if (!from.isEmpty()) {
        d.Choose("ComboBox1", QStringLiteral("Aluminium ( Al )"));
        d.Choose(box.toLatin1().constData(), combo->itemText(1));
        combo->lineEdit()->setCursorPosition(2);
        QWidget* start = d.Find(from.toLatin1().constData());
        start->setFocus();
        QTest::keyClick(start, static_cast<Qt::Key>(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    }
    QCOMPARE(QApplication::focusWidget(), combo);
    QCOMPARE(combo->lineEdit()->selectedText(), combo->currentText());
    QTest::keyClicks(combo, typed);
    QCOMPARE(combo->currentText(), typed);
    QCOMPARE(d.Text("Edit1"), density);
}

PONDRIX_WINDOW_TEST_MAIN(TestWindowAccess)
#include "tst_window_access.moc"
