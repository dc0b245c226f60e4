// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/work/work.h"

#include "format/parts_list_file.h"
#include "window/base/message_box.h"

namespace pondrix {

TWork::TWork(QWidget& window)
    : keeper_([](const std::string& message) { ShowError(message); }),
      densityEntry_(session_.View().density),
      ownMaterials_(session_, window)
{}

void TWork::SetDecimalSeparator(std::string decimalSeparator)
{
    session_.SetDecimalSeparator(std::move(decimalSeparator));
}

const SessionView& TWork::Kept(const SessionView& view)
{
    keeper_.Keep(session_.Steps(), session_.DecimalSeparator());
    return view;
}

const SessionView& TWork::ChooseMaterial(std::string_view materialText)
{
    return Kept(session_.ChooseMaterial(materialText));
}

const SessionView& TWork::AddSolid(ShapeSide side, std::string_view densityText, const SolidTexts& solid)
{
    return Kept(session_.AddSolid(side, densityText, solid));
}

const SessionView& TWork::AddModel(std::string_view densityText, const ModelTexts& model,
                                   const model::TModelMeasure& measure)
{
    models_[model.file] = measure;
    const SessionView& view = Kept(session_.AddModel(densityText, model));
    emit ModelAdded(view);
    return view;
}

const SessionView& TWork::Undo() { return Kept(session_.Undo()); }

void TWork::StartIn(Units units)
{
    session_.Reset(units);
    densityEntry_ = session_.View().density;
}

void TWork::SwitchUnits(Units units)
{
    if (units == session_.View().units)
        return;
    const SessionView& view = Kept(session_.SwitchUnits(units));
    densityEntry_ = view.density;
    emit UnitsSwitched(view);
}

void TWork::Reset()
{
    keeper_.EndList();
    session_.Reset();
    fileName_.clear();
    emit Changed(session_.View());
}

QString TWork::Open(Session&& session, std::string_view written, const QString& path)
{
    session_ = std::move(session);
    keeper_.KeepWritten(session_.Steps().size(), session_.DecimalSeparator(), written,
                        format::ColumnsFor(session_.Steps()));
    const TOpenedList opened = keeper_.Opened(path);
    fileName_ = opened.fileName;
    emit Changed(session_.View());
    return opened.shownName;
}

void TWork::Saved(const QString& path)
{
    fileName_ = path;
    keeper_.Saved(path);
}

}  // namespace pondrix
