// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven as a user drives it: choices, typing, clicks, and what the fields show.
#include "form_driver.h"
#include "test_main.h"

#include "window/help/help_viewer.h"
#include "window/main_window/main_window_layout.h"

#include <QMap>

using namespace pondrix;
using namespace pondrix::testing;

namespace {

// What a user can see of every control: texts, shown rows, quantities and pictures.
QMap<QString, QString> VisibleState(const TFormDriver& driver)
{
    // Keyed by control name, so two snapshots compare with one ==, and a change in a single
    // control makes them unequal. resetGivesStartState relies on this.
    QMap<QString, QString> state;
    for (const ControlRow& row : MainWindowLayout()) {
        // The size is passed along with the pointer, so the conversion does not depend on a
        // terminating null.
        const QString name = QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size()));
        QWidget* control = driver.Find(name.toLatin1().constData());
        // isVisible() is true only when the window and every parent are shown too, so the driver's
        // form must be on screen when the snapshot is taken.
        QString seen = control->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden");
        // An untouched dimension entry gives "shown|0". Kinds not tested here or below add only
        // shown or hidden, so a changed caption on one of them would go unnoticed.
        if (row.kind == ControlKind::Entry || row.kind == ControlKind::TypeBox || row.kind == ControlKind::SpinBox)
            seen += QLatin1Char('|') + driver.Text(name.toLatin1().constData());
        // A picture is reduced to blank or not blank. That is enough to compare with a fresh
        // window, whose pictures are blank, but it cannot tell a cone from a sphere.
        if (row.kind == ControlKind::PictureBox)
            seen += driver.Shows(name.toLatin1().constData(), QStringLiteral("Zero")) ? QStringLiteral("|blank")
                                                                                      : QStringLiteral("|drawing");
        // insert() overwrites an equal key, so each row of the layout needs its own name to be
        // counted.
        state.insert(name, seen);
    }
    return state;
}

// Fills in the object panel but does not press Add; the caller does that. The type has to come
// first, because a choice empties the entries and sets the quantity back to 1, which would wipe
// anything typed before it.
void EnterObject(const TFormDriver& d, const QString& type, const QString& a, const QString& b, const QString& c,
                 const QString& quantity)
{
    d.Choose(OBJECT_PANEL.typeBox, type);
    d.Type(OBJECT_PANEL.rows[0].entry, a);
    // A row the chosen solid does not use is hidden and is skipped, so the value given for it is
    // ignored. For a Cylinder, c may be an empty string.
    if (d.Find(OBJECT_PANEL.rows[1].entry)->isVisible())
        d.Type(OBJECT_PANEL.rows[1].entry, b);
    if (d.Find(OBJECT_PANEL.rows[2].entry)->isVisible())
        d.Type(OBJECT_PANEL.rows[2].entry, c);
    d.Type(OBJECT_PANEL.quantity, quantity);
}

}  // namespace

// Qt Test runs the private slots in the order they are declared. Each test builds its own
// TFormDriver, so no test depends on the window state another one left.
class TestWindowBehaviour : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void typicalRun();
    // A slot ending in _data fills the table for the slot of the same name, which then runs once
    // per row. Renaming one without the other breaks the link.
    void failingAddShowsOneError_data();
    void failingAddShowsOneError();
    void typeChoice_data();
    void typeChoice();
    void chooseByArrowKeys();
    void sphereThenCylinderShowsEmptyB();
    void typingTypeNameLetterByLetter_data();
    void typingTypeNameLetterByLetter();
    void enterAddsNoItem();
    void unknownTypeShowsTheBlankDrawing();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void enterInTheLastShownEntryAdds_data();
    void enterInTheLastShownEntryAdds();
    void garbageInHiddenEntry();
    void undoAfterMaterialChange();
    void resetGivesStartState();
    void quantityOutOfRangeIsClampedBeforeAdd();
    void commaLocale();
    void localeChangeRereadsSystemLocale();
    void helpOpensOneViewer();
    void exitClosesWindow();
};

