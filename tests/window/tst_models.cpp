// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Models in the window: read from their files and shown in the model dialog, added or cut out
// as its buttons say, refused with one box where they cannot be measured, kept in the lists
// the window saves and keeps, and opened again on a machine without the file.
#include "form_driver.h"
#include "list_files.h"
#include "test_main.h"
#include "window/model/model_dialog.h"
#include "window/model/model_drawing_view.h"
#include "window/work/parts_list_actions.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <functional>

using namespace pondrix;
using namespace pondrix::testing;

namespace {

// The folder comes from a macro set by the build, so the tests find the models whatever directory
// they are started in.
const QString FIXTURES = QStringLiteral(PONDRIX_MODEL_FIXTURES);
QString Fixture(const char* name) { return QDir(FIXTURES).filePath(QLatin1String(name)); }

// What each model dialog that opens is answered with, one after the other, and what it showed.
class TDialogAnswers {
public:
    using Answer = std::function<void(TModelDialog& dialog)>;
    // The timer ticks only while an event loop runs, the model dialog's own included, so the
    // answers have to be set up before the call that opens a dialog: the tests read the outcome
    // straight after that call. One answer serves one dialog. Once they are used up, a further
    // dialog is neither answered nor recorded.
    explicit TDialogAnswers(QList<Answer> answers) : answers_(std::move(answers))
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<TModelDialog*>(QApplication::activeModalWidget());
            // A tick may find no modal dialog, one of another type, or the one already answered
            // and still closing. All three are passed over, so an answer is not spent on the wrong
            // dialog.
            if (!dialog || dialog == last_ || answers_.isEmpty())
                return;
            // Marked as served before the answer runs, so that a tick arriving while the answer
            // lets events through does not serve the same dialog twice. The labels are read first
            // as well, because the answer may close the dialog or have another take its place.
            last_ = dialog;
            shown << Facts(*dialog);
            answers_.takeFirst()(*dialog);
        });
        poll_.start(20);
    }

    // The order is fixed, since the tests pick facts by index: 0 is the file, 1 the solids, 2 the
    // volume and 3 the stock. The dialog must have all four labels, as the pointers are used
    // unchecked.
    static QStringList Facts(const TModelDialog& dialog)
    {
        QStringList facts;
        for (const char* name : {"ModelFile", "ModelSolids", "ModelVolume", "ModelStock"})
            facts << dialog.findChild<QLabel*>(QLatin1String(name))->text();
        return facts;
    }

    QList<QStringList> shown;

private:
    QList<Answer> answers_;
    QTimer poll_;
    QPointer<TModelDialog> last_;  // the next dialog may take the place of one gone
};

// The quantity goes in before the click, because the click ends the dialog with whatever the box
// holds. It is set even when it is 1, so the result doesn't depend on what the dialog starts with.
void Press(TModelDialog& dialog, const char* button, int quantity = 1)
{
    dialog.findChild<QSpinBox*>(QStringLiteral("ModelQuantity"))->setValue(quantity);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
}

// Each time the notice is told, its words.
class TNotices : public QObject {
public:
    // Watches the widget from outside through an event filter. The notice has to outlive the
    // watching, so the tests declare this after the form driver and it is destroyed first.
    explicit TNotices(QWidget* notice) : notice_(notice) { notice_->installEventFilter(this); }
    QStringList told;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter runs before the widget handles its own event, so the accessible name must be
        // set before the notice is shown. A change of words on a notice that is already visible
        // sends no Show event and is not recorded.
        if (watched == notice_ && event->type() == QEvent::Show)
            told << notice_->accessibleName();
        // False lets the event go on to the notice, which is shown as usual.
        return false;
    }

private:
    QWidget* notice_;
};

// Newest means last in name order, not by file time, so it relies on names that sort in the order
// they were made. The folder is listed again at each call, because a later step may be kept in
// another file. The result is empty when there is no file yet.
QString NewestKeptFile()
{
    const QDir folder(QDir(qEnvironmentVariable("XDG_STATE_HOME")).filePath(QStringLiteral("pondrix")));
    const QStringList files = folder.entryList(QDir::Files, QDir::Name | QDir::Reversed);
    return files.isEmpty() ? QString() : folder.filePath(files.first());
}

}  // namespace

