// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window in inches and pounds: its labels and spoken names, the switch from its context
// menu, the choice kept for the next start, and an inch list saved, opened and printed. Every
// expected text is written out here, worked out by hand, not taken from the code that makes it.
#include "form_driver.h"
#include "list_files.h"
#include "test_main.h"

#include "window/work/report_loader.h"

#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

using namespace pondrix;
using namespace pondrix::testing;

namespace {

// A control whose text or spoken name names a unit: how it reads in millimetres, as the
// window has always drawn it, and in inches.
struct UnitRow {
    const char* name;
    QPoint place;
    int width;  // its width in the layout
    const char* millimetres;
    const char* millimetresName;
    const char* inches;
    const char* inchesName;
};

// clang-format off
const UnitRow UNIT_ROWS[] = {
    {"Label10", {360, 24}, 35,  "Density", "Density in kilograms per cubic metre",  "Density", "Density in pounds per cubic inch"},
    {"Edit1", {416, 21}, 53,  "0",       "Density in kilograms per cubic metre",  "0",       "Density in pounds per cubic inch"},
    {"Label11", {473, 24}, 25,  "kg/m",    "kilograms per cubic metre",             "lb/in",   "pounds per cubic inch"},
    {"Label12", {500, 16}, 6,   "3",       "cubed",                                 "3",       "cubed"},
    {"Label1", {169, 196}, 15,  "a =",     "Object dimension a in millimetres",     "a =",     "Object dimension a in inches"},
    {"Edit2", {194, 192}, 50,  "0",       "Object dimension a in millimetres",     "0",       "Object dimension a in inches"},
    {"Label4", {249, 196}, 16,  "mm",      "millimetres",                           "in",      "inches"},
    {"Label2", {169, 223}, 15,  "b =",     "Object dimension b in millimetres",     "b =",     "Object dimension b in inches"},
    {"Edit3", {194, 219}, 50,  "0",       "Object dimension b in millimetres",     "0",       "Object dimension b in inches"},
    {"Label5", {249, 223}, 16,  "mm",      "millimetres",                           "in",      "inches"},
    {"Label3", {169, 247}, 15,  "c =",     "Object dimension c in millimetres",     "c =",     "Object dimension c in inches"},
    {"Edit4", {194, 245}, 50,  "0",       "Object dimension c in millimetres",     "0",       "Object dimension c in inches"},
    {"Label6", {249, 247}, 16,  "mm",      "millimetres",                           "in",      "inches"},
    {"Label16", {168, 196}, 15,  "a =",     "Aperture dimension a in millimetres",   "a =",     "Aperture dimension a in inches"},
    {"Edit8", {194, 192}, 50,  "0",       "Aperture dimension a in millimetres",   "0",       "Aperture dimension a in inches"},
    {"Label18", {248, 196}, 16,  "mm",      "millimetres",                           "in",      "inches"},
    {"Label17", {168, 223}, 15,  "b =",     "Aperture dimension b in millimetres",   "b =",     "Aperture dimension b in inches"},
    {"Edit9", {194, 219}, 50,  "0",       "Aperture dimension b in millimetres",   "0",       "Aperture dimension b in inches"},
    {"Label19", {248, 223}, 16,  "mm",      "millimetres",                           "in",      "inches"},
    {"Label8", {168, 247}, 15,  "c =",     "Aperture dimension c in millimetres",   "c =",     "Aperture dimension c in inches"},
    {"Edit5", {194, 245}, 49,  "0",       "Aperture dimension c in millimetres",   "0",       "Aperture dimension c in inches"},
    {"Label13", {248, 247}, 16,  "mm",      "millimetres",                           "in",      "inches"},
    {"Edit7", {16, 22}, 145, "",        "Weight in kilograms, empty",            "",        "Weight in pounds, empty"},
    {"Label15", {168, 24}, 20,  "kg",      "kilograms",                             "lb",      "pounds"},
    {"Edit10", {16, 22}, 145, "",        "Volume in cubic metres, empty",         "",        "Volume in cubic inches, empty"},
    {"Label20", {170, 27}, 13,  "M",       "cubic metres",                          "in",      "cubic inches"},
    {"Label21", {180, 16}, 8,   "3",       "cubed",                                 "3",       "cubed"},
};
// clang-format on

QString ShownText(const TFormDriver& d, const char* name)
{
    if (auto* label = qobject_cast<QLabel*>(d.Find(name)))
        return label->text();
    return d.Text(name);
}

// Each row reads as the units say, stays where the layout puts it, and is only as wide as the
// layout makes it or its text needs, whichever is more.
void CheckUnitRows(const TFormDriver& d, Units units)
{
    const bool inches = units == Units::Inches;
    for (const UnitRow& row : UNIT_ROWS) {
        QWidget* control = d.Find(row.name);
        const QString text = QString::fromUtf8(inches ? row.inches : row.millimetres);
        // An entry holds what was typed or worked out, so only a fresh window's text is known;
        // a result's name says whether it is empty, and a chosen solid names its dimensions
        // its own way.
        const bool fresh = d.form->Work().CurrentSession().Steps().empty();
        if (qobject_cast<QLabel*>(control) || fresh)
            QCOMPARE(ShownText(d, row.name), text);
        QString name = QString::fromUtf8(inches ? row.inchesName : row.millimetresName);
        if (!ShownText(d, row.name).isEmpty())
            name.remove(QStringLiteral(", empty"));
        if (fresh || !name.contains(QStringLiteral(" dimension ")))
            QCOMPARE(control->accessibleName(), name);
        const QRect place = control->geometry();
        QCOMPARE(place.topLeft(), row.place);
        if (qobject_cast<QLabel*>(control))
            QCOMPARE(place.width(), std::max(row.width, control->fontMetrics().horizontalAdvance(text)));
        else
            QCOMPARE(place.width(), row.width);
    }
}

QString Notice(const TFormDriver& d) { return d.Find("Notice")->accessibleName(); }

QByteArray SettingsFile() { return ReadAll(UnitsSettingPath()); }

// Takes the report's input in place of the print dialog, for as long as it lives.
class TPrintRecorder {
public:
    TPrintRecorder()
    {
        SetPrintSink([this](const TReportInput& input) { inputs.push_back(input); });
    }
    ~TPrintRecorder() { SetPrintSink({}); }
    TPrintRecorder(const TPrintRecorder&) = delete;
    TPrintRecorder& operator=(const TPrintRecorder&) = delete;