void TestWindowBehaviour::startState()
{
    // Nothing is typed or clicked in this test: these are the values the other tests start from.
    TFormDriver d;
    for (std::string_view entry :
         {FORM.densityEntry, OBJECT_PANEL.rows[0].entry, OBJECT_PANEL.rows[1].entry, OBJECT_PANEL.rows[2].entry,
          APERTURE_PANEL.rows[0].entry, APERTURE_PANEL.rows[1].entry, APERTURE_PANEL.rows[2].entry})
        QCOMPARE(d.Text(entry), QStringLiteral("0"));
    // The result fields are empty, not zero, until something is worked out. Other tests use this
    // to tell "nothing happened" from a total of "0.0000000000".
    QCOMPARE(d.Text(FORM.weightField), QString());
    QCOMPARE(d.Text(FORM.volumeField), QString());
    QCOMPARE(d.Text(OBJECT_PANEL.quantity), QStringLiteral("1"));
    QCOMPARE(d.Text(APERTURE_PANEL.quantity), QStringLiteral("1"));
    QCOMPARE(d.Text(FORM.materialBox), QStringLiteral("Choose Material"));
    QCOMPARE(d.Text(OBJECT_PANEL.typeBox), QStringLiteral("Choose Type"));
    QCOMPARE(d.Text(APERTURE_PANEL.typeBox), QStringLiteral("Choose Type"));
    QVERIFY(d.Shows(OBJECT_PANEL.picture, QStringLiteral("Zero")));
    QVERIFY(d.Shows(APERTURE_PANEL.picture, QStringLiteral("Zero")));
    for (const PanelNames* panel : {&OBJECT_PANEL, &APERTURE_PANEL}) {
        for (const DimensionRowNames& row : panel->rows) {
            // All three rows are shown while no solid is chosen; rows are hidden only by a choice
            // that does not use them. QVERIFY2 takes a plain C string as its message, so the names
            // must be null-terminated.
            for (std::string_view name : {row.label, row.entry, row.unit})
                QVERIFY2(d.Find(name)->isVisible(), name.data());
        }
    }
    // The object type box holds the focus from the start, so typing can begin there without a
    // click.
    QCOMPARE(QApplication::focusWidget(), d.Find(OBJECT_PANEL.typeBox));
    QCOMPARE(d.form->Work().CurrentSession().State().Fields(), CalcFields{});
}

void TestWindowBehaviour::typicalRun()
{
    // Declared before the driver, so it is destroyed after it and is still there while the window
    // goes away.
    TErrorRecorder errors;
    TFormDriver d;
    d.ChooseFromList(FORM.materialBox, QStringLiteral("Iron ( Fe )"));
    // Choosing a material writes its density into the entry, so nothing needs to be typed there.
    QCOMPARE(d.Text(FORM.densityEntry), QStringLiteral("7874"));

    d.ChooseFromList(OBJECT_PANEL.typeBox, QStringLiteral("Parallelepiped"));
    QVERIFY(d.Shows(OBJECT_PANEL.picture, QStringLiteral("Parallelepiped")));
    // The start text "0" is gone after the choice, which is why the sizes are typed only now.
    QCOMPARE(d.Text(OBJECT_PANEL.rows[0].entry), QString());
    d.Type(OBJECT_PANEL.rows[0].entry, QStringLiteral("100"));
    d.Type(OBJECT_PANEL.rows[1].entry, QStringLiteral("50"));
    d.Type(OBJECT_PANEL.rows[2].entry, QStringLiteral("20"));
    d.Type(OBJECT_PANEL.quantity, QStringLiteral("2"));
    d.Click(OBJECT_PANEL.addButton);
    // 100 x 50 x 20 is 100000 cubic millimetres; two pieces make 200000, or 0.0002 cubic metres.
    // Times 7874 this weighs 1.5748 kilograms.
    QCOMPARE(d.Text(FORM.volumeField), QStringLiteral("0.0002000000"));
    QCOMPARE(d.Text(FORM.weightField), QStringLiteral("1.5748000000"));

    d.ChooseFromList(APERTURE_PANEL.typeBox, QStringLiteral("Cylinder"));
    d.Type(APERTURE_PANEL.rows[0].entry, QStringLiteral("10"));
    d.Type(APERTURE_PANEL.rows[1].entry, QStringLiteral("20"));
    d.Click(APERTURE_PANEL.addButton);
    // The hole takes away pi/4 x 10 x 10 x 20, about 1570.8 cubic millimetres, leaving
    // 0.0001984292 cubic metres. The expected text is that value rounded to five significant
    // digits and then written with ten decimals; the weight, 1.56243, becomes 1.5624 the same way.
    QCOMPARE(d.Text(FORM.volumeField), QStringLiteral("0.0001984300"));
    QCOMPARE(d.Text(FORM.weightField), QStringLiteral("1.5624000000"));

    // Undo takes back only the aperture, so both totals return to the texts seen after the first
    // add.
    d.Click(FORM.undoButton);
    QCOMPARE(d.Text(FORM.volumeField), QStringLiteral("0.0002000000"));
    QCOMPARE(d.Text(FORM.weightField), QStringLiteral("1.5748000000"));

    // Reset empties the result fields instead of showing zeros, and the stored fields equal
    // default-constructed ones again.
    d.Click(FORM.resetButton);
    QCOMPARE(d.Text(FORM.volumeField), QString());
    QCOMPARE(d.Text(FORM.weightField), QString());
    QCOMPARE(d.form->Work().CurrentSession().State().Fields(), CalcFields{});
    // Checked last, so it covers every step of the run.
    QVERIFY(errors.texts.isEmpty());
}

