// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and saving long parts lists: the window keeps repainting and can be cancelled, the
// boxes stay short, and whatever the window opens it saves in a form it opens again.
#include "form_driver.h"
#include "list_files.h"
#include "test_main.h"
#include "window/work/parts_list_actions.h"
#include "window/work/progress_wait.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

using namespace pondrix;
using namespace pondrix::testing;

namespace {

QByteArray Repeated(const QByteArray& row, int count)
{
    QByteArray rows;
    rows.reserve(row.size() * count);
    for (int i = 0; i < count; ++i)
        rows += row;
    return rows;
}

// Rows of an object whose dimension a is a long text that is no number: each row fails, and
// is saved as "object,,,Cylinder," + a + ",20,,1,,," and the 94 bytes of its error text
// ("'" + the first 30 x, "…", the last 29 x + "' is not a valid integer value."): a + 122
// bytes with the line end.
// Rows whose a is "x;x;x…" of each length, quoted: each add fails, and once saved the a and the
// error box's text that quotes it hold both separators.
QByteArray FailingObjectsWithSeparators(const QList<int>& lengths)
{
    QByteArray list = "step,type,a,b\n";
    for (const int length : lengths) {
        QByteArray a(length, 'x');
        for (int i = 1; i < length; i += 2)
            a[i] = i % 4 == 1 ? ';' : ',';
        list += "object,Cylinder,\"" + a + "\",20\n";
    }
    return list;
}

QByteArray FailingObjects(const QList<int>& lengths)
{
    QByteArray list = "step,type,a,b\n";
    for (const int length : lengths)
        list += "object,Cylinder," + QByteArray(length, 'x') + ",20\n";
    return list;
}

// Everything a user sees of the window, control by control, and what Save would save.
QStringList Snapshot(const TFormDriver& d)
{
    QStringList seen;
    for (const ControlRow& row : MainWindowLayout()) {
        QWidget* control = d.Find(row.name);
        QString text;
        if (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control) ||
            qobject_cast<TCSpinEdit*>(control))
            text = d.Text(row.name);
        else if (auto* label = qobject_cast<QLabel*>(control))
            text = label->text() + QString::number(label->pixmap().cacheKey());
        seen << Name(row.name) + (control->isHidden() ? "(hidden)=" : "=") + text;
    }
    seen << QStringLiteral("steps=%1").arg(d.form->Work().CurrentSession().Steps().size())
         << QStringLiteral("file=") + d.form->Work().FileName();
    return seen;
}

// Sees the progress dialog as it shows, at once rather than after half a second.
class TProgressWatch {
public:
    explicit TProgressWatch(std::function<void(QProgressDialog&)> shown, std::chrono::milliseconds delay = {})
    {
        SetProgressSeam({delay, [this, shown](QProgressDialog& dialog) {
                             ++shows;
                             shown(dialog);
                         }});
    }
    ~TProgressWatch() { SetProgressSeam({}); }
    TProgressWatch(const TProgressWatch&) = delete;
    TProgressWatch& operator=(const TProgressWatch&) = delete;
    int shows = 0;
};

void Fill(const TFormDriver& d)
{
    d.TypicalRun();
    // Typed, not yet added.
    d.Type(OBJECT_PANEL.rows[0].entry, QStringLiteral("7"));
}

}  // namespace

class TestListOpening : public QObject {
    Q_OBJECT

private slots:
    void cancelLeavesTheWindowAsItWas();
    void windowRepaintsWhileAListOpens();
    void shortListShowsNoProgress();
    void warningListsTheFirstTenRows_data();
    void warningListsTheFirstTenRows();
    void saveInACommaLocaleSeparatesBySemicolons();
    void largestListSavesAndOpensAgain_data();
    void largestListSavesAndOpensAgain();
    void listBeyondTheLimitsIsRefused_data();
    void listBeyondTheLimitsIsRefused();
    void limitsHoldWithEitherSeparator_data();
    void limitsHoldWithEitherSeparator();
    void saveRefusesAListOpenWouldRefuse();
    void cancelledSaveWritesNothing();
    void windowRepaintsWhileAListSaves();
};

