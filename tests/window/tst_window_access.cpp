// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a screen-reader and keyboard user meets it: what each control is called
// after a choice, what the type boxes and groups tell, where the keyboard lands and what it
// selects, and what the error box shows of an unreadable or very long message.
#include "form_driver.h"
#include "test_main.h"

#include "window/access/spoken_names.h"
#include "window/help/help_viewer.h"
#include "window/main_window/main_window_layout.h"

#include <QAccessible>

#include <string>

using namespace pondrix;
using namespace pondrix::testing;

namespace {

// A widget without an accessible interface gives the text "no interface" instead of a null
// dereference, so a comparison fails with a readable message and the test run goes on.
QString AccessibleText(QWidget* widget, QAccessible::Text kind)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(kind) : QStringLiteral("no interface");
}

// Object names of what a screen reader finds inside a control, in order.
QStringList AccessibleChildren(QWidget* widget)
{
    // The names come in the order the interface lists its children, and callers compare the whole
    // list, so an extra child, a lost one or a changed order makes a test fail. A widget without
    // an interface gives an empty list. The children are taken to have an object behind them, as
    // widgets do.
    QStringList names;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    for (int i = 0; face && i < face->childCount(); ++i)
        names << face->child(i)->object()->objectName();
    return names;
}

// Iron, two plates 100 x 50 x 20, added.
void AddTwoPlates(const TFormDriver& d)
{
    // The totals that other tests expect come from these numbers: 100 x 50 x 20 mm is 100000 cubic
    // millimetres, or 0.0001 cubic metres. Two of them make 0.0002, and at iron's density of 7874
    // that weighs 1.5748 kg. A change to a value here changes the expected texts in
    // totalsAreAnnounced and stepsAreAnnounced. The button comes last, because the add works on
    // what the fields hold by then.
    d.Choose(FORM.materialBox, QStringLiteral("Iron ( Fe )"));
    d.Choose(OBJECT_PANEL.typeBox, QStringLiteral("Parallelepiped"));
    d.Type(OBJECT_PANEL.rows[0].entry, QStringLiteral("100"));
    d.Type(OBJECT_PANEL.rows[1].entry, QStringLiteral("50"));
    d.Type(OBJECT_PANEL.rows[2].entry, QStringLiteral("20"));
    d.Type(OBJECT_PANEL.quantity, QStringLiteral("2"));
    d.Click(OBJECT_PANEL.addButton);
}

}  // namespace

// Qt Test calls a slot whose name ends in _data first, then runs the slot of the same name without
// that ending once for each row it added. Each test that needs a window makes its own TFormDriver,
// so choices, totals and announcements do not carry over from one row or test to the next.
// Expected control names come from the shared name tables, FORM, OBJECT_PANEL and APERTURE_PANEL,
// except where a literal object name is written out.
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
    void stepsAreAnnounced_data();
    void stepsAreAnnounced();
    void spokenNumber_data();
    void spokenNumber();
    void emptyResultsSaySo();
    void entryTextIsOneRun();
    void typeBoxTextHasNoSelection();
    void f1OpensHelp();
    void keyboardSelectsWholeText_data();
    void keyboardSelectsWholeText();
};