void TestWindowBehaviour::failingAddShowsOneError_data()
{
    QTest::addColumn<QString>("density");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("message");

    // The message quotes the text that could not be read, here an empty one. The other entries of
    // the row are valid, so the error can come only from a.
    QTest::newRow("object, empty a") << "7874" << Name(OBJECT_PANEL.addButton) << ""
                                     << "5"
                                     << "'' is not a valid integer value.";
    QTest::newRow("object, letters in b") << "7874" << Name(OBJECT_PANEL.addButton) << "5"
                                          << "5x"
                                          << "'5x' is not a valid integer value.";
    // A number is read in pieces around the decimal point. "7,8.5" splits into "7,8" and "5", and
    // the message quotes only the first piece, the one that fails.
    QTest::newRow("object, bad density") << "7,8.5" << Name(OBJECT_PANEL.addButton) << "5"
                                         << "5"
                                         << "'7,8' is not a valid integer value.";
    // Here the piece after the point fails: "1.5x" gives "1" and "5x", and only "5x" is quoted.
    QTest::newRow("aperture, fraction piece") << "7874" << Name(APERTURE_PANEL.addButton) << "1.5x"
                                              << "5"
                                              << "'5x' is not a valid integer value.";
    // The blank is not trimmed, neither when reading nor in the message.
    QTest::newRow("aperture, trailing blank") << "7874" << Name(APERTURE_PANEL.addButton) << "5"
                                              << "5 "
                                              << "'5 ' is not a valid integer value.";
    // The box's one text rule: what cannot be shown is replaced, a long piece shortened.
    QTest::newRow("aperture, long b led by a direction override")
        << "7874" << Name(APERTURE_PANEL.addButton) << "5" << QString(QChar(0x202E)) + QString("0123456789").repeated(7)
        << QString::fromUtf8(
               "'\uFFFD01234567890123456789012345678\u202612345678901234567890123456789' is not a valid "
               "integer value.");
}

// A failure shows one error with a full stop; the result fields keep their texts and the
// window takes the next add.
void TestWindowBehaviour::failingAddShowsOneError()
{
    QFETCH(QString, density);
    QFETCH(QString, button);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, message);
    // The row names only the button; the type box and both entries must come from the same panel,
    // or the click would add from a panel that was never filled in.
    const bool object = button == Name(OBJECT_PANEL.addButton);
    std::string_view typeBox = object ? OBJECT_PANEL.typeBox : APERTURE_PANEL.typeBox;
    std::string_view aEntry = object ? OBJECT_PANEL.rows[0].entry : APERTURE_PANEL.rows[0].entry;
    std::string_view bEntry = object ? OBJECT_PANEL.rows[1].entry : APERTURE_PANEL.rows[1].entry;

    TErrorRecorder errors;
    TFormDriver d;
    // A good add comes first, so the result fields hold real texts. If they were still empty, the
    // later check that a failure leaves them alone would show much less.
    d.Type(FORM.densityEntry, QStringLiteral("1000"));
    d.Choose(typeBox, QStringLiteral("Cylinder"));
    d.Type(aEntry, QStringLiteral("10"));
    d.Type(bEntry, QStringLiteral("1000"));
    d.Click(button.toLatin1().constData());
    const QString volume = d.Text(FORM.volumeField);
    const QString weight = d.Text(FORM.weightField);
    QVERIFY(!volume.isEmpty());

    d.Type(FORM.densityEntry, density);
    d.Type(aEntry, a);
    // In the last row b is 71 characters, the direction override and 70 digits. The message shows
    // 60 of them: the replacement character, 29 digits, an ellipsis and the last 29 digits.
    d.Paste(bEntry, b);
    d.Click(button.toLatin1().constData());
    // Comparing whole lists checks the count as well as the text: a second error box for the same
    // click would fail here.
    QCOMPARE(errors.texts, QStringList{message});
    QCOMPARE(errors.captions, QStringList{ApplicationTitle(QCoreApplication::applicationFilePath())});
    QCOMPARE(d.Text(FORM.volumeField), volume);
    QCOMPARE(d.Text(FORM.weightField), weight);

    // Only the three entries are put right. The type is not chosen again, so the panel must have
    // kept it through the failure.
    d.Type(FORM.densityEntry, QStringLiteral("1000"));
    d.Type(aEntry, QStringLiteral("10"));
    d.Type(bEntry, QStringLiteral("1000"));
    d.Click(button.toLatin1().constData());
    // The recorder keeps adding to its list, so a size still at 1 means this add raised no error.
    QCOMPARE(errors.texts.size(), 1);
    // The same cylinder is added a second time, so the total doubles from the first one and the
    // text has to differ.
    QVERIFY(d.Text(FORM.volumeField) != volume);
}