// Each test builds a window of its own and none needs another to have run. The error recorder is
// declared before the window, so it is in place while the window is built and outlives it. The
// usual order is to set up the recorders, the file chooser and the dialog answers, then make the
// one call, then compare.
class TestModels : public QObject {
    Q_OBJECT

private slots:
    void addedAsAnObject();
    void cutOutAsAnAperture();
    void stlAsksForItsUnit();
    void inchWindowShowsInches();
    void unmeasurableModelIsOneBox_data();
    void unmeasurableModelIsOneBox();
    void cancelAddsNothing();
    void droppedModelOpensItsDialog();
    void keptListTakesTheModelColumns();
    void savedListReplaysWithoutTheFile();
    void openSaysAChangedFileOnce();
    void openMeasuresAModelWithoutVolume();
};

// Two boxes of 100 000 mm³ of iron: 0.0002 m³, 1.5748 kg, as two plates typed in.
void TestModels::addedAsAnObject()
{
    TErrorRecorder errors;
    TFormDriver d;
    TNotices notices(d.Find("Notice"));
    d.ChooseFromList(FORM.materialBox, QStringLiteral("Iron ( Fe )"));
    // Stands in for the file chooser that AddModel opens. It must exist before that call, and its
    // count shows that the user is asked for a file once.
    TChooser chooser(Fixture("box_100x50x20.step"));
    TDialogAnswers answers({[](TModelDialog& dialog) { Press(dialog, "AddModelObject", 2); }});
    d.form->PartsListActions().AddModel();
    QCOMPARE(chooser.asked, 1);
    QCOMPARE(answers.shown,
             (QList<QStringList>{{QStringLiteral("box_100x50x20.step"), QStringLiteral("1 solid"),
                                  QStringLiteral("100000 mm³"), QStringLiteral("fits in 100 × 50 × 20 mm")}}));
    QCOMPARE(errors.texts, QStringList());
    QCOMPARE(d.Text(FORM.volumeField), QStringLiteral("0.0002000000"));
    QCOMPARE(d.Text(FORM.weightField), QStringLiteral("1.5748000000"));
    // The notice may be shown after the call has returned, hence the retry. With nothing told yet
    // the index is -1, for which value() gives an empty string instead of reading out of range, so
    // the comparison is simply tried again.
    QTRY_COMPARE(notices.told.value(notices.told.size() - 1),
                 QStringLiteral("Added box_100x50x20.step 2 times as an object: weight 1.5748 kilograms, volume 0.0002 "
                                "cubic metres"));
    const PartsStep step = d.form->Work().CurrentSession().Steps().back();
    QCOMPARE(step.kind, StepKind::Model);
    // The step records the volume of a single piece, 100000, with the quantity 2 beside it; the
    // total of 200000 mm³ is not stored. It also keeps the full path, although the dialog shows
    // the bare file name.
    QCOMPARE(step.model,
             (ModelTexts{Fixture("box_100x50x20.step").toStdString(), "100000",
                         "14ff2bf17f65260f48950a2c573e890179297743c507d49e4e6ff993b00aef98", ShapeSide::Objects, 2}));
}

