// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Adding a model: its file chosen (by "Add model…", a drop, or the command line), read and
// measured away from the window with progress and Cancel, shown in the model dialog, and
// added to the work as the dialog says.
#pragma once

#include "core/parts_list.h"
#include "model/model_entry.h"
#include "window/model/model_dialog.h"

#include <QObject>
#include <QString>

#include <optional>
#include <string>

class QWidget;

namespace pondrix {

class TAnnouncer;
class TWork;

class TModelActions : public QObject {
    Q_OBJECT
public:
    TModelActions(TWork& work, QWidget& window, TAnnouncer& announcer, QObject* parent);

    // Asks for a model file, then adds it.
    void ChooseAndAdd();
    // Reads the model in the file and, once the dialog says how, adds it. A file that cannot
    // be measured, or a module that cannot be loaded, gives one box; Cancel changes nothing.
    void AddFile(const QString& path);

private:
    struct TModelRead {
        model::TModelMeasure measure;
        std::string volume;  // in mm³, as the step takes it
    };
    struct TDialogAnswer {
        int outcome = 0;
        int quantity = 0;
        model::StlUnit unit = model::StlUnit::Millimetres;
    };

    std::optional<TModelRead> Read(const QString& name, const std::string& file, model::StlUnit unit);
    TDialogAnswer Ask(const TModelShown& shown);
    void Add(const QString& name, const ModelTexts& texts, const model::TModelMeasure& measure);
    void TakeActivationBack();

    TWork& work_;
    QWidget& window_;
    TAnnouncer& announcer_;
};

// Whether the file's name is a model's (.step, .stp or .stl, in any case).
bool IsModelFile(const QString& path);

}  // namespace pondrix
