// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The parts list window: the steps that make up the part, corrected by keyboard, and the
// totals of one piece and of all pieces. Each correction leaves the main window as a fresh
// session that took the corrected list would leave it.
#include "form_driver.h"
#include "list_files.h"
#include "test_main.h"

#include "core/corrections.h"
#include "core/session.h"
#include "format/parts_list_file.h"
#include "window/parts_list/parts_list_model.h"
#include "window/parts_list/parts_list_opener.h"
#include "window/parts_list/parts_list_window.h"

#include <QDir>
#include <QLineEdit>
#include <QLabel>
#include <QFileInfo>
#include <QProcess>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>

#include <sstream>

using namespace pondrix;
using namespace pondrix::testing;

namespace {

const QByteArray HEADER = "step,material,density,type,a,b,c,quantity\n";

// The flange of structural steel, worked out by hand in the core's tests: a disc of Ø150 × 20
// with a bore of Ø50 and six holes of Ø14, fifty pieces.
QByteArray FlangeList(const QByteArray& bore, const QByteArray& holes)
{
    return HEADER +
           "density,,7850,,,,,\n"
           "object,,,Cylinder,150,20,,1\n"
           "aperture,,,Cylinder," +
           bore +
           ",20,,1\n"
           "aperture,,,Cylinder,14,20,," +
           holes + "\npieces,,,,,,,50\n";
}

// The texts of the main window that a session gives.
struct TMainTexts {
    QString material, density, volume, weight;
    bool operator==(const TMainTexts&) const = default;
};

QString Q(const std::string& text) { return QString::fromStdString(text); }

TMainTexts Shown(const TFormDriver& d)
{
    return {d.Text(FORM.materialBox), d.Text(FORM.densityEntry), d.Text(FORM.volumeField), d.Text(FORM.weightField)};
}

// A fresh window's session that took the list: read as Open reads it, each step taken.
Session FreshSession(const QByteArray& list)
{
    std::istringstream in(list.toStdString());
    Session session(".", Session::Keeping::PartsList);
    for (const format::TListedStep& listed : format::ReadPartsList(in).steps)
        session.Take(listed.step);
    return session;
}

TMainTexts ShownBy(const Session& session)
{
    const SessionView& view = session.View();
    return {Q(view.material), Q(view.density), Q(view.volume), Q(view.weight)};
}

char* toString(const TMainTexts& t)
{
    return QTest::toString(QStringLiteral("%1 | %2 | %3 | %4").arg(t.material, t.density, t.volume, t.weight));
}

class TPartsListDriver {
public:
    explicit TPartsListDriver(const TFormDriver& d) : d_(d)
    {
        QTest::keyClick(d.form.get(), Qt::Key_L, Qt::ControlModifier);
        window = d.form->PartsList().Window();
        QVERIFY(window);
        QTRY_COMPARE(QApplication::activeWindow(), window);
        table = window->findChild<QTableView*>(Name(PARTS_LIST_WINDOW.table));
        QVERIFY(table);
    }

    QString Field(std::string_view name) const { return window->findChild<QLineEdit*>(Name(name))->text(); }
    QString Cell(int row, int column) const { return table->model()->index(row, column).data().toString(); }
    int Rows() const { return table->model()->rowCount(); }

    void Go(int row, int column) const
    {
        table->setFocus();
        table->setCurrentIndex(table->model()->index(row, column));
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // F2, the new text over the old, Enter: as a keyboard user corrects a cell.
    void Edit(int row, int column, const QString& text) const
    {
        Go(row, column);
        Key(Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor && editor != table);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(QApplication::focusWidget() == table);
        // The correction is made once the editor has closed, when the event loop goes on, as
        // it does before a user's next key: a slow build must not open the next editor first.
        QCoreApplication::sendPostedEvents();
    }
    void SetPieces(int pieces) const
    {
        auto* box = window->findChild<QSpinBox*>(Name(PARTS_LIST_WINDOW.pieces));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString::number(pieces));
        QTest::keyClick(box, Qt::Key_Return);
    }
    QString Heard() const { return window->findChild<QWidget*>(QStringLiteral("Notice"))->accessibleName(); }
    bool Shows(std::string_view name) const { return window->findChild<QWidget*>(Name(name))->isVisibleTo(window); }
    // Ctrl+A, the text, Enter: as a user types over an entry.
    void TypeInto(std::string_view name, const QString& text) const
    {
        auto* entry = window->findChild<QLineEdit*>(Name(name));
        entry->setFocus();
        QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(entry, Qt::Key_Delete);
        QTest::keyClicks(entry, text);
        QTest::keyClick(entry, Qt::Key_Return);
    }
    QString Outcome() const { return window->findChild<QLabel*>(Name(PARTS_LIST_WINDOW.outcome))->text(); }