    std::vector<TReportInput> inputs;
};

// The bar of the issue in inches, and a half-inch hole through its length.
void BarWithAHole(const TFormDriver& d)
{
    d.ChooseFromList(FORM.materialBox, QStringLiteral("Iron ( Fe )"));
    d.Type(FORM.densityEntry, QStringLiteral("0.2836"));
    d.ChooseFromList(OBJECT_PANEL.typeBox, QStringLiteral("Parallelepiped"));
    d.Type(OBJECT_PANEL.rows[0].entry, QStringLiteral("2"));
    d.Type(OBJECT_PANEL.rows[1].entry, QStringLiteral("1"));
    d.Type(OBJECT_PANEL.rows[2].entry, QStringLiteral("36"));
    d.Click(OBJECT_PANEL.addButton);
    d.ChooseFromList(APERTURE_PANEL.typeBox, QStringLiteral("Cylinder"));
    d.Type(APERTURE_PANEL.rows[0].entry, QStringLiteral("1/2"));
    d.Type(APERTURE_PANEL.rows[1].entry, QStringLiteral("36"));
    d.Click(APERTURE_PANEL.addButton);
}

// The list BarWithAHole leaves in a window switched to inches first, as Save writes it: the
// totals shown as 72.0000000000, 20.4190000000, 64.9310000000 and 18.4150000000, written as
// numbers any spreadsheet reads.
const QByteArray INCH_LIST =
    "step,material,density,type,a,b,c,quantity,volume,weight,error\n"
    "units,,,in,,,,,,,\n"
    "material,Iron ( Fe ),0.2844663,,,,,,,,\n"
    "density,,0.2836,,,,,,,,\n"
    "object,,,Parallelepiped,2,1,36,1,72,20419E-3,\n"
    "aperture,,,Cylinder,1/2,36,,1,64931E-3,18415E-3,\n";

}  // namespace

class TestInches : public QObject {
    Q_OBJECT
private slots:
    void defaultStartShowsTheMetricLabels_data();
    void defaultStartShowsTheMetricLabels();
    void startInInchesShowsTheInchLabels();
    void switchConvertsTheFieldsAndBack();
    void choiceIsKeptForTheNextStart();
    void menuChecksTheUnitsShown();
    void fractionsInTheEntries();
    void spokenUnits();
    void inchListSavedOpenedAndPrinted();
    void recoveryKeepsTheUnits();
};

void TestInches::defaultStartShowsTheMetricLabels_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::newRow("no settings file") << QByteArray();
    QTest::newRow("millimetres chosen") << QByteArray("[General]\nunits=mm\n");
    QTest::newRow("units unknown") << QByteArray("[General]\nunits=furlongs\n");
}