void TestWindowBehaviour::typeChoice_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("bShown");
    QTest::addColumn<bool>("cShown");

    // b and c tell whether the solid uses those rows, and aperture whether the aperture panel is
    // tested with it. The picture name is kept apart because it can differ from the type: "Part of
    // sphere" is drawn by "Part_of_sphere".
    struct Solid {
        const char* type;
        const char* picture;
        bool b, c, aperture;
    };
    // clang-format off
    const Solid solids[] = {
        {"Parallelepiped", "Parallelepiped", true,  true,  true},
        {"Cylinder",       "Cylinder",       true,  false, true},
        {"Pipe",           "Pipe",           true,  true,  false},
        {"Prism1",         "Prism1",         true,  true,  true},
        {"Prism2",         "Prism2",         true,  true,  true},
        {"Hexahedron",     "Hexahedron",     true,  false, true},
        {"Sphere",         "Sphere",         false, false, true},
        {"Part of sphere", "Part_of_sphere", true,  false, true},
        {"Cone",           "Cone",           true,  false, true},
        {"Truncated cone", "Truncated_cone", true,  true,  true},
        {"Pyramid",        "Pyramid",        true,  true,  true},
    };
    // clang-format on
    for (const Solid& s : solids) {
        QTest::addRow("object %s", s.type) << Name(OBJECT_PANEL.typeBox) << s.type << s.picture << s.b << s.c;
        // Pipe is the one solid without an aperture row, so the table has 11 object rows and 10
        // aperture rows.
        if (s.aperture)
            QTest::addRow("aperture %s", s.type) << Name(APERTURE_PANEL.typeBox) << s.type << s.picture << s.b << s.c;
    }
}

// A choice shows the drawing and the rows the solid uses, empties the entries and sets the
// quantity back to 1.
void TestWindowBehaviour::typeChoice()
{
    QFETCH(QString, box);
    QFETCH(QString, type);
    QFETCH(QString, picture);
    QFETCH(bool, bShown);
    QFETCH(bool, cShown);
    const bool object = box == Name(OBJECT_PANEL.typeBox);
    std::string_view image = object ? OBJECT_PANEL.picture : APERTURE_PANEL.picture;
    std::string_view spin = object ? OBJECT_PANEL.quantity : APERTURE_PANEL.quantity;
    const PanelNames& panel = object ? OBJECT_PANEL : APERTURE_PANEL;
    const std::array entries{panel.rows[0].entry, panel.rows[1].entry, panel.rows[2].entry};
    const DimensionRowNames& bRow = panel.rows[1];
    const DimensionRowNames& cRow = panel.rows[2];

    TFormDriver d;
    // The quantity starts at 1, so it is moved to 7 first; otherwise the last check would pass
    // even if the choice never touched it.
    d.Type(spin, QStringLiteral("7"));
    d.Choose(box.toLatin1().constData(), type);

    QVERIFY(d.Shows(image, picture));
    // Also rules out that the named drawing and the blank one look the same to Shows().
    QVERIFY(!d.Shows(image, QStringLiteral("Zero")));
    // Label, entry and unit go together: a row is shown or hidden as a whole.
    for (std::string_view name : {bRow.label, bRow.entry, bRow.unit})
        QCOMPARE(d.Find(name)->isVisible(), bShown);
    for (std::string_view name : {cRow.label, cRow.entry, cRow.unit})
        QCOMPARE(d.Find(name)->isVisible(), cShown);
    // Hidden entries are checked too; a choice must empty them so that no old size turns up when
    // the row is shown again.
    for (std::string_view entry : entries)
        QCOMPARE(d.Text(entry), QString());
    QCOMPARE(d.Find<TCSpinEdit>(spin)->value(), 1);
}

// The arrow keys step through the list, each step a choice.
void TestWindowBehaviour::chooseByArrowKeys()
{
    TFormDriver d;
    auto* box = d.Find<QComboBox>(APERTURE_PANEL.typeBox);
    box->setFocus();
    // The first Down moves from the start text "Choose Type" to the first solid, the second on to
    // the next. The list order matters here: Parallelepiped, then Cylinder.
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(d.Text(APERTURE_PANEL.typeBox), QStringLiteral("Parallelepiped"));
    QVERIFY(d.Find(APERTURE_PANEL.rows[2].entry)->isVisible());
    QCOMPARE(d.Text(APERTURE_PANEL.rows[2].entry), QString());
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(d.Text(APERTURE_PANEL.typeBox), QStringLiteral("Cylinder"));
    QVERIFY(d.Shows(APERTURE_PANEL.picture, QStringLiteral("Cylinder")));
    // The c row was shown by the step before, so this proves that a key step updates the rows as a
    // choice from the list does.
    QVERIFY(!d.Find(APERTURE_PANEL.rows[2].entry)->isVisible());
}