    TPartsListWindow* window = nullptr;
    QTableView* table = nullptr;

private:
    const TFormDriver& d_;
};

enum class Correction { Edit, Delete, MoveUp, MoveDown, EditThenTakeBack };

// The user's own materials file, in the folder the test main gives, for as long as it lives.
class TOwnMaterialsFile {
public:
    explicit TOwnMaterialsFile(const QByteArray& bytes)
        : path_(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("pondrix/materials.csv")))
    {
        QDir().mkpath(QFileInfo(path_).path());
        Write(path_, bytes);
    }
    ~TOwnMaterialsFile() { QFile::remove(path_); }
    TOwnMaterialsFile(const TOwnMaterialsFile&) = delete;
    TOwnMaterialsFile& operator=(const TOwnMaterialsFile&) = delete;

private:
    QString path_;
};

// The German locale shows an amount with a decimal comma and the euro after a no-break space.
const QString EURO = QStringLiteral("\u00a0€");

}  // namespace

Q_DECLARE_METATYPE(Correction)

class TestPartsListWindow : public QObject {
    Q_OBJECT

private slots:
    void madeOnlyWhenFirstOpened();
    void correctionEndsAsAFreshSession_data();
    void correctionEndsAsAFreshSession();
    void everyCorrectionIsTakenBack();
    void moveThatChangesTheTotalsIsRefused();
    void followsTheStepsOfTheMainWindow();
    void piecesGiveAllPieces_data();
    void piecesGiveAllPieces();
    void savedPiecesOpenAndRunInTheBatch();
    void listWithoutPiecesOpensWithOne();
    void rowIsReadAsOneSentence();
    void modelRowIsCorrected();
    void correctionIsKeptForRecovery();
    void rowsInInchesSayTheirUnits();
    void priceComesFromTheMaterialAndCanBeTypedOver();
    void partAndNoteNameTheWork();
    void savedPriceAndPartOpenAndRunInTheBatch();

private:
    void OpenList(const TFormDriver& d, const QByteArray& list);
    QTemporaryDir folder_;
};

void TestPartsListWindow::OpenList(const TFormDriver& d, const QByteArray& list)
{
    const QString path = folder_.filePath(QStringLiteral("flange.csv"));
    Write(path, list);
    d.form->PartsListActions().OpenFile(path);
}

// Nothing of the window is made at start; the button and Ctrl+L make it, once.
void TestPartsListWindow::madeOnlyWhenFirstOpened()
{
    TFormDriver d;
    QCOMPARE(d.form->findChild<TPartsListWindow*>(), nullptr);
    QCOMPARE(d.form->PartsList().Window(), nullptr);
    d.Click(FORM.partsListButton);
    TPartsListWindow* window = d.form->PartsList().Window();
    QVERIFY(window);
    QTRY_COMPARE(QApplication::activeWindow(), window);
    window->close();
    d.form->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), d.form.get());
    QTest::keyClick(d.form.get(), Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(d.form->PartsList().Window(), window);
    QTRY_VERIFY(window->isVisible());
}