// In the expected labels, a dimension whose wording already says "of" stands as it is, as in "b,
// height of the cap". The others get the solid added, as in "b, length of the cylinder". A label
// that ends in " =" is a mark for the test, not a text it looks for: it says that the solid does
// not use this row.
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
    QTest::newRow("Cylinder") << true << "Cylinder"
                              << "Drawing of the cylinder: a is the diameter, b is the length"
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
    // The sphere has a single dimension, so this row checks two unused rows at once, b and c.
    QTest::newRow("Sphere") << true << "Sphere"
                            << "Drawing of the sphere: a is the diameter"
                            << QStringList{"a, diameter of the sphere", "b =", "c ="} << "Object: sphere";
    QTest::newRow("Part of sphere")
        << true << "Part of sphere"
        << "Drawing of the part of sphere: a is the radius of the sphere (the picture marks it as R = a), b is the "
           "height of the cap"
        << QStringList{"a, radius of the sphere (the picture marks it as R = a)", "b, height of the cap", "c ="}
        << "Object: part of sphere";
    QTest::newRow("Cone") << true << "Cone"
                          << "Drawing of the cone: a is the base diameter, b is the height"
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
    // This is the same solid as in the Cone row, in the other panel. Drawing and labels are equal
    // in both, and only the description tells the two panels apart.
    QTest::newRow("aperture Cone") << false << "Cone"
                                   << "Drawing of the cone: a is the base diameter, b is the height"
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

    // The window is new for each data row. An unused dimension is therefore checked against names
    // that no earlier solid has touched.
    TFormDriver d;
    d.Choose(panel.typeBox, type);
    QCOMPARE(d.Find(panel.picture)->accessibleName(), drawing);
    for (int i = 0; i < 3; ++i) {
        const DimensionRowNames& row = panel.rows[static_cast<std::size_t>(i)];
        QWidget* label = d.Find(row.label);
        QWidget* entry = d.Find(row.entry);
        // For the sphere, labels[1] is "b =", so this branch is taken with i = 1 and the expected
        // name becomes "Object dimension b in millimetres". In the aperture panel the same name
        // would begin with "Aperture".
        if (labels[i].endsWith(QLatin1String(" ="))) {
            // The letter is counted up from a, so i = 2 gives c. This relies on the panel's rows
            // being in the order a, b, c.
            const QString starting = side + QStringLiteral(" dimension %1 in millimetres").arg(QChar(u'a' + i));
            QCOMPARE(label->accessibleName(), starting);
            QCOMPARE(entry->accessibleName(), starting);
            QCOMPARE(entry->accessibleDescription(), QStringLiteral("Choose a solid first"));
        } else {
            // A screen reader names the field by its label, so both carry the unit.
            QCOMPARE(label->accessibleName(), labels[i] + QStringLiteral(", in millimetres"));
            QCOMPARE(entry->accessibleName(), labels[i] + QStringLiteral(", in millimetres"));
            // The name alone would not tell the object's cone from the aperture's, since both read
            // "a, base diameter of the cone". The description carries the side and the solid.
            QCOMPARE(entry->accessibleDescription(), description);
        }
    }
    // On screen nothing changes.
    QCOMPARE(d.Find<QLabel>(panel.rows[0].label)->text(), QStringLiteral("a ="));
}

void TestWindowAccess::startingNamesComeBack_data()
{
    // The text "Reset" selects the button in the test, and any other value takes the path that
    // types into the box.
    QTest::addColumn<QString>("how");
    QTest::newRow("Reset") << "Reset";
    QTest::newRow("Choose Type typed") << "typed";
}