void TestWindowBehaviour::sphereThenCylinderShowsEmptyB()
{
    TFormDriver d;
    // Sphere needs only a, so b and c are both hidden, and b has to come back with the next
    // choice.
    d.Choose(APERTURE_PANEL.typeBox, QStringLiteral("Sphere"));
    QVERIFY(!d.Find(APERTURE_PANEL.rows[1].entry)->isVisible());
    QVERIFY(!d.Find(APERTURE_PANEL.rows[2].entry)->isVisible());
    d.Type(APERTURE_PANEL.rows[0].entry, QStringLiteral("30"));
    d.Choose(APERTURE_PANEL.typeBox, QStringLiteral("Cylinder"));
    QVERIFY(d.Find(APERTURE_PANEL.rows[1].label)->isVisible());
    QVERIFY(d.Find(APERTURE_PANEL.rows[1].entry)->isVisible());
    QVERIFY(!d.Find(APERTURE_PANEL.rows[2].entry)->isVisible());
    // The 30 typed for the sphere must not carry over as a size of the cylinder.
    QCOMPARE(d.Text(APERTURE_PANEL.rows[0].entry), QString());
    QCOMPARE(d.Text(APERTURE_PANEL.rows[1].entry), QString());
}

void TestWindowBehaviour::typingTypeNameLetterByLetter_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("picture");  // empty: no solid found, the box stays blank

    QTest::newRow("object Cylinder") << Name(OBJECT_PANEL.typeBox) << "Cylinder"
                                     << "Cylinder";
    QTest::newRow("object Part of sphere") << Name(OBJECT_PANEL.typeBox) << "Part of sphere"
                                           << "Part_of_sphere";
    // Names are matched with their case, so "cylinder" finds nothing.
    QTest::newRow("object lower case") << Name(OBJECT_PANEL.typeBox) << "cylinder"
                                       << "";
    QTest::newRow("object picture name") << Name(OBJECT_PANEL.typeBox) << "Part_of_sphere"
                                         << "";
    // A full name that only the object panel offers stays unknown here.
    QTest::newRow("aperture Pipe") << Name(APERTURE_PANEL.typeBox) << "Pipe"
                                   << "";
    QTest::newRow("aperture Truncated cone") << Name(APERTURE_PANEL.typeBox) << "Truncated cone"
                                             << "Truncated_cone";
}

// Every keystroke empties the panel's entries; the drawing appears only once the whole text
// equals a list text, and the box never completes what is typed.
void TestWindowBehaviour::typingTypeNameLetterByLetter()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, picture);
    const bool object = box == Name(OBJECT_PANEL.typeBox);
    std::string_view image = object ? OBJECT_PANEL.picture : APERTURE_PANEL.picture;
    std::string_view aEntry = object ? OBJECT_PANEL.rows[0].entry : APERTURE_PANEL.rows[0].entry;

    TFormDriver d;
    auto* combo = d.Find<QComboBox>(box.toLatin1().constData());
    // Clears "Choose Type" first; otherwise the letters would be added to that text and never
    // match a name.
    d.Type(box.toLatin1().constData(), QString());
    for (qsizetype i = 0; i < typed.size(); ++i) {
        // Refilled before each letter, so every keystroke has something to empty. setText() sends
        // no keys and does not move the focus away from the box.
        d.Find<QLineEdit>(aEntry)->setText(QStringLiteral("9"));
        QTest::keyClicks(combo, typed.sliced(i, 1));
        // A completing box would show "Cylinder" after the first letter; here the text after i = 1
        // must be exactly "Cy".
        QCOMPARE(combo->currentText(), typed.first(i + 1));
        QCOMPARE(d.Text(aEntry), QString());
        // Holds for each unfinished text because no typed name in the table begins with another
        // complete name.
        if (i + 1 < typed.size())
            QVERIFY(d.Shows(image, QStringLiteral("Zero")));
    }
    QVERIFY(d.Shows(image, picture.isEmpty() ? QStringLiteral("Zero") : picture));
}

void TestWindowBehaviour::enterAddsNoItem()
{
    TFormDriver d;
    auto* combo = d.Find<QComboBox>(FORM.materialBox);
    // An editable QComboBox by default inserts its text as a new item on Return, which would raise
    // the count by one.
    const int items = combo->count();
    d.Type(FORM.materialBox, QStringLiteral("Unobtainium"));
    QTest::keyClick(combo, Qt::Key_Return);
    QCOMPARE(combo->count(), items);
    QCOMPARE(combo->currentText(), QStringLiteral("Unobtainium"));
    // An unknown material leaves the density as it was.
    QCOMPARE(d.Text(FORM.densityEntry), QStringLiteral("0"));
}