// Cancel in the progress dialog: the window shows what it showed, holds the same list and
// names the same file.
void TestListOpening::cancelLeavesTheWindowAsItWas()
{
    QTemporaryDir folder;
    const QString before = folder.filePath(QStringLiteral("before.csv"));
    const QString big = folder.filePath(QStringLiteral("<b>big<i>.csv"));
    Write(big, "step\n" + Repeated("undo\n", 100'000));
    TErrorRecorder errors;
    TFormDriver d;
    Fill(d);
    {
        TChooser chooser(before);
        d.form->PartsListActions().Save();
    }
    const QStringList shownBefore = Snapshot(d);

    QString dialogSeen;
    TProgressWatch watch([&](QProgressDialog& dialog) {
        auto* label = dialog.findChild<QLabel*>();
        dialogSeen = QStringList{dialog.windowModality() == Qt::WindowModal ? "window modal" : "not modal",
                                 label ? label->text() : "no label",
                                 label && label->textFormat() == Qt::PlainText ? "plain" : "markup"}
                         .join(QLatin1Char('|'));
        auto* cancel = dialog.findChild<QPushButton*>();
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    d.form->PartsListActions().OpenFile(big);
    QCOMPARE(watch.shows, 1);
    QCOMPARE(dialogSeen, QStringLiteral("window modal|Opening <b>big<i>.csv…|plain"));
    QCOMPARE(errors.texts, QStringList());
    QCOMPARE(Snapshot(d), shownBefore);
    QCOMPARE(d.form->Work().FileName(), before);
}

// While a long list runs, timers fire and the window paints the frames it asks for.
void TestListOpening::windowRepaintsWhileAListOpens()
{
    QTemporaryDir folder;
    const QString big = folder.filePath(QStringLiteral("big.csv"));
    Write(big, "step,type,a,b\n" + Repeated("object,Cylinder,10,20\n", 200'000));
    TErrorRecorder errors;
    TFormDriver d;

    class TPaints : public QObject {
    public:
        int count = 0;

    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                ++count;
            return false;
        }
    } paints;
    bool opening = false;
    int ticksWhileOpening = 0;
    QTimer frame;
    QObject::connect(&frame, &QTimer::timeout, d.form.get(), [&] {
        ticksWhileOpening += opening ? 1 : 0;
        d.form->update();
    });
    frame.start(10);
    QCoreApplication::processEvents();
    d.form->installEventFilter(&paints);

    opening = true;
    d.form->PartsListActions().OpenFile(big);
    opening = false;
    d.form->removeEventFilter(&paints);
    QVERIFY2(ticksWhileOpening >= 2, qPrintable(QString::number(ticksWhileOpening)));
    QVERIFY2(paints.count >= 2, qPrintable(QString::number(paints.count)));
    QCOMPARE(d.form->Work().CurrentSession().Steps().size(), std::size_t(200'000));
    QCOMPARE(d.Text(OBJECT_PANEL.typeBox), QStringLiteral("Cylinder"));
    QCOMPARE(d.Text(OBJECT_PANEL.rows[0].entry), QStringLiteral("10"));
}

void TestListOpening::shortListShowsNoProgress()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("short.csv"));
    Write(path, "step,material\nmaterial,Water\n");
    TErrorRecorder errors;
    TFormDriver d;
    TProgressWatch watch([](QProgressDialog&) {}, PROGRESS_DELAY);
    d.form->PartsListActions().OpenFile(path);
    QCOMPARE(watch.shows, 0);
    QCOMPARE(d.Text(FORM.densityEntry), QStringLiteral("1000"));
}

void TestListOpening::warningListsTheFirstTenRows_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("box");
    const auto box = [](int steps, int listed, const QString& more) {
        QString text = QStringLiteral(
                           "Opened many.csv: %1.\nRows that name no material or solid of the lists ran as "
                           "typed:")
                           .arg(steps == 1 ? QStringLiteral("1 step") : QStringLiteral("%1 steps").arg(steps));
        for (int row = 2; row < 2 + listed; ++row)
            text +=
                QStringLiteral("\nRow %1: 'Cylindr' is not in the object type box; did you mean 'Cylinder'?").arg(row);
        return text + more;
    };
    QTest::newRow("one") << 1 << box(1, 1, {});
    QTest::newRow("ten") << 10 << box(10, 10, {});
    QTest::newRow("eleven") << 11 << box(11, 10, QStringLiteral("\nand 1 more."));
    QTest::newRow("5000") << 5000 << box(5000, 10, QStringLiteral("\nand 4990 more."));
}

// Rows of a saved list that name no item: one box, however many there are, with the first ten
// rows.
void TestListOpening::warningListsTheFirstTenRows()
{
    QFETCH(int, rows);
    QFETCH(QString, box);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("many.csv"));
    // As the window saves it, with its results: a list written by hand is refused instead.
    Write(path, "step,type,a,b,volume,weight,error\n" + Repeated("object,Cylindr,10,20,,,\n", rows));
    TErrorRecorder errors;
    TFormDriver d;
    d.form->PartsListActions().OpenFile(path);
    QCOMPARE(errors.texts, QStringList{box});
}

// With a decimal comma, numbers keep their commas and the fields are separated by semicolons.
void TestListOpening::saveInACommaLocaleSeparatesBySemicolons()
{
    TErrorRecorder errors;
    TFormDriver d;
    d.form->ReadDecimalSeparator(QLocale(QLocale::German, QLocale::Germany));
    Fill(d);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("komma.csv"));
    TChooser chooser(path);
    d.form->PartsListActions().Save();
    QCOMPARE(errors.texts, QStringList());
    QCOMPARE(ReadAll(path), QByteArray("step;material;density;type;a;b;c;quantity;volume;weight;error\n"
                                       "material;Iron ( Fe );7874;;;;;;;;\n"
                                       "object;;;Parallelepiped;100;50;20;2;2E-4;15748E-4;\n"
                                       "aperture;;;Cylinder;10;20;;1;19843E-8;15624E-4;\n"));
}

void TestListOpening::largestListSavesAndOpensAgain_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<qint64>("savedBytes");
    QTest::addColumn<int>("steps");
    // 62 bytes of header and 250 000 rows "undo,,,,,,,,0,0,\n" of 17.
    QTest::newRow("most steps") << "step\n" + Repeated("undo\n", 250'000) << qint64(62 + 250'000 * 17) << 250'000;
    // 62 + 999 rows of 31 878 + 122 and one of 31 816 + 122: 32 000 000. A failed add leaves the
    // results empty.
    QList<int> lengths(999, 31'878);
    lengths << 31'816;
    QTest::newRow("most bytes") << FailingObjects(lengths) << qint64(32'000'000) << 1000;
    // One row of 1 048 455 + 121 bytes and its line end.
    QTest::newRow("longest row") << FailingObjects({1'048'455}) << qint64(62 + 1'048'576 + 1) << 1;
}

// A list at the edge of every limit opens; saved with its results it opens again, and saved
// again it is the same file.
void TestListOpening::largestListSavesAndOpensAgain()
{
    QFETCH(QByteArray, list);
    QFETCH(qint64, savedBytes);
    QFETCH(int, steps);
    QTemporaryDir folder;
    const QString first = folder.filePath(QStringLiteral("first.csv"));
    const QString saved = folder.filePath(QStringLiteral("saved.csv"));
    const QString again = folder.filePath(QStringLiteral("again.csv"));
    Write(first, list);
    TErrorRecorder errors;
    {
        TFormDriver d;
        d.form->PartsListActions().OpenFile(first);
        QCOMPARE(d.form->Work().CurrentSession().Steps().size(), std::size_t(steps));
        TChooser chooser(saved);
        d.form->PartsListActions().Save();
    }
    QCOMPARE(QFileInfo(saved).size(), savedBytes);
    errors.texts.clear();
    TFormDriver d;
    d.form->PartsListActions().OpenFile(saved);
    for (const QString& text : errors.texts)
        QVERIFY2(text.startsWith(QStringLiteral("Opened saved.csv: %1 step").arg(steps)), qPrintable(text));
    QCOMPARE(d.form->Work().CurrentSession().Steps().size(), std::size_t(steps));
    TChooser chooser(again);
    d.form->PartsListActions().Save();
    QVERIFY(ReadAll(again) == ReadAll(saved));
}

void TestListOpening::limitsHoldWithEitherSeparator_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<qint64>("savedBytes");  // 0: Open refuses the list
    QTest::addColumn<int>("steps");
    // Saved, a row is "object,,,Cylinder," and the quoted a, ",20,,1,,," and the quoted error
    // text "'x;x' is not a valid integer value.": the a and 67 bytes, its line end included,
    // with either separator. 62 + 999 rows of 31 933 + 67 and one of 31 871 + 67: 32 000 000.
    QList<int> lengths(999, 31'933);
    QTest::newRow("most bytes") << FailingObjectsWithSeparators(lengths + QList<int>{31'871}) << qint64(32'000'000)
                                << 1000;
    QTest::newRow("a byte more") << FailingObjectsWithSeparators(lengths + QList<int>{31'872}) << qint64(0) << 0;
    // One row of 1 048 510 + 66 bytes and its line end.
    QTest::newRow("longest row") << FailingObjectsWithSeparators({1'048'510}) << qint64(62 + 1'048'576 + 1) << 1;
    QTest::newRow("a row a byte longer") << FailingObjectsWithSeparators({1'048'511}) << qint64(0) << 0;
}

// Whatever Open accepts, Save writes in a form Open accepts again, whichever locale the window
// saves it in: with "," or ";" between the fields, a field holding either is quoted. What Open
// refuses in one locale it refuses in the other.
void TestListOpening::limitsHoldWithEitherSeparator()
{
    QFETCH(QByteArray, list);
    QFETCH(qint64, savedBytes);
    QFETCH(int, steps);
    QTemporaryDir folder;
    const QString first = folder.filePath(QStringLiteral("first.csv"));
    Write(first, list);
    TErrorRecorder errors;
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        const QString saved = folder.filePath(QStringLiteral("saved-%1.csv").arg(locale.name()));
        errors.texts.clear();
        {
            TFormDriver d;
            d.form->ReadDecimalSeparator(locale);
            d.form->PartsListActions().OpenFile(first);
            if (savedBytes == 0) {
                QCOMPARE(d.form->Work().CurrentSession().Steps().size(), std::size_t(0));
                QCOMPARE(errors.texts.size(), 1);
                QVERIFY2(errors.texts.first().contains(QStringLiteral("saved with its results")),
                         qPrintable(errors.texts.first()));
                continue;
            }
            QCOMPARE(d.form->Work().CurrentSession().Steps().size(), std::size_t(steps));
            TChooser chooser(saved);
            d.form->PartsListActions().Save();
        }
        QCOMPARE(QFileInfo(saved).size(), savedBytes);
        TFormDriver d;
        d.form->PartsListActions().OpenFile(saved);
        QCOMPARE(d.form->Work().CurrentSession().Steps().size(), std::size_t(steps));
    }
}

void TestListOpening::listBeyondTheLimitsIsRefused_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("box");  // %1 stands for the path
    QTest::newRow("a step too many") << "step\n" + Repeated("undo\n", 250'001)
                                     << "The parts list '%1' could not be opened: it has more than 250000 steps.";
    QList<int> lengths(999, 31'878);
    lengths << 31'817;
    QTest::newRow("a byte too many once saved")
        << FailingObjects(lengths)
        << "The parts list '%1' could not be opened: saved with its results it would be larger than 32 MB.";
    QTest::newRow("a row a byte too long once saved")
        << FailingObjects({1'048'456})
        << "%1: row 2: saved with its results the row would be longer than 1048576 bytes.";
}

void TestListOpening::listBeyondTheLimitsIsRefused()
{
    QFETCH(QByteArray, list);
    QFETCH(QString, box);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("over.csv"));
    Write(path, list);
    TErrorRecorder errors;
    TFormDriver d;
    Fill(d);
    const QStringList shownBefore = Snapshot(d);
    d.form->PartsListActions().OpenFile(path);
    QCOMPARE(errors.texts, QStringList{box.arg(path)});
    QCOMPARE(Snapshot(d), shownBefore);
}

// A list opened at the most steps and added to by hand would not open again: it is not saved.
void TestListOpening::saveRefusesAListOpenWouldRefuse()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("most.csv"));
    const QString saved = folder.filePath(QStringLiteral("saved.csv"));
    Write(path, "step\n" + Repeated("undo\n", 250'000));
    TErrorRecorder errors;
    TFormDriver d;
    d.form->PartsListActions().OpenFile(path);
    d.Click(FORM.undoButton);
    TChooser chooser(saved);
    d.form->PartsListActions().Save();
    QCOMPARE(errors.texts, QStringList{QStringLiteral("The parts list could not be saved to '%1': it has more than "
                                                      "250000 steps, and Open would refuse it.")
                                           .arg(saved)});
    QVERIFY(!QFile::exists(saved));
}

// Cancel in the dialog of a long save: no file is written, no box shows, and the list is still
// the one last saved.
void TestListOpening::cancelledSaveWritesNothing()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("most.csv"));
    const QString saved = folder.filePath(QStringLiteral("<b>saved<i>.csv"));
    Write(path, "step\n" + Repeated("undo\n", 250'000));
    TErrorRecorder errors;
    TFormDriver d;
    d.form->PartsListActions().OpenFile(path);
    errors.texts.clear();

    QString dialogSeen;
    TProgressWatch watch([&](QProgressDialog& dialog) {
        auto* label = dialog.findChild<QLabel*>();
        dialogSeen = QStringList{dialog.windowModality() == Qt::WindowModal ? "window modal" : "not modal",
                                 label ? label->text() : "no label",
                                 label && label->textFormat() == Qt::PlainText ? "plain" : "markup"}
                         .join(QLatin1Char('|'));
        auto* cancel = dialog.findChild<QPushButton*>();
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    TChooser chooser(saved);
    d.form->PartsListActions().Save();
    QCOMPARE(watch.shows, 1);
    QCOMPARE(dialogSeen, QStringLiteral("window modal|Saving <b>saved<i>.csv…|plain"));
    QCOMPARE(errors.texts, QStringList());
    QVERIFY(!QFile::exists(saved));
    QCOMPARE(d.form->Work().FileName(), path);
}

// While a long list is saved, timers fire and the window paints the frames it asks for; the
// file is the list as saved.
void TestListOpening::windowRepaintsWhileAListSaves()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("most.csv"));
    const QString saved = folder.filePath(QStringLiteral("saved.csv"));
    Write(path, "step,type,a,b\n" + Repeated("object,Cylinder,10,20\n", 250'000));
    TErrorRecorder errors;
    TFormDriver d;
    d.form->PartsListActions().OpenFile(path);

    class TPaints : public QObject {
    public:
        int count = 0;

    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                ++count;
            return false;
        }
    } paints;
    bool saving = false;
    int ticksWhileSaving = 0;
    QTimer frame;
    QObject::connect(&frame, &QTimer::timeout, d.form.get(), [&] {
        ticksWhileSaving += saving ? 1 : 0;
        d.form->update();
    });
    frame.start(10);
    QCoreApplication::processEvents();
    d.form->installEventFilter(&paints);

    TChooser chooser(saved);
    saving = true;
    d.form->PartsListActions().Save();
    saving = false;
    d.form->removeEventFilter(&paints);
    QVERIFY2(ticksWhileSaving >= 2, qPrintable(QString::number(ticksWhileSaving)));
    QVERIFY2(paints.count >= 2, qPrintable(QString::number(paints.count)));
    QCOMPARE(d.form->Work().FileName(), saved);
    // The header and a row a step, the last with the volume so far as digits and a power of
    // ten, and the weight at density 0.
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = file.readAll().split('\n');
    QCOMPARE(rows.size(), 250'000 + 2);
    QCOMPARE(rows.front(), QByteArray("step,material,density,type,a,b,c,quantity,volume,weight,error"));
    QVERIFY(rows.back().isEmpty());
    const QByteArray last = rows[250'000];
    QVERIFY2(QRegularExpression("^object,,,Cylinder,10,20,,1,[1-9][0-9]*E-[0-9]+,0,$")
                 .match(QString::fromUtf8(last))
                 .hasMatch(),
             last.constData());
}

PONDRIX_WINDOW_TEST_MAIN(TestListOpening)
#include "tst_list_opening.moc"