void TestPartsListWindow::correctionEndsAsAFreshSession_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<Correction>("correction");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("corrected");  // the list as a window would have taken it
    QTest::addColumn<QStringList>("totals");    // one piece's volume and weight, then all fifty's
    QTest::addColumn<QString>("note");          // the note of the row corrected
    QTest::addColumn<QString>("heard");         // what a screen reader is told, after the row's outcome

    const QByteArray flange = FlangeList("50", "6");
    const QStringList flangeTotals{"0.0002956900", "2.3211000000", "0.0147840000", "116.0600000000"};
    const QString flangeHeard =
        "One piece: weight 2.3211 kilograms, volume 0.00029569 cubic metres. All 50 pieces: "
        "weight 116.06 kilograms, volume 0.014784 cubic metres.";
    using M = TPartsListModel;
    // Rows: Density 1, Object 2 (the disc), Aperture 3 (the bore), Aperture 4 (the holes).
    QTest::newRow("bore typed as 55 three steps back")
        << FlangeList("55", "6") << Correction::Edit << 2 << int(M::A) << "50" << flange << flangeTotals << ""
        << "Aperture 3 corrected. " + flangeHeard;
    QTest::newRow("holes entered once for six")
        << FlangeList("50", "1") << Correction::Edit << 3 << int(M::QUANTITY) << "6" << flange << flangeTotals << ""
        << "Aperture 4 corrected. " + flangeHeard;
    // Without its holes: 0.000314158998662605881690979003906 m³ and 2.4661481380462646484375 kg
    // a piece.
    QTest::newRow("holes removed") << flange << Correction::Delete << 3 << int(M::STEP) << ""
                                   << HEADER +
                                          "density,,7850,,,,,\nobject,,,Cylinder,150,20,,1\n"
                                          "aperture,,,Cylinder,50,20,,1\npieces,,,,,,,50\n"
                                   << QStringList{"0.0003141600", "2.4661000000", "0.0157080000", "123.3100000000"}
                                   << ""
                                   << "Aperture 4 removed. One piece: weight 2.4661 kilograms, volume 0.00031416 "
                                      "cubic metres. All 50 pieces: weight 123.31 kilograms, volume 0.015708 cubic "
                                      "metres.";
    const QByteArray holesFirst = HEADER +
                                  "density,,7850,,,,,\nobject,,,Cylinder,150,20,,1\n"
                                  "aperture,,,Cylinder,14,20,,6\naperture,,,Cylinder,50,20,,1\npieces,,,,,,,50\n";
    QTest::newRow("holes moved up") << flange << Correction::MoveUp << 3 << int(M::SOLID) << "" << holesFirst
                                    << flangeTotals << ""
                                    << "Aperture 4 moved up: now Aperture 3. " + flangeHeard;
    QTest::newRow("bore moved down") << flange << Correction::MoveDown << 2 << int(M::SOLID) << "" << holesFirst
                                     << flangeTotals << ""
                                     << "Aperture 3 moved down: now Aperture 4. " + flangeHeard;
    // The bore fails, and shows the error box's text; the disc less its holes is left,
    // 0.000334956333973... m³ and 2.62940716743... kg a piece.
    QTest::newRow("slip that makes the bore fail")
        << flange << Correction::Edit << 2 << int(M::A) << "5O" << FlangeList("5O", "6")
        << QStringList{"0.0003349600", "2.6294000000", "0.0167480000", "131.4700000000"}
        << "'5O' is not a valid integer value."
        << "Aperture 3 corrected. It failed: '5O' is not a valid integer value. One piece: weight 2.6294 kilograms, "
           "volume 0.00033496 cubic metres. All 50 pieces: weight 131.47 kilograms, volume 0.016748 cubic metres.";
    QTest::newRow("correction taken back")
        << FlangeList("55", "6") << Correction::EditThenTakeBack << 2 << int(M::A) << "50" << FlangeList("55", "6")
        << QStringList{"0.0002874400", "2.2564000000", "0.0143720000", "112.8200000000"} << ""
        << "Correction taken back. One piece: weight 2.2564 kilograms, volume "
           "0.00028744 cubic metres. All 50 pieces: weight 112.82 kilograms, "
           "volume 0.014372 cubic metres.";
}

void TestPartsListWindow::correctionEndsAsAFreshSession()
{
    QFETCH(QByteArray, list);
    QFETCH(Correction, correction);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QByteArray, corrected);
    QFETCH(QStringList, totals);
    QFETCH(QString, note);
    QFETCH(QString, heard);

    TErrorRecorder errors;
    TFormDriver d;
    OpenList(d, list);
    TPartsListDriver p(d);
    QCOMPARE(p.Rows(), 4);
    switch (correction) {
    case Correction::Edit:
        p.Edit(row, column, text);
        break;
    case Correction::EditThenTakeBack:
        p.Edit(row, column, text);
        p.Key(Qt::Key_Z, Qt::ControlModifier);
        break;
    case Correction::Delete:
        p.Go(row, column);
        p.Key(Qt::Key_Delete);
        break;
    case Correction::MoveUp:
    case Correction::MoveDown:
        p.Go(row, column);
        p.Key(correction == Correction::MoveUp ? Qt::Key_Up : Qt::Key_Down, Qt::AltModifier);
        break;
    }
    QTRY_COMPARE(Shown(d), ShownBy(FreshSession(corrected)));
    QCOMPARE(QStringList({d.Text(FORM.volumeField), d.Text(FORM.weightField), p.Field(PARTS_LIST_WINDOW.allVolume),
                          p.Field(PARTS_LIST_WINDOW.allWeight)}),
             totals);
    QCOMPARE(p.Field(PARTS_LIST_WINDOW.pieceVolume), totals[0]);
    QCOMPARE(p.Field(PARTS_LIST_WINDOW.pieceWeight), totals[1]);
    QCOMPARE(d.form->Work().CurrentSession().Steps(), FreshSession(corrected).Steps());
    if (correction != Correction::Delete)
        QCOMPARE(p.Cell(row, TPartsListModel::NOTE), note);
    // A correction shows no error box: the row shows it.
    QCOMPARE(errors.texts, QStringList());
    QTRY_COMPARE(p.Heard(), heard);
}