// The plates, then a cylinder of 25 000 pi mm³ (single 78 539.8125) cut out: 0.00012146 m³.
void TestModels::cutOutAsAnAperture()
{
    TErrorRecorder errors;
    TFormDriver d;
    d.ChooseFromList(FORM.materialBox, QStringLiteral("Iron ( Fe )"));
    d.ChooseFromList(OBJECT_PANEL.typeBox, QStringLiteral("Parallelepiped"));
    d.Type(OBJECT_PANEL.rows[0].entry, QStringLiteral("100"));
    d.Type(OBJECT_PANEL.rows[1].entry, QStringLiteral("50"));
    d.Type(OBJECT_PANEL.rows[2].entry, QStringLiteral("20"));
    d.Type(OBJECT_PANEL.quantity, QStringLiteral("2"));
    // The plates have to be in the work before the model is cut out, as they are what its volume
    // is taken from.
    d.Click(OBJECT_PANEL.addButton);
    TChooser chooser(Fixture("cylinder_d10x1000.stp"));
    TDialogAnswers answers({[](TModelDialog& dialog) { Press(dialog, "AddModelAperture"); }});
    d.form->PartsListActions().AddModel();
    QCOMPARE(answers.shown.value(0).value(2), QStringLiteral("78539.81 mm³"));
    // Only volumes are subtracted, not shapes: the cylinder is 1000 mm long and the plates 100 mm.
    // 0.0002 - 0.0000785398 = 0.0001214602 m³, shown to five significant digits as 0.00012146.
    // Times 7874 kg/m³ that is 0.956378 kg, shown as 0.95638.
    QCOMPARE(d.Text(FORM.volumeField), QStringLiteral("0.0001214600"));
    QCOMPARE(d.Text(FORM.weightField), QStringLiteral("0.9563800000"));
    QCOMPARE(errors.texts, QStringList());
}

// An STL file carries no unit: it starts in millimetres; inches read it again, 1 000 in³.
void TestModels::stlAsksForItsUnit()
{
    TErrorRecorder errors;
    TFormDriver d;
    TDialogAnswers answers({[](TModelDialog& dialog) {
                                auto* unit = dialog.findChild<QComboBox*>(QStringLiteral("StlUnit"));
                                QCOMPARE(unit->currentText(), QStringLiteral("Millimetres"));
                                // This answer presses no button. Choosing the other unit brings up
                                // a second dialog with the file read again, and the second answer
                                // serves that one; the same dialog would not be answered twice.
                                unit->setCurrentIndex(1);
                            },
                            [](TModelDialog& dialog) { Press(dialog, "AddModelObject"); }});
    d.form->PartsListActions().OpenAnyFile(Fixture("cube_text.stl"));
    QCOMPARE(answers.shown, (QList<QStringList>{{QStringLiteral("cube_text.stl"), QStringLiteral("1 solid"),
                                                 QStringLiteral("1000 mm³"), QStringLiteral("fits in 10 × 10 × 10 mm")},
                                                {QStringLiteral("cube_text.stl"), QStringLiteral("1 solid"),
                                                 QStringLiteral("16387064 mm³ (1\u00A0000 in³)"),
                                                 QStringLiteral("fits in 254 × 254 × 254 mm")}}));
    QCOMPARE(d.Text(FORM.volumeField), QStringLiteral("0.0163870000"));
    QCOMPARE(errors.texts, QStringList());
}

// In inches the STL unit starts at inches, the volume shows its cubic inches beside the mm³
// and the stock is in inches: the 10-unit cube is 10 in, 16 387 064 mm³, 1 000 in³.
void TestModels::inchWindowShowsInches()
{
    TErrorRecorder errors;
    TFormDriver d;
    // The unit is chosen before the file is opened, because the dialog takes its starting STL unit
    // and its stock unit from the window.
    d.ChooseUnits(Units::Inches);
    TNotices notices(d.Find("Notice"));
    QString unitShown;
    QString heard;
    // The unit box and the spoken description are gone once the dialog closes, and the recorded
    // facts cover the labels only, so the answer copies both out. The two strings are captured by
    // reference and must be declared before the answers.
    TDialogAnswers answers({[&](TModelDialog& dialog) {
        unitShown = dialog.findChild<QComboBox*>(QStringLiteral("StlUnit"))->currentText();
        heard = dialog.accessibleDescription();
        Press(dialog, "AddModelObject");
    }});
    d.form->PartsListActions().OpenAnyFile(Fixture("cube_text.stl"));
    QCOMPARE(unitShown, QStringLiteral("Inches"));
    QCOMPARE(answers.shown, (QList<QStringList>{{QStringLiteral("cube_text.stl"), QStringLiteral("1 solid"),
                                                 QStringLiteral("16387064 mm³ (1\u00A0000 in³)"),
                                                 QStringLiteral("fits in 10 × 10 × 10 in")}}));
    // The description for screen readers spells the units out and writes 1000 without the no-break
    // space that the label has.
    QCOMPARE(heard, QStringLiteral("cube_text.stl: 1 solid, volume 16387064 cubic millimetres, 1000 cubic inches, "
                                   "fits in 10 by 10 by 10 inches"));
    QCOMPARE(d.Text(FORM.volumeField), QStringLiteral("1000.0000000000"));
    QTRY_VERIFY(notices.told.value(notices.told.size() - 1).endsWith(QStringLiteral("volume 1000 cubic inches")));
    d.ChooseUnits(Units::Millimetres);
    // Compared after the switch back to millimetres, so a box raised by changing units with a
    // model in the work would fail the test too.
    QCOMPARE(errors.texts, QStringList());
}