// Reset, or "Choose Type" in the box, gives back the names of a fresh window.
void TestWindowAccess::startingNamesComeBack()
{
    QFETCH(QString, how);
    TFormDriver d;
    // The pyramid uses all three dimensions, so all three rows lose their starting names and have
    // something to get back.
    d.Choose(OBJECT_PANEL.typeBox, QStringLiteral("Pyramid"));
    // This makes sure that the choice did change a name. Without it the test would also pass if
    // the names never changed at all.
    QVERIFY(d.Find(OBJECT_PANEL.rows[2].entry)->accessibleName() !=
            QStringLiteral("Object dimension c in millimetres"));
    if (how == QLatin1String("Reset"))
        d.Click(FORM.resetButton);
    else
        d.Type(OBJECT_PANEL.typeBox, QStringLiteral("Choose Type"));
    QCOMPARE(d.Find(OBJECT_PANEL.picture)->accessibleName(),
             QStringLiteral("Drawing of the object type with its dimensions"));
    // The three lists run in parallel: index i stands for the same control in names, descriptions
    // and controls, with a row's label before its entry. An entry added to one list needs its
    // partner in the other two. The descriptions alternate because only the entry, not its label,
    // tells the user to choose a solid first.
    const QStringList names{"Object dimension a in millimetres", "Object dimension a in millimetres",
                            "Object dimension b in millimetres", "Object dimension b in millimetres",
                            "Object dimension c in millimetres", "Object dimension c in millimetres"};
    const QStringList descriptions{"", "Choose a solid first", "", "Choose a solid first", "", "Choose a solid first"};
    const QStringList controls{Name(OBJECT_PANEL.rows[0].label), Name(OBJECT_PANEL.rows[0].entry),
                               Name(OBJECT_PANEL.rows[1].label), Name(OBJECT_PANEL.rows[1].entry),
                               Name(OBJECT_PANEL.rows[2].label), Name(OBJECT_PANEL.rows[2].entry)};
    for (qsizetype i = 0; i < controls.size(); ++i) {
        // The temporary byte array behind constData lives until the end of this statement, which
        // covers the call. Keeping the pointer in a variable of its own would leave it dangling.
        QWidget* control = d.Find(controls[i].toLatin1().constData());
        QCOMPARE(control->accessibleName(), names[i]);
        QCOMPARE(control->accessibleDescription(), descriptions[i]);
    }
}

// The boxes are named for what they choose; their text is their value.
void TestWindowAccess::typeBoxesNamedByRole()
{
    TFormDriver d;
    QWidget* material = d.Find(FORM.materialBox);
    // Name and value are checked apart. After the choice further down the value must have moved on
    // to "Iron ( Fe )" while the name is still "Material"; a name that followed the text would no
    // longer say what the box is for.
    QCOMPARE(AccessibleText(material, QAccessible::Name), QStringLiteral("Material"));
    QCOMPARE(AccessibleText(material, QAccessible::Value), QStringLiteral("Choose Material"));
    QCOMPARE(AccessibleText(d.Find(OBJECT_PANEL.typeBox), QAccessible::Name), QStringLiteral("Object type"));
    QCOMPARE(AccessibleText(d.Find(APERTURE_PANEL.typeBox), QAccessible::Name), QStringLiteral("Aperture type"));
    QCOMPARE(AccessibleText(d.Find(OBJECT_PANEL.quantity), QAccessible::Name), QStringLiteral("Object quantity"));
    QCOMPARE(AccessibleText(d.Find(APERTURE_PANEL.quantity), QAccessible::Name), QStringLiteral("Aperture quantity"));
    d.Choose(FORM.materialBox, QStringLiteral("Iron ( Fe )"));
    QCOMPARE(AccessibleText(material, QAccessible::Name), QStringLiteral("Material"));
    QCOMPARE(AccessibleText(material, QAccessible::Value), QStringLiteral("Iron ( Fe )"));
    QCOMPARE(QAccessible::queryAccessibleInterface(material)->role(), QAccessible::ComboBox);
}