// As many corrections as were made are taken back, the last first; then none is left.
void TestPartsListWindow::everyCorrectionIsTakenBack()
{
    TFormDriver d;
    const QByteArray typed = FlangeList("55", "1");
    OpenList(d, typed);
    TPartsListDriver p(d);
    p.Edit(2, TPartsListModel::A, QStringLiteral("50"));
    p.Edit(3, TPartsListModel::QUANTITY, QStringLiteral("6"));
    QTRY_COMPARE(d.Text(FORM.weightField), QStringLiteral("2.3211000000"));
    p.Go(3, TPartsListModel::STEP);
    p.Key(Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(Shown(d), ShownBy(FreshSession(FlangeList("50", "1"))));
    p.Key(Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(Shown(d), ShownBy(FreshSession(typed)));
    p.Key(Qt::Key_Z, Qt::ControlModifier);
    // Typed so: 0.000302830... m³ and 2.37722... kg a piece.
    QTRY_COMPARE(p.Heard(), QStringLiteral("There is no correction to take back. One piece: weight 2.3772 kilograms, "
                                           "volume 0.00030283 cubic metres. All 50 pieces: weight 118.86 kilograms, "
                                           "volume 0.015142 cubic metres."));
    QCOMPARE(Shown(d), ShownBy(FreshSession(typed)));
}

// Moved above the change to copper, the hole would be weighed with iron: the row stays, and
// the window says why.
void TestPartsListWindow::moveThatChangesTheTotalsIsRefused()
{
    TFormDriver d;
    const QByteArray list = HEADER +
                            "material,Iron ( Fe ),7874,,,,,\nobject,,,Parallelepiped,100,50,20,2\n"
                            "material,Copper ( Cu ),8940,,,,,\naperture,,,Cylinder,10,20,,1\n";
    OpenList(d, list);
    TPartsListDriver p(d);
    QCOMPARE(p.Rows(), 4);
    p.Go(3, TPartsListModel::STEP);
    p.Key(Qt::Key_Up, Qt::AltModifier);
    QTRY_VERIFY(p.Heard().startsWith(QString::fromUtf8(MOVE_CHANGES_TOTALS)));
    QCOMPARE(Shown(d), ShownBy(FreshSession(list)));
    QCOMPARE(p.table->currentIndex().row(), 3);
}

// A step of the main window shows in the table at once; Reset empties it and starts again
// with one piece.
void TestPartsListWindow::followsTheStepsOfTheMainWindow()
{
    TFormDriver d;
    TPartsListDriver p(d);
    QCOMPARE(p.Rows(), 0);
    p.SetPieces(7);
    d.form->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), d.form.get());
    d.TypicalRun();
    QTRY_COMPARE(p.Rows(), 3);
    QCOMPARE(p.Cell(0, TPartsListModel::STEP), QStringLiteral("Material 1"));
    QCOMPARE(p.Cell(0, TPartsListModel::SOLID), QStringLiteral("Iron ( Fe ), 7874 kg/m³"));
    QCOMPARE(p.Cell(1, TPartsListModel::A), QStringLiteral("100 mm (width of the front face)"));
    QCOMPARE(p.Cell(2, TPartsListModel::SHARE), QStringLiteral("-0.0000015708 m³"));
    QCOMPARE(p.Cell(2, TPartsListModel::WEIGHT), QStringLiteral("1.5624000000 kg"));
    // 0.000198429203... m³ and 1.5624315738... kg, times seven.
    QCOMPARE(p.Field(PARTS_LIST_WINDOW.allVolume), QStringLiteral("0.0013890000"));
    QCOMPARE(p.Field(PARTS_LIST_WINDOW.allWeight), QStringLiteral("10.9370000000"));
    d.Click(FORM.undoButton);
    QTRY_COMPARE(p.Rows(), 2);
    d.Click(FORM.resetButton);
    QTRY_COMPARE(p.Rows(), 0);
    QCOMPARE(p.window->findChild<QSpinBox*>(Name(PARTS_LIST_WINDOW.pieces))->value(), 1);
}

void TestPartsListWindow::piecesGiveAllPieces_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<QStringList>("totals");  // one piece's volume and weight, then all pieces'
    QTest::addColumn<bool>("cutOutMore");

    const QByteArray flange = FlangeList("50", "6");
    QTest::newRow("one flange") << flange << 1
                                << QStringList{"0.0002956900", "2.3211000000", "0.0002956900", "2.3211000000"} << false;
    QTest::newRow("fifty flanges") << flange << 50
                                   << QStringList{"0.0002956900", "2.3211000000", "0.0147840000", "116.0600000000"}
                                   << false;
    QTest::newRow("a million flanges") << flange << 1'000'000
                                       << QStringList{"0.0002956900", "2.3211000000", "295.6900000000", "2.3211E6"}
                                       << false;
    // A hole of 1 570.795 mm³ cut out of nothing, in iron: three of them.
    QTest::newRow("more cut out than added")
        << HEADER + "material,Iron ( Fe ),7874,,,,,\naperture,,,Cylinder,10,20,,1\n"
        << 3 << QStringList{"-0.0000015708", "-0.0123680000", "-0.0000047124", "-0.0371050000"} << true;
}

