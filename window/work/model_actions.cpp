// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/work/model_actions.h"

#include "core/number_text.h"
#include "model/model_file.h"
#include "model/model_steps.h"
#include "window/access/announcer.h"
#include "window/base/message_box.h"
#include "window/model/model_dialog.h"
#include "window/work/model_reading.h"
#include "window/work/parts_list_actions.h"
#include "window/work/work.h"

#include <QApplication>
#include <QFileInfo>

namespace pondrix {

namespace {

// The STL unit the dialog starts with: the window's length unit.
model::StlUnit StartingStlUnit(Units units)
{
    return units == Units::Inches ? model::StlUnit::Inches : model::StlUnit::Millimetres;
}

}  // namespace

bool IsModelFile(const QString& path) { return model::FormatOfName(path.toStdString()).has_value(); }

TModelActions::TModelActions(TWork& work, QWidget& window, TAnnouncer& announcer, QObject* parent)
    : QObject(parent), work_(work), window_(window), announcer_(announcer)
{}

// Where the window manager gives the activation to no window once the dialog has gone (as on
// the offscreen platform), the window takes it back, as it has it again on a desktop: the
// outcome is told to a screen reader once the window is active.
void TModelActions::TakeActivationBack()
{
    if (!window_.isActiveWindow() && !QApplication::activeWindow()) {
        QApplication::setActiveWindow(&window_);
        window_.activateWindow();
    }
}

void TModelActions::ChooseAndAdd()
{
    const QString path = ChooseFile(&window_, FileChoice::Model, QFileInfo(work_.FileName()).absolutePath());
    if (!path.isEmpty())
        AddFile(path);
}

// Each unit is a reading of its own; the dialog comes back with another unit until the user
// adds the model or cancels.
void TModelActions::AddFile(const QString& path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    const std::string file = info.absoluteFilePath().toStdString();
    const Units units = work_.CurrentSession().View().units;
    model::StlUnit unit = StartingStlUnit(units);
    bool unitChanged = false;
    for (;;) {
        const std::optional<TModelRead> read = Read(name, file, unit);
        if (!read)
            return;
        TModelShown shown;
        shown.fileName = name;
        shown.stl = model::FormatOfName(file) == model::ModelFormat::Stl;
        shown.stlUnit = unit;
        shown.measure = read->measure;
        shown.volumeText = read->volume;
        shown.decimalSeparator = work_.CurrentSession().DecimalSeparator();
        shown.units = units;
        shown.unitJustChanged = unitChanged;
        const TDialogAnswer answer = Ask(shown);
        if (answer.outcome == TModelDialog::StlUnitChanged) {
            unit = answer.unit;
            unitChanged = true;
            continue;
        }
        const auto side = TModelDialog::SideOf(answer.outcome);
        if (!side) {
            announcer_.Announce(QStringLiteral("%1 not added").arg(name));
            return;
        }
        Add(name, {file, read->volume, read->measure.sha256, *side, answer.quantity}, read->measure);
        return;
    }
}

// The model read with progress and Cancel; nothing after a box that says why it was not, or
// after Cancel.
std::optional<TModelActions::TModelRead> TModelActions::Read(const QString& name, const std::string& file,
                                                             model::StlUnit unit)
{
    model::TModelRequest request;
    request.path = file;
    request.stlUnit = unit;
    TModelReadingJob reading(request);
    if (!RunWithProgress(window_, QStringLiteral("Reading %1…").arg(name), reading)) {
        announcer_.Announce(QStringLiteral("Reading %1 cancelled").arg(name));
        return std::nullopt;
    }
    const model::TModelReading& read = reading.Result();
    if (!read.moduleFault.empty()) {
        ShowError(read.moduleFault);
        return std::nullopt;
    }
    const auto volume = FormatModelVolume(read.measure.volume, work_.CurrentSession().DecimalSeparator());
    if (!read.measure.fault.empty() || !volume) {
        ShowError(model::CannotBeMeasured(name.toStdString(), read.measure.fault.empty()
                                                                  ? "its volume cannot be written as a number"
                                                                  : read.measure.fault));
        return std::nullopt;
    }
    return TModelRead{read.measure, *volume};
}

// The dialog is gone before anything is told of its answer.
TModelActions::TDialogAnswer TModelActions::Ask(const TModelShown& shown)
{
    TDialogAnswer answer;
    {
        TModelDialog dialog(&window_, shown);
        answer.outcome = dialog.exec();
        answer.quantity = dialog.Quantity();
        answer.unit = dialog.StlUnit();
    }
    TakeActivationBack();
    return answer;
}

void TModelActions::Add(const QString& name, const ModelTexts& texts, const model::TModelMeasure& measure)
{
    const SessionView& view = work_.AddModel(work_.DensityEntry(), texts, measure);
    if (view.error.empty())
        announcer_.AnnounceModelAdded(name, texts.side == ShapeSide::Apertures, texts.quantity,
                                      QString::fromStdString(view.weight), QString::fromStdString(view.volume));
}

}  // namespace pondrix