// Each row pairs a file with the whole text of its box, which names the file without its folder.
// The plain literals are stored as QString, the type the column is declared with.
void TestModels::unmeasurableModelIsOneBox_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("box");
    // In a closed mesh each edge is shared by two triangles. Leaving out a single triangle leaves
    // its three edges with one triangle each, which is the count in the message.
    QTest::newRow("mesh with a hole")
        << Fixture("cube_with_hole.stl")
        << "'cube_with_hole.stl' cannot be measured: its mesh has holes: 3 edges belong to one triangle only.";
    QTest::newRow("open shell") << Fixture("open_shell.step")
                                << "'open_shell.step' cannot be measured: a shell of it is not closed.";
    QTest::newRow("no such file") << QStringLiteral("/nonexistent/part.step")
                                  << "'part.step' cannot be measured: it cannot be opened (no such file or directory)";
    QTest::newRow("a folder") << FIXTURES + QStringLiteral("/../fixtures.step")
                              << "'fixtures.step' cannot be measured: it cannot be opened (no such file or directory)";
}

// No dialog answers are set up, because the refusal has to come before any model dialog opens. The
// volume field stays empty instead of showing 0: nothing was calculated.
void TestModels::unmeasurableModelIsOneBox()
{
    QFETCH(QString, file);
    QFETCH(QString, box);
    TErrorRecorder errors;
    TFormDriver d;
    d.form->PartsListActions().OpenAnyFile(file);
    QCOMPARE(errors.texts, QStringList{box});
    QCOMPARE(d.form->Work().CurrentSession().Steps().size(), 0u);
    QCOMPARE(d.Text(FORM.volumeField), QString());
}

void TestModels::cancelAddsNothing()
{
    TErrorRecorder errors;
    TFormDriver d;
    TNotices notices(d.Find("Notice"));
    TDialogAnswers answers({[](TModelDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ModelCancel")), Qt::LeftButton);
    }});
    d.form->PartsListActions().OpenAnyFile(Fixture("two_solids.step"));
    QCOMPARE(answers.shown.value(0).value(1), QStringLiteral("2 solids"));
    QCOMPARE(d.form->Work().CurrentSession().Steps().size(), 0u);
    // Cancelling is reported too, through the notice and not through a box.
    QTRY_COMPARE(notices.told.value(notices.told.size() - 1), QStringLiteral("two_solids.step not added"));
}

// A model file dropped on the window opens its dialog, whatever the drop lands on.
void TestModels::droppedModelOpensItsDialog()
{
    TErrorRecorder errors;
    TFormDriver d;
    TDialogAnswers answers({[](TModelDialog& dialog) { Press(dialog, "AddModelObject"); }});
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(Fixture("cube_binary.stl"))});
    // The drop is aimed at a text entry, a widget that could take dropped text for itself. The
    // last comparison checks that the entry still holds 0 and that no path was put into it.
    QWidget* entry = d.Find(OBJECT_PANEL.rows[0].entry);
    // Sent first, as in a real drag, where a drop follows only an accepted enter. Both events
    // merely point to the mime data, so it has to stay alive until they have been handled.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(entry, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(entry, &drop);
    // The dialog may open only after the drop has been handled, so this waits for the volume; what
    // the dialog showed is compared after that. No material is chosen: a volume needs no density.
    QTRY_COMPARE(d.Text(FORM.volumeField), QStringLiteral("0.0000010000"));
    QCOMPARE(answers.shown.value(0).value(0), QStringLiteral("cube_binary.stl"));
    QCOMPARE(d.Text(OBJECT_PANEL.rows[0].entry), QStringLiteral("0"));
}