void TestInches::defaultStartShowsTheMetricLabels()
{
    QFETCH(QByteArray, settings);
    SetUnitsSetting(std::nullopt);
    if (!settings.isEmpty()) {
        QDir().mkpath(QFileInfo(UnitsSettingPath()).path());
        Write(UnitsSettingPath(), settings);
    }
    TFormDriver d(TFormDriver::Setting::AsItIs);
    CheckUnitRows(d, Units::Millimetres);
    QCOMPARE(d.form->Work().CurrentSession().State().CurrentUnits(), Units::Millimetres);
}

void TestInches::startInInchesShowsTheInchLabels()
{
    SetUnitsSetting(Units::Inches);
    TFormDriver d(TFormDriver::Setting::AsItIs);
    CheckUnitRows(d, Units::Inches);
    QCOMPARE(d.form->Work().CurrentSession().State().CurrentUnits(), Units::Inches);
    // Nothing is kept before the first step.
    QVERIFY(d.form->Work().CurrentSession().Steps().empty());
}

// The typical run's fields, switched: 0.000198429203 m³ is 12.1089 in³, 1.5624316 kg is
// 3.44457 lb, and 7874 kg/m³ is 0.2844663 lb/in³; back again they read as before. The
// dimension entries keep what was typed.
void TestInches::switchConvertsTheFieldsAndBack()
{
    TErrorRecorder errors;
    TFormDriver d;
    d.TypicalRun();
    d.ChooseUnits(Units::Inches);
    QCOMPARE(d.Text(FORM.densityEntry), QStringLiteral("0.2844663"));
    QCOMPARE(d.Text(FORM.volumeField), QStringLiteral("12.1090000000"));
    QCOMPARE(d.Text(FORM.weightField), QStringLiteral("3.4446000000"));
    QCOMPARE(d.Text(OBJECT_PANEL.rows[0].entry), QStringLiteral("100"));
    QCOMPARE(d.Text(APERTURE_PANEL.rows[1].entry), QStringLiteral("20"));
    QCOMPARE(d.Find<QLabel>("Label4")->text(), QStringLiteral("in"));
    QCOMPARE(d.form->Work().CurrentSession().State().Fields().volume, 12.1088924407958984375f);
    QCOMPARE(SettingsFile(), QByteArray("[General]\nunits=in\n"));

    // Undo puts back the totals before the hole, switched too: 0.0002 m³, 1.5748 kg.
    d.Click(FORM.undoButton);
    QCOMPARE(d.Text(FORM.volumeField), QStringLiteral("12.2050000000"));
    QCOMPARE(d.Text(FORM.weightField), QStringLiteral("3.4718000000"));

    d.ChooseUnits(Units::Millimetres);
    QCOMPARE(d.Text(FORM.densityEntry), QStringLiteral("7874"));
    QCOMPARE(d.Text(FORM.volumeField), QStringLiteral("0.0002000000"));
    QCOMPARE(d.Text(FORM.weightField), QStringLiteral("1.5748000000"));
    CheckUnitRows(d, Units::Millimetres);
    QCOMPARE(SettingsFile(), QByteArray("[General]\nunits=mm\n"));
    QCOMPARE(errors.texts, QStringList());
}

void TestInches::choiceIsKeptForTheNextStart()
{
    {
        TFormDriver d;
        d.ChooseUnits(Units::Inches);
    }
    TFormDriver again(TFormDriver::Setting::AsItIs);
    CheckUnitRows(again, Units::Inches);
    // A list opened brings its own units; the choice kept stays the user's.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("metric.csv"));
    Write(path, TYPICAL_LIST);
    again.form->PartsListActions().OpenFile(path);
    CheckUnitRows(again, Units::Millimetres);
    QCOMPARE(again.Text(FORM.volumeField), QStringLiteral("0.0001984300"));
    QCOMPARE(SettingsFile(), QByteArray("[General]\nunits=in\n"));
}

