// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window without the model module: built in a folder of its own, where no module lies
// beside it and none is installed. A model gives one box, and the window goes on.
#include "form_driver.h"
#include "model/model_loader.h"
#include "test_main.h"
#include "window/work/parts_list_actions.h"

#include <QtTest>

using namespace pondrix;
using namespace pondrix::testing;

class TestModelMissing : public QObject {
    Q_OBJECT

private slots:
    void modelGivesOneBoxAndTheWindowGoesOn();
};

void TestModelMissing::modelGivesOneBoxAndTheWindowGoesOn()
{
    TErrorRecorder errors;
    TFormDriver d;
    d.form->PartsListActions().OpenAnyFile(QStringLiteral(PONDRIX_MODEL_FIXTURES "/box_100x50x20.step"));
    const QString missing = QString::fromStdString(model::ModelModulePaths().back());
    QCOMPARE(errors.texts,
             QStringList{QStringLiteral("Models cannot be read: the model module could not be loaded (%1 is missing).")
                             .arg(missing)});
    QCOMPARE(d.form->Work().CurrentSession().Steps().size(), 0u);
    d.TypicalRun();
    QCOMPARE(d.Text(FORM.volumeField), QStringLiteral("0.0001984300"));
}

PONDRIX_WINDOW_TEST_MAIN(TestModelMissing)
#include "tst_model_missing.moc"