// The list kept for recovery gains the model's columns with its first model step, its earlier
// rows written again with them. The cube adds 1 000 mm³: 0.00019943 m³, 1.5703 kg of iron.
void TestModels::keptListTakesTheModelColumns()
{
    TErrorRecorder errors;
    TFormDriver d;
    d.TypicalRun();
    // Checks the starting point: before any model the kept list has its usual columns only.
    QCOMPARE(ReadAll(NewestKeptFile()), TYPICAL_LIST);
    TDialogAnswers answers({[](TModelDialog& dialog) { Press(dialog, "AddModelObject"); }});
    d.form->PartsListActions().OpenAnyFile(Fixture("cube_text.stl"));
    // The expected numbers are whole digits with an exponent: 19843E-8 is 0.00019843 m³, and the
    // cube's 1000 mm³ make it 19943E-8. The fixture path is put in without quotes, so this holds
    // only for a path that needs none in CSV, such as one without a comma.
    QCOMPARE(ReadAll(NewestKeptFile()),
             QByteArray("step,material,density,type,a,b,c,quantity,side,file,model volume,sha256,volume,weight,error\n"
                        "material,Iron ( Fe ),7874,,,,,,,,,,,,\n"
                        "object,,,Parallelepiped,100,50,20,2,,,,,2E-4,15748E-4,\n"
                        "aperture,,,Cylinder,10,20,,1,,,,,19843E-8,15624E-4,\n"
                        "model,,,,,,,1,object,") +
                 Fixture("cube_text.stl").toUtf8() +
                 ",1000,19acd6d7ef6583df699ceea7b059eaefec42c1a2d50204480128e49a40ff2b80,19943E-8,15703E-4,\n");
    QCOMPARE(errors.texts, QStringList());
}

// Saved with its model, the list opens on a machine without the file, with the texts the
// window showed, and pondrix-batch runs it to the same texts.
void TestModels::savedListReplaysWithoutTheFile()
{
    QTemporaryDir folder;
    const QString model = folder.filePath(QStringLiteral("bracket.step"));
    // A copy, because the test deletes the model later and the fixture has to stay for the others.
    QVERIFY(QFile::copy(Fixture("box_with_hole.step"), model));
    const QString list = folder.filePath(QStringLiteral("parts.csv"));
    QStringList shown;
    {
        TErrorRecorder errors;
        TFormDriver d;
        d.ChooseFromList(FORM.materialBox, QStringLiteral("Aluminium ( Al )"));
        TDialogAnswers answers({[](TModelDialog& dialog) { Press(dialog, "AddModelObject", 3); }});
        d.form->PartsListActions().OpenAnyFile(model);
        // Read while the model file still exists; both replays below are held to these texts.
        shown << d.Text(FORM.volumeField) << d.Text(FORM.weightField);
        TChooser chooser(list);
        d.form->PartsListActions().Save();
        QCOMPARE(errors.texts, QStringList());
    }
    // Checked, since a file left behind would let the replays pass without proving anything. The
    // first window is already gone here, so the second has only the list to work from.
    QVERIFY(QFile::remove(model));
    {
        TErrorRecorder errors;
        TFormDriver d;
        d.form->PartsListActions().OpenFile(list);
        // A missing model file raises no box, as the list has its volume; a file that is there but
        // changed is reported, as openSaysAChangedFileOnce shows.
        QCOMPARE(errors.texts, QStringList());
        QCOMPARE((QStringList{d.Text(FORM.volumeField), d.Text(FORM.weightField)}), shown);
    }
    QProcess batch;
    batch.start(QStringLiteral(PONDRIX_BATCH_PROGRAM), {list});
    // Also false when the program could not be started, so a wrong path fails here and not in the
    // output comparisons.
    QVERIFY(batch.waitForFinished(30000));
    QCOMPARE(batch.readAllStandardError(), QByteArray());
    QCOMPARE(batch.exitCode(), 0);
    // Rows are counted with the header as row 1: the material is row 2 and the model row 3, found
    // at index 2 of the output lines.
    QCOMPARE(batch.readAllStandardOutput().split('\n').value(2),
             QByteArray("3,model,") + shown[0].toUtf8() + ',' + shown[1].toUtf8() + ",,,");
    // 3 x 98 429.203125 mm³ of aluminium at 2700 kg/m³.
    QCOMPARE(shown, (QStringList{QStringLiteral("0.0002952900"), QStringLiteral("0.7972800000")}));
}