// The lists give the full content of each group in reading order. A unit that became an item of
// its own would show up as an additional name and fail the comparison. A control added to one of
// these groups has to be entered here at its place.
void TestWindowAccess::unitsAreNotItems_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("children");

    QTest::newRow("material strip") << "GroupBox2"
                                    << QStringList{"Label9", Name(FORM.materialBox), "Label10",
                                                   Name(FORM.densityEntry)};
    QTest::newRow("object panel") << "GroupBox1"
                                  << QStringList{Name(OBJECT_PANEL.picture),       Name(OBJECT_PANEL.typeBox),
                                                 Name(OBJECT_PANEL.rows[0].label), Name(OBJECT_PANEL.rows[0].entry),
                                                 Name(OBJECT_PANEL.rows[1].label), Name(OBJECT_PANEL.rows[1].entry),
                                                 Name(OBJECT_PANEL.rows[2].label), Name(OBJECT_PANEL.rows[2].entry),
                                                 Name(OBJECT_PANEL.quantityLabel), Name(OBJECT_PANEL.quantity),
                                                 Name(OBJECT_PANEL.addButton)};
    QTest::newRow("aperture panel") << "GroupBox3"
                                    << QStringList{
                                           Name(APERTURE_PANEL.picture),       Name(APERTURE_PANEL.typeBox),
                                           Name(APERTURE_PANEL.rows[0].label), Name(APERTURE_PANEL.rows[0].entry),
                                           Name(APERTURE_PANEL.rows[1].label), Name(APERTURE_PANEL.rows[1].entry),
                                           Name(APERTURE_PANEL.rows[2].label), Name(APERTURE_PANEL.rows[2].entry),
                                           Name(APERTURE_PANEL.quantityLabel), Name(APERTURE_PANEL.quantity),
                                           Name(APERTURE_PANEL.addButton)};
    QTest::newRow("weight") << "GroupBox4" << QStringList{Name(FORM.weightField)};
    QTest::newRow("volume") << "GroupBox5" << QStringList{Name(FORM.volumeField)};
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
    // Each text holds a label's object name and, after the ">", the object name of the field it
    // must lead to. "Label9>ComboBox1" is split into names[0], the label to find, and names[1],
    // the expected buddy.
    const QStringList pairs{"Label9>ComboBox1", "Label10>Edit1",     "Label1>Edit2",  "Label2>Edit3",
                            "Label3>Edit4",     "Label7>CSpinEdit2", "Label16>Edit8", "Label17>Edit9",
                            "Label8>Edit5",     "Label22>CSpinEdit1"};
    for (const QString& pair : pairs) {
        const QStringList names = pair.split(QLatin1Char('>'));
        QWidget* buddy = d.Find<QLabel>(names[0].toLatin1().constData())->buddy();
        // A label without a buddy gives null here. The check leaves the test function before the
        // next line would use the pointer, and its message names the pair in question.
        QVERIFY2(buddy, qPrintable(pair));
        QCOMPARE(buddy->objectName(), names[1]);
    }
}

// Each add and undo shows the notification again with the totals the fields now show.
void TestWindowAccess::totalsAreAnnounced()
{
    TFormDriver d;
    auto* notice = d.Find("Notice");
    // The notice must start hidden, so that its being visible after the add is a result of the
    // add.
    QVERIFY(!notice->isVisible());
    QCOMPARE(QAccessible::queryAccessibleInterface(notice)->role(), QAccessible::Notification);
    AddTwoPlates(d);
    // The text is polled for, because the announcement may arrive only once the event loop has
    // run. It drops the closing zeros that the field keeps: 1.5748 is heard where 1.5748000000 is
    // shown.
    QTRY_COMPARE(notice->accessibleName(), QStringLiteral("Weight 1.5748 kilograms, volume 0.0002 cubic metres"));
    QVERIFY(notice->isVisible());
    // The fields keep their texts.
    QCOMPARE(d.Text(FORM.weightField), QStringLiteral("1.5748000000"));
    // The two plates were the only step, so undoing them brings both totals back to 0. The word
    // "Undone" in front sets this message apart from the one after an add.
    d.Click(FORM.undoButton);
    QTRY_COMPARE(notice->accessibleName(), QStringLiteral("Undone: weight 0 kilograms, volume 0 cubic metres"));
    QVERIFY(notice->isVisible());
}