void TestPartsListWindow::piecesGiveAllPieces()
{
    QFETCH(QByteArray, list);
    QFETCH(int, pieces);
    QFETCH(QStringList, totals);
    QFETCH(bool, cutOutMore);

    TFormDriver d;
    OpenList(d, list);
    TPartsListDriver p(d);
    p.SetPieces(pieces);
    QTRY_COMPARE(d.form->Work().CurrentSession().View().pieces, pieces);
    QCOMPARE(QStringList({p.Field(PARTS_LIST_WINDOW.pieceVolume), p.Field(PARTS_LIST_WINDOW.pieceWeight),
                          p.Field(PARTS_LIST_WINDOW.allVolume), p.Field(PARTS_LIST_WINDOW.allWeight)}),
             totals);
    // The main window's fields keep one piece's totals.
    QCOMPARE(d.Text(FORM.volumeField), totals[0]);
    QCOMPARE(d.Text(FORM.weightField), totals[1]);
    QCOMPARE(p.window->findChild<QLabel*>(Name(PARTS_LIST_WINDOW.cutOutMore))->isVisible(), cutOutMore);
}

// Saved, opened and run in pondrix-batch, the list gives the same totals of one piece and of
// all pieces.
void TestPartsListWindow::savedPiecesOpenAndRunInTheBatch()
{
    const QString path = folder_.filePath(QStringLiteral("saved.csv"));
    QStringList first;
    {
        TFormDriver d;
        OpenList(d, FlangeList("50", "6"));
        TPartsListDriver p(d);
        p.SetPieces(200);
        QTRY_COMPARE(p.Field(PARTS_LIST_WINDOW.allWeight), QStringLiteral("464.2300000000"));
        first = {p.Field(PARTS_LIST_WINDOW.pieceVolume), p.Field(PARTS_LIST_WINDOW.pieceWeight),
                 p.Field(PARTS_LIST_WINDOW.allVolume), p.Field(PARTS_LIST_WINDOW.allWeight)};
        // Saved from the parts list window itself.
        TChooser chooser(path);
        QTest::keyClick(p.table, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(chooser.asked, 1);
        // Heard where it was saved from.
        QTRY_COMPARE(p.Heard(), QStringLiteral("Saved 6 steps to saved.csv"));
    }
    QVERIFY(
        ReadAll(path).contains("\npieces,,,,,,,50,29569E-8,23211E-4,\n"
                               "pieces,,,,,,,200,29569E-8,23211E-4,\n"));
    {
        TFormDriver d;
        d.form->PartsListActions().OpenFile(path);
        TPartsListDriver p(d);
        QCOMPARE(p.window->findChild<QSpinBox*>(Name(PARTS_LIST_WINDOW.pieces))->value(), 200);
        QCOMPARE(QStringList({p.Field(PARTS_LIST_WINDOW.pieceVolume), p.Field(PARTS_LIST_WINDOW.pieceWeight),
                              p.Field(PARTS_LIST_WINDOW.allVolume), p.Field(PARTS_LIST_WINDOW.allWeight)}),
                 first);
    }
    QProcess batch;
    batch.start(QStringLiteral(PONDRIX_BATCH_PROGRAM),
                {QStringLiteral("--materials"), QStringLiteral("/dev/null"), path});
    QVERIFY(batch.waitForFinished(30000));
    QCOMPARE(batch.exitCode(), 0);
    const QString out = QString::fromUtf8(batch.readAllStandardOutput());
    QVERIFY2(
        out.endsWith(
            QStringLiteral(",per piece,%1,%2,,,\n,200 pieces,%3,%4,,,\n").arg(first[0], first[1], first[2], first[3])),
        qPrintable(out));
}

// A list saved before lists recorded their pieces is one piece.
void TestPartsListWindow::listWithoutPiecesOpensWithOne()
{
    TFormDriver d;
    OpenList(d, TYPICAL_LIST);
    TPartsListDriver p(d);
    QCOMPARE(p.window->findChild<QSpinBox*>(Name(PARTS_LIST_WINDOW.pieces))->value(), 1);
    QCOMPARE(p.Field(PARTS_LIST_WINDOW.allVolume), QStringLiteral("0.0001984300"));
    QCOMPARE(p.Field(PARTS_LIST_WINDOW.allWeight), QStringLiteral("1.5624000000"));
    QCOMPARE(Shown(d), ShownBy(FreshSession(TYPICAL_LIST)));
}

// Read cell after cell, a row is one sentence with its units.
void TestPartsListWindow::rowIsReadAsOneSentence()
{
    TFormDriver d;
    OpenList(d, FlangeList("50", "6"));
    TPartsListDriver p(d);
    QStringList cells;
    for (int column = 0; column <= TPartsListModel::SHARE; ++column) {
        const QString spoken = p.table->model()->index(3, column).data(Qt::AccessibleTextRole).toString();
        if (!spoken.isEmpty())
            cells << spoken;
    }
    QCOMPARE(cells.join(QStringLiteral(", ")),
             QStringLiteral("Aperture 4, Cylinder, diameter 14 millimetres, length 20 millimetres, quantity 6, minus "
                            "18 473 cubic millimetres"));
}

// A model the list recorded is a row of its own, read as one sentence, whose quantity can be
// corrected: two brackets of 100 000 mm³ at 1000 kg/m³ are 0.0002 m³ and 0.2 kg, three 0.3 kg.
void TestPartsListWindow::modelRowIsCorrected()
{
    TErrorRecorder errors;
    TFormDriver d;
    OpenList(d, "step,density,file,side,quantity,model volume\ndensity,1000,,,,\nmodel,,bracket.step,,2,100000\n");
    TPartsListDriver p(d);
    QCOMPARE(p.Rows(), 2);
    QStringList cells;
    for (int column = 0; column <= TPartsListModel::SHARE; ++column) {
        const QString spoken = p.table->model()->index(1, column).data(Qt::AccessibleTextRole).toString();
        if (!spoken.isEmpty())
            cells << spoken;
    }
    QCOMPARE(cells.join(QStringLiteral(", ")),
             QStringLiteral("Model 2, bracket.step, quantity 2, 200 000 cubic millimetres"));
    QCOMPARE(d.Text(FORM.weightField), QStringLiteral("0.2000000000"));
    p.Edit(1, TPartsListModel::QUANTITY, QStringLiteral("3"));
    QTRY_COMPARE(d.Text(FORM.weightField), QStringLiteral("0.3000000000"));
    QCOMPARE(d.Text(FORM.volumeField), QStringLiteral("0.0003000000"));
    QCOMPARE(p.Cell(1, TPartsListModel::QUANTITY), QStringLiteral("3"));
    QCOMPARE(errors.texts, QStringList());
}

// The recovery file holds the corrected list, in place of the list before: the state folder
// keeps one list for the work, not one for each correction.
void TestPartsListWindow::correctionIsKeptForRecovery()
{
    const QByteArray outer = qgetenv("XDG_STATE_HOME");
    QTemporaryDir state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    {
        TFormDriver d;
        OpenList(d, FlangeList("55", "6"));
        TPartsListDriver p(d);
        p.Edit(2, TPartsListModel::A, QStringLiteral("50"));
        QTRY_COMPARE(d.Text(FORM.weightField), QStringLiteral("2.3211000000"));
        std::ostringstream written;
        format::WritePartsList(written, d.form->Work().CurrentSession().Steps(), ".");
        const QDir kept(QDir(state.path()).filePath(QStringLiteral("pondrix")));
        const QStringList lists = kept.entryList({QStringLiteral("*.csv")}, QDir::Files);
        QCOMPARE(lists.size(), 1);
        QCOMPARE(ReadAll(kept.filePath(lists.first())), QByteArray::fromStdString(written.str()));
    }
    qputenv("XDG_STATE_HOME", outer);
}

// A list in inches: a 2 × 1 × 36 in bar at 0.2836 lb/in³, 72 in³ and 20.419 lb, and a hole of
// 1/2 by 36 in, 0.7853975 × 0.5² × 36 = 7.0685775 in³, which leaves 64.931 in³ and 18.415 lb.
void TestPartsListWindow::rowsInInchesSayTheirUnits()
{
    TFormDriver d;
    OpenList(d, HEADER +
                    "units,,,in,,,,\nmaterial,Iron ( Fe ),,,,,,\ndensity,,0.2836,,,,,\n"
                    "object,,,Parallelepiped,2,1,36,\naperture,,,Cylinder,1/2,36,,\n");
    TPartsListDriver p(d);
    QCOMPARE(p.Rows(), 3);
    QCOMPARE(p.Cell(0, TPartsListModel::SOLID), QStringLiteral("0.2836 lb/in³"));
    QCOMPARE(p.Cell(1, TPartsListModel::A), QStringLiteral("2 in (width of the front face)"));
    QCOMPARE(p.Cell(1, TPartsListModel::SHARE), QStringLiteral("72.0000000000 in³"));
    QCOMPARE(p.Cell(1, TPartsListModel::WEIGHT), QStringLiteral("20.4190000000 lb"));
    QStringList cells;
    for (int column = 0; column <= TPartsListModel::SHARE; ++column) {
        const QString spoken = p.table->model()->index(2, column).data(Qt::AccessibleTextRole).toString();
        if (!spoken.isEmpty())
            cells << spoken;
    }
    QCOMPARE(
        cells.join(QStringLiteral(", ")),
        QStringLiteral("Aperture 3, Cylinder, diameter 1/2 inches, length 36 inches, quantity 1, minus 7.0686 cubic "
                       "inches"));
    p.SetPieces(10);
    QTRY_COMPARE(p.Field(PARTS_LIST_WINDOW.allWeight), QStringLiteral("184.1500000000"));
    QTRY_COMPARE(p.Heard(),
                 QStringLiteral("One piece: weight 18.415 pounds, volume 64.931 cubic inches. All 10 pieces: "
                                "weight 184.15 pounds, volume 649.31 cubic inches."));
}

// The flange opened, then the own material of its density chosen: its price comes with it, in
// the locale's currency. 2.10 per kg is the single 2.099999904632568359375, one piece the single
// 2.3211386203765869140625 kg: 4.8743908814... and, for fifty, 243.7195440714...; at 3 per kg,
// 6.9634158611... and 348.1707930564...
void TestPartsListWindow::priceComesFromTheMaterialAndCanBeTypedOver()
{
    const TOwnMaterialsFile own("material;density;price\nStructural steel S235;7850;\"2,10\"\nPEEK;1310;\n");
    TFormDriver d;
    d.form->ReadDecimalSeparator(QLocale(QLocale::German, QLocale::Germany));
    OpenList(d, FlangeList("50", "6"));
    TPartsListDriver p(d);
    // No price yet: no cost is shown, and nothing says 0,00.
    QCOMPARE(p.Field(PARTS_LIST_WINDOW.price), QString());
    QVERIFY(!p.Shows(PARTS_LIST_WINDOW.pieceCost));
    QVERIFY(!p.Shows(PARTS_LIST_WINDOW.allCost));
    d.form->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), d.form.get());
    d.Choose(FORM.materialBox, QStringLiteral("Structural steel S235"));
    QTRY_COMPARE(p.Field(PARTS_LIST_WINDOW.price), QStringLiteral("2,1"));
    QVERIFY(p.Shows(PARTS_LIST_WINDOW.pieceCost));
    QCOMPARE(p.Field(PARTS_LIST_WINDOW.pieceCost), QStringLiteral("4,87") + EURO);
    QCOMPARE(p.Field(PARTS_LIST_WINDOW.allCost), QStringLiteral("243,72") + EURO);
    QCOMPARE(p.window->findChild<QLineEdit*>(Name(PARTS_LIST_WINDOW.price))->accessibleName(),
             QStringLiteral("Price per kilogram, in €"));
    // Typed over, with either separator.
    p.window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), p.window);
    p.TypeInto(PARTS_LIST_WINDOW.price, QStringLiteral("3.00"));
    QCOMPARE(p.Field(PARTS_LIST_WINDOW.price), QStringLiteral("3,00"));
    QCOMPARE(p.Field(PARTS_LIST_WINDOW.pieceCost), QStringLiteral("6,96") + EURO);
    QCOMPARE(p.Field(PARTS_LIST_WINDOW.allCost), QStringLiteral("348,17") + EURO);
    QCOMPARE(p.Outcome(), QStringLiteral("Price 3,00 € per kilogram."));
    // A text that is no price changes nothing, and says why.
    p.TypeInto(PARTS_LIST_WINDOW.price, QStringLiteral("-1"));
    QCOMPARE(p.Field(PARTS_LIST_WINDOW.price), QStringLiteral("3,00"));
    QCOMPARE(p.Outcome(),
             QStringLiteral("'-1' is not a price; a price is a number of zero or more. The price stays 3,00."));
    QCOMPARE(p.Field(PARTS_LIST_WINDOW.allCost), QStringLiteral("348,17") + EURO);
    // Emptied: no price, no cost.
    p.TypeInto(PARTS_LIST_WINDOW.price, QString());
    QVERIFY(!p.Shows(PARTS_LIST_WINDOW.pieceCost));
    QCOMPARE(p.Outcome(), QStringLiteral("No price: no cost is shown."));
    // A material of no price leaves none.
    p.TypeInto(PARTS_LIST_WINDOW.price, QStringLiteral("3"));
    d.form->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), d.form.get());
    d.Choose(FORM.materialBox, QStringLiteral("PEEK"));
    QTRY_COMPARE(p.Field(PARTS_LIST_WINDOW.price), QString());
    QVERIFY(!p.Shows(PARTS_LIST_WINDOW.allCost));
}