// A type the box does not know shows no solid: the blank drawing and every row, as after
// Reset. An add with it adds nothing, works the weight out again and says so.
void TestWindowBehaviour::unknownTypeShowsTheBlankDrawing()
{
    TFormDriver d;
    d.Choose(APERTURE_PANEL.typeBox, QStringLiteral("Cylinder"));
    QVERIFY(d.Shows(APERTURE_PANEL.picture, QStringLiteral("Cylinder")));
    // isHidden() asks only whether the widget itself was hidden, while isVisible() also depends on
    // its parents.
    QVERIFY(d.Find(APERTURE_PANEL.rows[2].entry)->isHidden());
    d.Type(APERTURE_PANEL.typeBox, QStringLiteral("Cylnder"));
    QVERIFY(d.Shows(APERTURE_PANEL.picture, QStringLiteral("Zero")));
    for (std::string_view row :
         {APERTURE_PANEL.rows[0].label, APERTURE_PANEL.rows[0].entry, APERTURE_PANEL.rows[1].label,
          APERTURE_PANEL.rows[1].entry, APERTURE_PANEL.rows[2].label, APERTURE_PANEL.rows[2].entry,
          APERTURE_PANEL.rows[2].unit})
        QVERIFY2(!d.Find(row)->isHidden(), qPrintable(Name(row)));
    // The accessible name carries the same news for a screen reader, with the text as it was
    // typed.
    QCOMPARE(d.Find(APERTURE_PANEL.picture)->accessibleName(),
             QStringLiteral("No solid is named 'Cylnder'; the drawing is blank"));

    // The sizes are typed after the type, since changing the type text empties the entries.
    d.Type(FORM.densityEntry, QStringLiteral("7874"));
    d.Type(APERTURE_PANEL.rows[0].entry, QStringLiteral("10"));
    d.Type(APERTURE_PANEL.rows[1].entry, QStringLiteral("20"));
    d.Click(APERTURE_PANEL.addButton);
    // Zeros instead of empty fields show that the calculation did run, though no solid was added.
    QCOMPARE(d.Text(FORM.volumeField), QStringLiteral("0.0000000000"));
    QCOMPARE(d.Text(FORM.weightField), QStringLiteral("0.0000000000"));
    // QTRY_COMPARE keeps running the event loop until the text matches or the time is up, so the
    // notice may arrive after the click has returned.
    QTRY_COMPARE(d.Find("Notice")->accessibleName(),
                 QStringLiteral("Nothing added: no solid is named 'Cylnder'. Worked out again: weight 0 kilograms, "
                                "volume 0 cubic metres"));

    // Correcting the text is enough to leave the unknown state; no choice from the list is needed.
    d.Type(APERTURE_PANEL.typeBox, QStringLiteral("Cylinder"));
    QVERIFY(d.Shows(APERTURE_PANEL.picture, QStringLiteral("Cylinder")));
    QVERIFY(d.Find(APERTURE_PANEL.rows[2].entry)->isHidden());
}

void TestWindowBehaviour::enterPressesTheFocusedButton_data()
{
    // Key and modifiers travel as int columns and are cast back to the Qt enums when the key is
    // sent.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    // The keypad key has its own code and comes with the keypad modifier, so it is a case apart
    // from Return.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
}

// Undo before any add shows the zero totals, so the fields tell whether the press arrived.
void TestWindowBehaviour::enterPressesTheFocusedButton()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TFormDriver d;
    auto* undo = d.Find<QPushButton>(FORM.undoButton);
    undo->setFocus();
    QTest::keyClick(undo, static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers));
    QCOMPARE(d.Text(FORM.weightField), QStringLiteral("0.0000000000"));
    QCOMPARE(d.Text(FORM.volumeField), QStringLiteral("0.0000000000"));
}

void TestWindowBehaviour::enterInTheLastShownEntryAdds_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("volume");  // empty: nothing was added

    // 10 x 10 x 10 is 1000 cubic millimetres, or 0.000001 cubic metres. The next two rows press
    // Return in an entry that is not the last one shown, so the volume field stays empty.
    QTest::newRow("object box, in c") << Name(OBJECT_PANEL.typeBox) << "Parallelepiped"
                                      << Name(OBJECT_PANEL.rows[2].entry) << "0.0000010000";
    QTest::newRow("object box, in a") << Name(OBJECT_PANEL.typeBox) << "Parallelepiped"
                                      << Name(OBJECT_PANEL.rows[0].entry) << "";
    QTest::newRow("object box, in b") << Name(OBJECT_PANEL.typeBox) << "Parallelepiped"
                                      << Name(OBJECT_PANEL.rows[1].entry) << "";
    // c is hidden for a cylinder, so b is the last shown entry. pi/4 x 10 x 10 x 10 is about 785.4
    // cubic millimetres.
    QTest::newRow("object cylinder, in b")
        << Name(OBJECT_PANEL.typeBox) << "Cylinder" << Name(OBJECT_PANEL.rows[1].entry) << "0.0000007854";
    // With no object added, taking the hole away from zero gives a negative total, and it is shown
    // as such.
    QTest::newRow("aperture cylinder, in b")
        << Name(APERTURE_PANEL.typeBox) << "Cylinder" << Name(APERTURE_PANEL.rows[1].entry) << "-0.0000007854";
    // Only a is shown for a sphere, so it is both first and last. pi/6 x 1000 is about 523.6 cubic
    // millimetres.
    QTest::newRow("aperture sphere, in a")
        << Name(APERTURE_PANEL.typeBox) << "Sphere" << Name(APERTURE_PANEL.rows[0].entry) << "-0.0000005236";
}