// The step column is a small language that the test takes apart. "typed X" types X into the
// material box, and "add;X;Y" adds the plates and then chooses X and Y in turn. "Iron", "Other"
// and "Reset" are matched whole. "Reset add" matches none of these and falls to the last branch,
// as would a misspelt step.
void TestWindowAccess::stepsAreAnnounced_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("heard");  // the notice's last text; empty: nothing announced

    QTest::newRow("Iron chosen") << "Iron"
                                 << "Density 7874 kilograms per cubic metre";
    QTest::newRow("Other keeps the density") << "Other"
                                             << "Density 7874 kilograms per cubic metre";
    QTest::newRow("a material half typed") << "typed Iro"
                                           << "";
    QTest::newRow("a material typed whole") << "typed Gold ( Au )"
                                            << "Density 19320 kilograms per cubic metre";
    QTest::newRow("Reset") << "Reset"
                           << "Reset: everything cleared";
    QTest::newRow("add after Reset") << "Reset add"
                                     << "Weight 1.5748 kilograms, volume 0.0002 cubic metres";
    // After an add the weight is worked out with the density it read, until the next add.
    QTest::newRow("copper after an add") << "add;Copper ( Cu )"
                                         << "Density 8940 kilograms per cubic metre, weight not yet worked out again";
    // The weight was worked out at 7874. Copper makes the shown density differ from that, and
    // going back to iron makes them agree again, so the remark about the weight is gone. Choosing
    // "Other" in the next row leaves the density at 7874, with the same effect.
    QTest::newRow("back to iron after an add") << "add;Copper ( Cu );Iron ( Fe )"
                                               << "Density 7874 kilograms per cubic metre";
    QTest::newRow("other keeps the weight's density") << "add;Other"
                                                      << "Density 7874 kilograms per cubic metre";
}

// Each step is told in its own words; a step that does several things is told once, as its
// last word, and the density only once a listed material is chosen.
void TestWindowAccess::stepsAreAnnounced()
{
    QFETCH(QString, step);
    QFETCH(QString, heard);
    TFormDriver d;
    auto* notice = d.Find("Notice");
    const auto addPlates = [&d] { AddTwoPlates(d); };
    if (step == QLatin1String("Iron")) {
        d.Choose(FORM.materialBox, QStringLiteral("Iron ( Fe )"));
    } else if (step == QLatin1String("Other")) {
        d.Choose(FORM.materialBox, QStringLiteral("Iron ( Fe )"));
        // Iron and "Other" are announced with the same words here, so a text left over from iron
        // would pass for the answer to "Other". Running the events first lets iron's announcement
        // arrive, and the name is then emptied. Whatever is found at the end was set after that.
        QCoreApplication::processEvents();
        notice->setAccessibleName(QString());
        d.Choose(FORM.materialBox, QStringLiteral("Other"));
    } else if (step.startsWith(QLatin1String("typed "))) {
        // The prefix "typed " is six characters long, so "typed Iro" types "Iro".
        d.Type(FORM.materialBox, step.mid(6));
    } else if (step == QLatin1String("Reset")) {
        addPlates();
        d.Click(FORM.resetButton);
    } else if (step.startsWith(QLatin1String("add;"))) {
        addPlates();
        // Splitting "add;Copper ( Cu );Iron ( Fe )" gives three parts. The first is the word
        // "add", which was already acted on above, so the loop chooses copper and then iron.
        for (const QString& material : step.split(QLatin1Char(';')).mid(1))
            d.Choose(FORM.materialBox, material);
    } else {
        addPlates();
        d.Click(FORM.resetButton);
        // The plates are added a second time after the reset. The expected weight is still 1.5748
        // and not 3.1496, which shows that the totals began again from nothing.
        addPlates();
    }
    // A fixed wait is used instead of polling, because the row for a half-typed material expects
    // an empty text. Polling would be content with that at once, before a late announcement could
    // come. The wait also lets a step that does several things reach its last word.
    QTest::qWait(50);
    QCOMPARE(notice->accessibleName(), heard);
}