// A file whose bytes are not those recorded is said once in Open's box, and the recorded
// volume is used.
void TestModels::openSaysAChangedFileOnce()
{
    QTemporaryDir folder;
    QVERIFY(QFile::copy(Fixture("cube_text.stl"), folder.filePath(QStringLiteral("cube.stl"))));
    const QString list = folder.filePath(QStringLiteral("parts.csv"));
    const QByteArray other(64, '0');
    // Both rows name the same file by a path relative to the list's folder, with a volume of 5000
    // that differs from the cube's real 1000. The total therefore tells which was used: 2 × 5000
    // mm³ = 0.00001 m³ from the list, where measuring would give 0.000002.
    Write(list,
          "step,density,file,model volume,sha256\n"
          "density,1000,,,\n"
          "model,,cube.stl,5000," +
              other +
              "\n"
              "model,,cube.stl,5000," +
              other + "\n");
    TErrorRecorder errors;
    TFormDriver d;
    d.form->PartsListActions().OpenFile(list);
    // The count of steps leaves the header out, while the row number includes it, so row 3 is the
    // second step. The fourth row has the same fault and is not reported again.
    QCOMPARE(errors.texts,
             QStringList{QStringLiteral("Opened parts.csv: 3 steps.\nRow 3: 'cube.stl' has changed since the list "
                                        "recorded its volume; the recorded volume is used.")});
    QCOMPARE(d.Text(FORM.volumeField), QStringLiteral("0.0000100000"));
}

// A hand-written list names a model without its volume: Open measures the file.
void TestModels::openMeasuresAModelWithoutVolume()
{
    QTemporaryDir folder;
    QVERIFY(QFile::copy(Fixture("box_100x50x20.step"), folder.filePath(QStringLiteral("box.step"))));
    const QString list = folder.filePath(QStringLiteral("parts.csv"));
    // The list has no quantity, side, volume or checksum column. The model counts as one object,
    // and Open fills in the rest from the file.
    Write(list, "step,density,file\ndensity,1000,\nmodel,,box.step\n");
    TErrorRecorder errors;
    TFormDriver d;
    d.form->PartsListActions().OpenFile(list);
    QCOMPARE(errors.texts, QStringList());
    QCOMPARE(d.Text(FORM.volumeField), QStringLiteral("0.0001000000"));
    // The measured volume is written into the step itself, so later saves carry it and need not
    // measure again.
    QCOMPARE(d.form->Work().CurrentSession().Steps().back().model.volume, std::string("100000"));
    // The work kept for recovery, written as Open measured it and kept with the first new
    // step, has the model's columns, the density's row too; Undo goes back to the totals
    // before the model, 0.
    d.Click(FORM.undoButton);
    // Read only after the click, since opening alone does not yet keep the work. The file stays
    // box.step, relative as the list gave it. 0.0001 m³ at 1000 kg/m³ gives the weight 1E-1, and
    // the undo is a row of its own with both totals at 0.
    QCOMPARE(ReadAll(NewestKeptFile()),
             QByteArray("step,material,density,type,a,b,c,quantity,side,file,model volume,sha256,volume,weight,error\n"
                        "density,,1000,,,,,,,,,,,,\n"
                        "model,,,,,,,1,object,box.step,100000,"
                        "14ff2bf17f65260f48950a2c573e890179297743c507d49e4e6ff993b00aef98,1E-4,1E-1,\n"
                        "undo,,,,,,,,,,,,0,0,\n"));
}

// The class with Q_OBJECT is defined in a .cpp file, so its generated code has to be included
// after it, as is done below.
PONDRIX_WINDOW_TEST_MAIN(TestModels)
#include "tst_models.moc"