// The part names the main window as a document's name does, else the file's name; Reset leaves
// the caption alone. The note is kept as typed, up to its limit.
void TestPartsListWindow::partAndNoteNameTheWork()
{
    TFormDriver d;
    QCOMPARE(d.form->windowTitle(), QStringLiteral("Pondrix 2.0"));
    OpenList(d, FlangeList("50", "6"));
    QCOMPARE(d.form->windowTitle(), QStringLiteral("flange.csv — Pondrix 2.0"));
    TPartsListDriver p(d);
    p.TypeInto(PARTS_LIST_WINDOW.part, QStringLiteral("Flange DN150"));
    QCOMPARE(d.form->windowTitle(), QStringLiteral("Flange DN150 — Pondrix 2.0"));
    QCOMPARE(p.Outcome(), QStringLiteral("Part Flange DN150."));
    QCOMPARE(d.form->Work().CurrentSession().View().part, std::string("Flange DN150"));
    p.TypeInto(PARTS_LIST_WINDOW.note, QString(250, QLatin1Char('n')));
    QCOMPARE(d.form->Work().CurrentSession().View().note, std::string(200, 'n'));
    p.TypeInto(PARTS_LIST_WINDOW.part, QString(70, QLatin1Char('p')));
    QCOMPARE(d.form->Work().CurrentSession().View().part, std::string(60, 'p'));
    p.TypeInto(PARTS_LIST_WINDOW.part, QString());
    QCOMPARE(d.form->windowTitle(), QStringLiteral("flange.csv — Pondrix 2.0"));
    d.form->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), d.form.get());
    d.Click(FORM.resetButton);
    QCOMPARE(d.form->windowTitle(), QStringLiteral("Pondrix 2.0"));
    QCOMPARE(p.Field(PARTS_LIST_WINDOW.note), QString());
    // A part's name from a file shows what would act on a title as U+FFFD.
    OpenList(d, HEADER + "part,\"Flange\nDN150\",,,,,,\n");
    QCOMPARE(d.form->windowTitle(), QStringLiteral("Flange\uFFFDDN150 — Pondrix 2.0"));
}