// Closing zeros go only when they stand behind a decimal point or comma, and the separator goes
// with them if nothing is left after it: "2.0000000000" becomes "2", while "1,5748000000" becomes
// "1,5748". A number without a separator is left as it is, since "100" would otherwise be spoken
// as "1". An empty text stays empty.
void TestWindowAccess::spokenNumber_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("weight") << "1.5624000000"
                            << "1.5624";
    QTest::newRow("volume") << "0.0001984300"
                            << "0.00019843";
    QTest::newRow("zero") << "0.0000000000"
                          << "0";
    QTest::newRow("whole total") << "2.0000000000"
                                 << "2";
    QTest::newRow("decimal comma") << "1,5748000000"
                                   << "1,5748";
    QTest::newRow("no zeros to drop") << "7,85"
                                      << "7,85";
    QTest::newRow("whole number keeps its zeros") << "100"
                                                  << "100";
    QTest::newRow("density") << "7874"
                             << "7874";
    QTest::newRow("negative") << "-0.5000000000"
                              << "-0.5";
    QTest::newRow("negative whole number") << "-50"
                                           << "-50";
    QTest::newRow("empty") << ""
                           << "";
}

void TestWindowAccess::spokenNumber()
{
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    QCOMPARE(SpokenNumber(shown), spoken);
}

// An empty result field says so in its name; a total replaces the word, Reset brings it back.
void TestWindowAccess::emptyResultsSaySo()
{
    TFormDriver d;
    QCOMPARE(d.Find(FORM.weightField)->accessibleName(), QStringLiteral("Weight in kilograms, empty"));
    QCOMPARE(d.Find(FORM.volumeField)->accessibleName(), QStringLiteral("Volume in cubic metres, empty"));
    // The names are compared directly after the add, without polling, so the fields have to be
    // renamed by the time the click returns. The notice's text, in contrast, is waited for in the
    // tests above.
    AddTwoPlates(d);
    QCOMPARE(d.Find(FORM.weightField)->accessibleName(), QStringLiteral("Weight in kilograms"));
    QCOMPARE(d.Find(FORM.volumeField)->accessibleName(), QStringLiteral("Volume in cubic metres"));
    d.Click(FORM.resetButton);
    QCOMPARE(d.Find(FORM.weightField)->accessibleName(), QStringLiteral("Weight in kilograms, empty"));
    QCOMPARE(d.Find(FORM.volumeField)->accessibleName(), QStringLiteral("Volume in cubic metres, empty"));
}

// A screen reader joins the text's attribute runs to find its language and reads what the
// runs cover: each offset of an entry lies in one run that covers the whole value.
void TestWindowAccess::entryTextIsOneRun()
{
    TFormDriver d;
    d.Choose(OBJECT_PANEL.typeBox, QStringLiteral("Parallelepiped"));
    d.Type(OBJECT_PANEL.rows[0].entry, QStringLiteral("100"));
    for (std::string_view name : {OBJECT_PANEL.rows[0].entry, FORM.densityEntry}) {
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(d.Find(name))->textInterface();
        QVERIFY(text);
        const int length = text->characterCount();
        QCOMPARE(length, d.Text(name).size());
        // For an empty text this loop would check nothing. The "100" typed above gives it the
        // offsets 0, 1 and 2, each of which must report the run from 0 to 3.
        for (int offset = 0; offset < length; ++offset) {
            // Both start at -1, a value that no valid run has, so a call that leaves them
            // untouched fails the comparison below.
            int start = -1;
            int end = -1;
            text->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, length);
        }
        QCOMPARE(text->text(0, length), d.Text(name));
    }
    QAccessibleTextInterface* a =
        QAccessible::queryAccessibleInterface(d.Find(OBJECT_PANEL.rows[0].entry))->textInterface();
    // The entry, unlike the type box in the next test, does report its selection. With all of
    // "100" selected there is one selection from 0 to 3, the end lying one past the last
    // character.
    d.Find<QLineEdit>(OBJECT_PANEL.rows[0].entry)->selectAll();
    int start = -1;
    int end = -1;
    QCOMPARE(a->selectionCount(), 1);
    a->selection(0, &start, &end);
    QCOMPARE(QPair(start, end), QPair(0, 3));
}