void TestWindowBehaviour::enterInTheLastShownEntryAdds()
{
    QFETCH(QString, box);
    QFETCH(QString, type);
    QFETCH(QString, entry);
    QFETCH(QString, volume);
    TFormDriver d;
    const bool object = box == Name(OBJECT_PANEL.typeBox);
    d.Choose(box.toLatin1().constData(), type);
    for (std::string_view name :
         object
             ? std::array{OBJECT_PANEL.rows[0].entry, OBJECT_PANEL.rows[1].entry, OBJECT_PANEL.rows[2].entry}
             : std::array{APERTURE_PANEL.rows[0].entry, APERTURE_PANEL.rows[1].entry, APERTURE_PANEL.rows[2].entry}) {
        // Every shown entry gets a size, so an empty result can only mean that Return did not add,
        // not that a size was missing.
        if (!d.Find(name)->isHidden())
            d.Type(name, QStringLiteral("10"));
    }
    auto* pressed = d.Find<QLineEdit>(entry.toLatin1().constData());
    pressed->setFocus();
    QTest::keyClick(pressed, Qt::Key_Return);
    // The density was never set and is still "0", so the volume is the field that tells.
    QCOMPARE(d.Text(FORM.volumeField), volume);
}

void TestWindowBehaviour::garbageInHiddenEntry()
{
    TErrorRecorder errors;
    TFormDriver d;
    d.Type(FORM.densityEntry, QStringLiteral("1000"));
    EnterObject(d, QStringLiteral("Cylinder"), QStringLiteral("10"), QStringLiteral("1000"), QString(),
                QStringLiteral("1"));
    // Set directly, because a hidden entry cannot be typed into by a user. It has to follow
    // EnterObject, whose type choice would empty it again.
    d.Find<QLineEdit>(OBJECT_PANEL.rows[2].entry)->setText(QStringLiteral("garbage"));
    d.Click(OBJECT_PANEL.addButton);
    QVERIFY(errors.texts.isEmpty());
    // pi/4 x 10 x 10 x 1000 is about 78540 cubic millimetres; at a density of 1000 that weighs
    // 0.07854 kilograms. The text in c is neither read nor reported.
    QCOMPARE(d.Text(FORM.volumeField), QStringLiteral("0.0000785400"));
    QCOMPARE(d.Text(FORM.weightField), QStringLiteral("0.0785400000"));
}

void TestWindowBehaviour::undoAfterMaterialChange()
{
    TFormDriver d;
    d.Choose(FORM.materialBox, QStringLiteral("Iron ( Fe )"));
    EnterObject(d, QStringLiteral("Parallelepiped"), QStringLiteral("100"), QStringLiteral("50"), QStringLiteral("20"),
                QStringLiteral("2"));
    d.Click(OBJECT_PANEL.addButton);
    // The material changes between the add and the undo, so the undo could wrongly bring back
    // 7874.
    d.Choose(FORM.materialBox, QStringLiteral("Gold ( Au )"));
    QCOMPARE(d.Text(FORM.densityEntry), QStringLiteral("19320"));
    d.Click(FORM.undoButton);
    QCOMPARE(d.Text(FORM.densityEntry), QStringLiteral("19320"));
    // The session is checked as well as the entry, so the two cannot drift apart. A float holds
    // 19320 exactly, so == is enough.
    QCOMPARE(d.form->Work().CurrentSession().State().Density(), 19320.0f);
    QCOMPARE(d.Text(FORM.volumeField), QStringLiteral("0.0000000000"));
    QCOMPARE(d.Text(FORM.weightField), QStringLiteral("0.0000000000"));
}

// After a run that changed every kind of control, Reset gives what a fresh window shows.
void TestWindowBehaviour::resetGivesStartState()
{
    TFormDriver fresh;
    // Taken from a real fresh window, not from a list of expected texts, so the test follows
    // changes to the layout or the start texts.
    const QMap<QString, QString> start = VisibleState(fresh);

    TFormDriver d;
    d.Choose(FORM.materialBox, QStringLiteral("Brass"));
    EnterObject(d, QStringLiteral("Parallelepiped"), QStringLiteral("100"), QStringLiteral("50"), QStringLiteral("20"),
                QStringLiteral("3"));
    d.Click(OBJECT_PANEL.addButton);
    // Sphere hides two rows and empties the entries, so Reset has to restore visibility and texts,
    // not only the totals.
    d.Choose(OBJECT_PANEL.typeBox, QStringLiteral("Sphere"));
    d.Choose(APERTURE_PANEL.typeBox, QStringLiteral("Cone"));
    d.Type(APERTURE_PANEL.quantity, QStringLiteral("4"));
    // Guards the test itself: if the run had changed nothing visible, the comparison after Reset
    // would prove nothing.
    QVERIFY(VisibleState(d) != start);

    d.Click(FORM.resetButton);
    QCOMPARE(VisibleState(d), start);
    QCOMPARE(d.form->Work().CurrentSession().State().Fields(), CalcFields{});
}