// The menu checks the units the window is in, also after a list brought others.
void TestInches::menuChecksTheUnitsShown()
{
    TFormDriver d;
    const auto checked = [&d]() -> QStringList {
        QTest::keyClick(d.Find(FORM.undoButton), Qt::Key_F10, Qt::ShiftModifier);
        auto* menu = d.form->findChild<QMenu*>(QStringLiteral("PartsListMenu"));
        if (!menu || !QTest::qWaitFor([menu] { return menu->isVisible(); }))
            return {QStringLiteral("no menu")};
        auto* units = d.form->findChild<QMenu*>(QStringLiteral("UnitsMenu"));
        menu->setActiveAction(units->menuAction());
        QTest::keyClick(menu, Qt::Key_Right);
        if (!QTest::qWaitFor([units] { return units->isVisible(); }))
            return {QStringLiteral("no units menu")};
        QStringList items;
        for (const QAction* item : units->actions())
            items << item->text() + (item->isChecked() ? QStringLiteral(" (checked)") : QString());
        for (QMenu* open : d.form->findChildren<QMenu*>())
            open->close();
        return items;
    };
    QCOMPARE(checked(), (QStringList{QStringLiteral("&Millimetres and kilograms (checked)"),
                                     QStringLiteral("&Inches and pounds")}));
    d.ChooseUnits(Units::Inches);
    QCOMPARE(checked(), (QStringList{QStringLiteral("&Millimetres and kilograms"),
                                     QStringLiteral("&Inches and pounds (checked)")}));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("metric.csv"));
    Write(path, TYPICAL_LIST);
    d.form->PartsListActions().OpenFile(path);
    QCOMPARE(checked(), (QStringList{QStringLiteral("&Millimetres and kilograms (checked)"),
                                     QStringLiteral("&Inches and pounds")}));
    // Choosing the units already checked is no step.
    const std::size_t steps = d.form->Work().CurrentSession().Steps().size();
    d.ChooseUnits(Units::Millimetres);
    QCOMPARE(d.form->Work().CurrentSession().Steps().size(), steps);
}

// In inches an entry takes a fraction of an inch; a malformed one is named in the error box.
// 1 1/2 × 3/4 × 2 = 2.25 in³ at 0.1 lb/in³; in millimetres "1/2" is the number reader's failure.
void TestInches::fractionsInTheEntries()
{
    TErrorRecorder errors;
    TFormDriver d;
    d.ChooseUnits(Units::Inches);
    d.Type(FORM.densityEntry, QStringLiteral("0.1"));
    d.ChooseFromList(OBJECT_PANEL.typeBox, QStringLiteral("Parallelepiped"));
    d.Type(OBJECT_PANEL.rows[0].entry, QStringLiteral("1 1/2"));
    d.Type(OBJECT_PANEL.rows[1].entry, QStringLiteral("3/4"));
    d.Type(OBJECT_PANEL.rows[2].entry, QStringLiteral("2"));
    d.Click(OBJECT_PANEL.addButton);
    QCOMPARE(d.Text(FORM.volumeField), QStringLiteral("2.2500000000"));
    QCOMPARE(d.Text(FORM.weightField), QStringLiteral("0.2250000000"));
    d.Type(OBJECT_PANEL.rows[1].entry, QStringLiteral("3/4in"));
    d.Click(OBJECT_PANEL.addButton);
    QCOMPARE(errors.texts,
             QStringList{QStringLiteral("'3/4in' is not a valid fraction: the denominator may hold digits "
                                        "only.")});
    QCOMPARE(d.Text(FORM.volumeField), QStringLiteral("2.2500000000"));

    d.ChooseUnits(Units::Millimetres);
    d.Type(OBJECT_PANEL.rows[0].entry, QStringLiteral("1"));
    d.Type(OBJECT_PANEL.rows[1].entry, QStringLiteral("3/4"));
    d.Click(OBJECT_PANEL.addButton);
    QCOMPARE(errors.texts.last(), QStringLiteral("'3/4' is not a valid integer value."));
}

// What a screen reader hears in inches.
void TestInches::spokenUnits()
{
    TFormDriver d;
    d.ChooseUnits(Units::Inches);
    QTRY_COMPARE(Notice(d), QStringLiteral("Inches and pounds"));
    d.ChooseFromList(FORM.materialBox, QStringLiteral("Iron ( Fe )"));
    QTRY_COMPARE(Notice(d), QStringLiteral("Density 0.2844663 pounds per cubic inch"));
    d.ChooseFromList(OBJECT_PANEL.typeBox, QStringLiteral("Cylinder"));
    QCOMPARE(d.Find(OBJECT_PANEL.rows[0].entry)->accessibleName(),
             QStringLiteral("a, diameter of the cylinder, in inches"));
    QCOMPARE(d.Find(OBJECT_PANEL.rows[1].label)->accessibleName(),
             QStringLiteral("b, length of the cylinder, in inches"));
    d.Type(OBJECT_PANEL.rows[0].entry, QStringLiteral("1"));
    d.Type(OBJECT_PANEL.rows[1].entry, QStringLiteral("10"));
    d.Click(OBJECT_PANEL.addButton);
    // 0.7853975 × 1² × 10 = 7.853975 in³ of iron, 2.2342 lb.
    QTRY_COMPARE(Notice(d), QStringLiteral("Weight 2.2342 pounds, volume 7.854 cubic inches"));
    QCOMPARE(d.Find(FORM.weightField)->accessibleName(), QStringLiteral("Weight in pounds"));
    d.Click(FORM.undoButton);
    QTRY_COMPARE(Notice(d), QStringLiteral("Undone: weight 0 pounds, volume 0 cubic inches"));
    d.ChooseUnits(Units::Millimetres);
    QTRY_COMPARE(Notice(d), QStringLiteral("Millimetres and kilograms: weight 0 kilograms, volume 0 cubic metres"));
    QCOMPARE(d.Find(OBJECT_PANEL.rows[0].entry)->accessibleName(),
             QStringLiteral("a, diameter of the cylinder, in millimetres"));
}