// The type box reads its text but leaves the selection to its line edit.
void TestWindowAccess::typeBoxTextHasNoSelection()
{
    TFormDriver d;
    auto* box = d.Find<QComboBox>(OBJECT_PANEL.typeBox);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(box)->textInterface();
    QVERIFY(text);
    // The line edit does have a selection at this moment, the whole of "Choose Type". That gives
    // the count of 0 at the end its meaning: the box reports none although there is one inside it.
    QCOMPARE(box->lineEdit()->selectedText(), QStringLiteral("Choose Type"));
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Choose Type"));
    QCOMPARE(text->selectionCount(), 0);
}

void TestWindowAccess::f1OpensHelp()
{
    TFormDriver d;
    QTest::keyClick(d.form.get(), Qt::Key_F1);
    // The viewer must exist as soon as the key has been handled, and this check stops the test
    // before a null pointer is used. Only its becoming visible is waited for.
    QVERIFY(d.help.Viewer());
    QTRY_VERIFY(d.help.Viewer()->isVisible());
    d.help.Close();
}

// The density column shows whether typing reached the material. The rows with a starting control
// choose aluminium first, so 2700 remains when a type box is typed into, while typing gold into
// the material box gives 19320. The first row chooses no material and reads 0. Its key is 0
// because no key is pressed.
void TestWindowAccess::keyboardSelectsWholeText_data()
{
    QTest::addColumn<QString>("from");  // where the focus is first; empty: the window as it opens
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("density");  // what the density entry then reads

    QTest::newRow("at start") << "" << 0 << Name(OBJECT_PANEL.typeBox) << "Cylinder"
                              << "0";
    QTest::newRow("material by Tab") << Name(OBJECT_PANEL.quantity) << int(Qt::Key_Tab) << Name(FORM.materialBox)
                                     << "Gold ( Au )"
                                     << "19320";
    QTest::newRow("aperture by Tab") << Name(FORM.densityEntry) << int(Qt::Key_Tab) << Name(APERTURE_PANEL.typeBox)
                                     << "Sphere"
                                     << "2700";
    QTest::newRow("object by Shift+Tab") << Name(OBJECT_PANEL.rows[0].entry) << int(Qt::Key_Backtab)
                                         << Name(OBJECT_PANEL.typeBox) << "Cone"
                                         << "2700";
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
        d.Choose(FORM.materialBox, QStringLiteral("Aluminium ( Al )"));
        // The box gets an entry from its list, so there is a text to be replaced. For the material
        // box this takes the place of the aluminium chosen just above.
        d.Choose(box.toLatin1().constData(), combo->itemText(1));
        // Setting the cursor clears any selection in the line edit. The whole text found selected
        // further down must then come from the arrival of the focus, not from the choice before
        // it.
        combo->lineEdit()->setCursorPosition(2);
        QWidget* start = d.Find(from.toLatin1().constData());
        start->setFocus();
        // Shift+Tab reaches a widget as the key Backtab with Shift held, so the modifier has to go
        // with that key.
        QTest::keyClick(start, static_cast<Qt::Key>(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    }
    // An editable combo box holds the focus on behalf of its line edit, so the box itself is
    // expected here and receives the keys below.
    QCOMPARE(QApplication::focusWidget(), combo);
    QCOMPARE(combo->lineEdit()->selectedText(), combo->currentText());
    // With the whole text selected, the first key replaces it and the rest follow on. If only the
    // cursor stood in the box, the typed letters would be mixed into the old text and the
    // comparison below would fail.
    QTest::keyClicks(combo, typed);
    QCOMPARE(combo->currentText(), typed);
    QCOMPARE(d.Text(FORM.densityEntry), density);
}

PONDRIX_WINDOW_TEST_MAIN(TestWindowAccess)
#include "tst_window_access.moc"
