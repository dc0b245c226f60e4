// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The same lists through the batch runner and through the real main window give the same texts.
#include "form_driver.h"
#include "test_main.h"

#include "batch_in_memory.h"
#include "sample_lists.h"

#include "format/csv_writer.h"
#include "format/list_words.h"
#include "format/parts_list_file.h"

#include <sstream>
#include <string>
#include <vector>

using namespace pondrix;
using namespace pondrix::format;
using namespace pondrix::testing;

namespace {

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Sets a type box's text the way a pick from its list does, or in one go for a text that is
// no item, so that the box signals one change at most.
void SetBoxText(const TFormDriver& d, std::string_view box, std::string_view text)
{
    auto* combo = d.Find<QComboBox>(box);
    const QString wanted = ToQString(text);
    if (combo->findText(wanted, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        d.Choose(box, wanted);
    else
        combo->setEditText(wanted);
}

void Add(const TFormDriver& d, const PanelNames& panel, const SolidTexts& solid)
{
    SetBoxText(d, panel.typeBox, solid.type);
    const std::array<std::string_view, 3> dimensions{solid.a, solid.b, solid.c};
    for (std::size_t i = 0; i < dimensions.size(); ++i)
        if (d.Find(panel.rows[i].entry)->isVisible())
            d.Find<QLineEdit>(panel.rows[i].entry)->setText(ToQString(dimensions[i]));
    d.Type(panel.quantity, QString::number(solid.quantity));
    d.Click(panel.addButton);
}

// Drives the window through the step as a user would.
void Perform(const TFormDriver& d, const PartsStep& step)
{
    switch (step.kind) {
    case StepKind::Material:
        SetBoxText(d, FORM.materialBox, step.material);
        return;
    case StepKind::Density:
        d.Type(FORM.densityEntry, ToQString(step.density));
        return;
    case StepKind::Object:
        Add(d, OBJECT_PANEL, step.solid);
        return;
    case StepKind::Aperture:
        Add(d, APERTURE_PANEL, step.solid);
        return;
    case StepKind::Undo:
        d.Click(FORM.undoButton);
        return;
    case StepKind::Reset:
        d.Click(FORM.resetButton);
        return;
    case StepKind::Units:
        d.ChooseUnits(step.units);
        return;
    case StepKind::Model:
        // A model is added through its dialog, which the lists driven here do not need.
        QFAIL("the lists driven here have no model step");
    }
}

// The list run through the window, written as the batch writes its output.
std::string WindowOutput(const TFormDriver& d, const std::string& list, const std::string& decimalSeparator)
{
    TErrorRecorder errors;
    std::istringstream in(list);
    std::ostringstream out;
    TCsvWriter writer(out, FieldSeparatorFor(decimalSeparator));
    writer.Write({"row", "step", "volume", "weight", "error"});
    TPartsListReader reader(in, NameCheck::AsTyped);
    TListedStep listed;
    while (reader.Next(listed)) {
        const qsizetype errorsBefore = errors.texts.size();
        Perform(d, listed.step);
        const std::string error = errors.texts.size() > errorsBefore ? errors.texts.last().toStdString() : "";
        if (errors.texts.size() > errorsBefore + 1)
            return "more than one error box at row " + std::to_string(listed.row);
        writer.Write({std::to_string(listed.row), StepName(listed.step.kind), d.Text(FORM.volumeField).toStdString(),
                      d.Text(FORM.weightField).toStdString(), error});
    }
    return out.str();
}

}  // namespace

class TestBatchWindow : public QObject {
    Q_OBJECT
private slots:
    void sameTextsAsTheWindow_data();
    void sameTextsAsTheWindow();
};

void TestBatchWindow::sameTextsAsTheWindow_data()
{
    QTest::addColumn<QString>("decimalSeparator");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("asTyped");

    for (const TSampleList* list : {&TYPICAL_RUN, &FAILING_STEPS, &DECIMAL_COMMA, &INCH_LIST})
        QTest::newRow(list->name) << QString::fromStdString(list->decimalSeparator)
                                  << QString::fromStdString(list->input) << QString::fromStdString(list->output)
                                  << (list->names == NameCheck::AsTyped);
}

void TestBatchWindow::sameTextsAsTheWindow()
{
    QFETCH(QString, decimalSeparator);
    QFETCH(QString, list);
    QFETCH(QString, expected);
    QFETCH(bool, asTyped);
    const std::string separator = decimalSeparator.toStdString();

    const TInMemoryRun batch =
        RunInMemory(list.toStdString(), {separator, asTyped ? NameCheck::AsTyped : NameCheck::BoxItems});
    QCOMPARE(QString::fromStdString(batch.err), QString());
    QCOMPARE(QString::fromStdString(batch.out), expected);

    TFormDriver d;
    if (separator == ",")
        d.form->ReadDecimalSeparator(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(QString::fromStdString(WindowOutput(d, list.toStdString(), separator)), expected);
}

PONDRIX_WINDOW_TEST_MAIN(TestBatchWindow)

#include "tst_batch_window.moc"