// Saved with its part, note, pieces and price, the list opens with the same texts, says its
// part and note as it opens, and the batch gives the same costs.
void TestPartsListWindow::savedPriceAndPartOpenAndRunInTheBatch()
{
    const QString path = folder_.filePath(QStringLiteral("priced.csv"));
    QStringList first;
    {
        TFormDriver d;
        d.form->ReadDecimalSeparator(QLocale(QLocale::German, QLocale::Germany));
        OpenList(d, FlangeList("50", "6"));
        TPartsListDriver p(d);
        p.TypeInto(PARTS_LIST_WINDOW.part, QStringLiteral("Flange DN150"));
        p.TypeInto(PARTS_LIST_WINDOW.note, QStringLiteral("Customer 4711, deburred"));
        p.TypeInto(PARTS_LIST_WINDOW.price, QStringLiteral("2,10"));
        QCOMPARE(p.Field(PARTS_LIST_WINDOW.allCost), QStringLiteral("243,72") + EURO);
        first = {p.Field(PARTS_LIST_WINDOW.part), p.Field(PARTS_LIST_WINDOW.note), p.Field(PARTS_LIST_WINDOW.price),
                 p.Field(PARTS_LIST_WINDOW.pieceCost), p.Field(PARTS_LIST_WINDOW.allCost)};
        TChooser chooser(path);
        QTest::keyClick(p.table, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(chooser.asked, 1);
    }
    const QByteArray saved = ReadAll(path);
    QVERIFY2(saved.endsWith("\npart;Flange DN150;;;;;;;29569E-8;23211E-4;\n"
                            "note;\"Customer 4711, deburred\";;;;;;;29569E-8;23211E-4;\n"
                            "price;;\"2,10\";€;;;;;29569E-8;23211E-4;\n"),
             saved.constData());
    {
        TFormDriver d;
        d.form->ReadDecimalSeparator(QLocale(QLocale::German, QLocale::Germany));
        TPartsListDriver p(d);
        d.form->PartsListActions().OpenFile(path, p.window);
        QCOMPARE(QStringList({p.Field(PARTS_LIST_WINDOW.part), p.Field(PARTS_LIST_WINDOW.note),
                              p.Field(PARTS_LIST_WINDOW.price), p.Field(PARTS_LIST_WINDOW.pieceCost),
                              p.Field(PARTS_LIST_WINDOW.allCost)}),
                 first);
        QTRY_COMPARE(p.Heard(),
                     QStringLiteral("Opened priced.csv, part Flange DN150: 8 steps. Note: Customer 4711, deburred"));
        QCOMPARE(d.form->windowTitle(), QStringLiteral("Flange DN150 — Pondrix 2.0"));
    }
    QProcess batch;
    batch.start(QStringLiteral(PONDRIX_BATCH_PROGRAM),
                {QStringLiteral("--materials"), QStringLiteral("/dev/null"), QStringLiteral("--decimal-comma"), path});
    QVERIFY(batch.waitForFinished(30000));
    QCOMPARE(batch.exitCode(), 0);
    const QString out = QString::fromUtf8(batch.readAllStandardOutput());
    QVERIFY2(out.endsWith(QStringLiteral(";per piece;0,0002956900;2,3211000000;;4,87;€\n"
                                         ";50 pieces;0,0147840000;116,0600000000;;243,72;€\n")),
             qPrintable(out));
}

PONDRIX_WINDOW_TEST_MAIN(TestPartsListWindow)

#include "tst_parts_list_window.moc"