void TestWindowBehaviour::quantityOutOfRangeIsClampedBeforeAdd()
{
    TFormDriver d;
    d.Type(FORM.densityEntry, QStringLiteral("1000"));
    EnterObject(d, QStringLiteral("Parallelepiped"), QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("10"),
                QStringLiteral("5000"));
    d.Click(OBJECT_PANEL.addButton);
    // 5000 is cut to the limit of 1000, and the box shows it, so the user sees the number that was
    // used.
    QCOMPARE(d.Text(OBJECT_PANEL.quantity), QStringLiteral("1000"));
    QCOMPARE(d.form->Work().CurrentSession().State().Fields().objectQuantity, 1000.0f);
}

void TestWindowBehaviour::commaLocale()
{
    TFormDriver d;
    // The locale is handed in directly, so the test gives the same result whatever the system's
    // own settings are.
    d.form->ReadDecimalSeparator(QLocale(QLocale::German, QLocale::Germany));
    d.Type(FORM.densityEntry, QStringLiteral("7,85"));
    EnterObject(d, QStringLiteral("Parallelepiped"), QStringLiteral("100"), QStringLiteral("50"), QStringLiteral("20"),
                QStringLiteral("2"));
    d.Click(OBJECT_PANEL.addButton);
    QCOMPARE(d.Text(FORM.volumeField), QStringLiteral("0,0002000000"));
    // The density is written back from the stored number, so this checks the way out as well as
    // the way in.
    d.Choose(FORM.materialBox, QStringLiteral("Other"));
    // The float nearest 7.85 comes back as the text that reads back to it, with the comma.
    QCOMPARE(d.Text(FORM.densityEntry), QStringLiteral("7,85"));
    d.Choose(FORM.materialBox, QStringLiteral("Iron ( Fe )"));
    d.Click(OBJECT_PANEL.addButton);
    // The second add doubles the volume to 0.0004, and the whole of it is weighed at 7874, giving
    // 3.1496. The first add was made at 7.85, so the weight follows the current density, not the
    // one at the time of each add.
    QCOMPARE(d.Text(FORM.weightField), QStringLiteral("3,1496000000"));
}

void TestWindowBehaviour::localeChangeRereadsSystemLocale()
{
    TFormDriver d;
    // Puts in a comma first, so that on a system with a decimal point the event has something to
    // change.
    d.form->ReadDecimalSeparator(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(d.form->Work().CurrentSession().DecimalSeparator(), std::string(","));
    QEvent change(QEvent::LocaleChange);
    // sendEvent() delivers at once and does not take ownership, so the event can live on the
    // stack.
    QCoreApplication::sendEvent(d.form.get(), &change);
    // Compared with the system's own separator, not a fixed one, since that depends on the machine
    // running the test.
    QCOMPARE(d.form->Work().CurrentSession().DecimalSeparator(), QLocale::system().decimalPoint().toStdString());
}

void TestWindowBehaviour::helpOpensOneViewer()
{
    TFormDriver d;
    // The file name stays empty until help is first asked for.
    QVERIFY(d.help.FileName().isEmpty());
    d.Click(FORM.helpButton);
    QCOMPARE(d.help.FileName(), QString::fromLatin1(THelpViewerOwner::FILE_NAME));
    THelpViewer* viewer = d.help.Viewer();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());

    // Brings the main window back to the front, as a user would before pressing Help again.
    d.form->activateWindow();
    d.Click(FORM.helpButton);
    // The same pointer means the open viewer was used again and no second one was made.
    QCOMPARE(d.help.Viewer(), viewer);
    QVERIFY(viewer->isVisible());

    d.help.Close();
    // The viewer is still read after Close(), so closing may hide it but must not delete it at
    // once.
    QVERIFY(!viewer->isVisible());
}

void TestWindowBehaviour::exitClosesWindow()
{
    TFormDriver d;
    d.Click(FORM.exitButton);
    // The driver still holds the form, so closing must only hide it; deleting it here would leave
    // d.form dangling.
    QVERIFY(!d.form->isVisible());
}

// Qt Test finds the slots through the meta-object that moc generates. The class is declared in a
// .cpp file, so the generated .moc has to be included after it.
PONDRIX_WINDOW_TEST_MAIN(TestWindowBehaviour)
#include "tst_window_behaviour.moc"