// Saved with its units first; opened in a window that starts in millimetres, the list brings
// them back with the same texts; and the report takes the window as it shows.
void TestInches::inchListSavedOpenedAndPrinted()
{
    TErrorRecorder errors;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bar.csv"));
    {
        TFormDriver d;
        d.ChooseUnits(Units::Inches);
        BarWithAHole(d);
        QCOMPARE(d.Text(FORM.volumeField), QStringLiteral("64.9310000000"));
        QCOMPARE(d.Text(FORM.weightField), QStringLiteral("18.4150000000"));
        TChooser chooser(path);
        d.form->PartsListActions().Save();
    }
    QCOMPARE(ReadAll(path), INCH_LIST);

    TFormDriver d;
    d.form->PartsListActions().OpenFile(path);
    QCOMPARE(errors.texts, QStringList());
    CheckUnitRows(d, Units::Inches);
    QCOMPARE(d.Text(FORM.densityEntry), QStringLiteral("0.2836"));
    QCOMPARE(d.Text(FORM.volumeField), QStringLiteral("64.9310000000"));
    QCOMPARE(d.Text(FORM.weightField), QStringLiteral("18.4150000000"));
    QCOMPARE(d.Text(APERTURE_PANEL.rows[0].entry), QStringLiteral("1/2"));

    const QString again = folder.filePath(QStringLiteral("again.csv"));
    {
        TChooser chooser(again);
        d.form->PartsListActions().Save();
    }
    QCOMPARE(ReadAll(again), INCH_LIST);

    TPrintRecorder printed;
    QTest::keyClick(d.form.get(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(printed.inputs.size(), std::size_t(1));
    const TReportInput& input = printed.inputs.front();
    QCOMPARE(input.final.units, Units::Inches);
    QCOMPARE(input.steps.size(), std::size_t(5));
    QCOMPARE(input.steps[0].kind, StepKind::Units);
    QCOMPARE(QString::fromStdString(input.final.volume), QStringLiteral("64.9310000000"));
}

// A window that starts in inches keeps its list for recovery from the first step on with the
// units it started in; the kept list opens in inches again.
void TestInches::recoveryKeepsTheUnits()
{
    TErrorRecorder errors;
    const QDir kept(QDir(qEnvironmentVariable("XDG_STATE_HOME")).filePath(QStringLiteral("pondrix")));
    const auto newest = [&kept] {
        const QStringList files = kept.entryList(QDir::Files, QDir::Name | QDir::Reversed);
        return files.isEmpty() ? QString() : kept.filePath(files.first());
    };
    const QString before = newest();
    SetUnitsSetting(Units::Inches);
    QString path;
    {
        TFormDriver d(TFormDriver::Setting::AsItIs);
        d.Type(FORM.densityEntry, QStringLiteral("0.2836"));
        d.ChooseFromList(OBJECT_PANEL.typeBox, QStringLiteral("Parallelepiped"));
        d.Type(OBJECT_PANEL.rows[0].entry, QStringLiteral("2"));
        d.Type(OBJECT_PANEL.rows[1].entry, QStringLiteral("1"));
        d.Type(OBJECT_PANEL.rows[2].entry, QStringLiteral("36"));
        d.Click(OBJECT_PANEL.addButton);
        path = newest();
        QVERIFY(path != before);
    }
    QCOMPARE(ReadAll(path), QByteArray("step,material,density,type,a,b,c,quantity,volume,weight,error\n"
                                       "units,,,in,,,,,,,\n"
                                       "density,,0.2836,,,,,,,,\n"
                                       "object,,,Parallelepiped,2,1,36,1,72,20419E-3,\n"));
    TFormDriver d;
    d.form->PartsListActions().OpenFile(path);
    CheckUnitRows(d, Units::Inches);
    QCOMPARE(d.Text(FORM.weightField), QStringLiteral("20.4190000000"));
    QCOMPARE(errors.texts, QStringList());
}

PONDRIX_WINDOW_TEST_MAIN(TestInches)

#include "tst_inches.moc"
