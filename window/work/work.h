// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The work the window holds: the session of steps since the window opened or was last reset,
// kept in a recovery file after every step, the file the list was last opened from or saved
// to, and the materials its steps choose from. The window and its actions change the work
// here alone: each step answers with what the window then shows, and Reset and Open, which
// replace the work whole, say so once with the view.
#pragma once

#include "core/corrections.h"
#include "core/session.h"
#include "model/model_entry.h"
#include "window/materials/own_materials.h"
#include "window/recovery/work_keeper.h"

#include <QLocale>
#include <QObject>
#include <QString>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace pondrix {

class TWork : public QObject {
    Q_OBJECT
public:
    // The dialog of own materials and the boxes about the work show over the window.
    explicit TWork(QWidget& window);

    const Session& CurrentSession() const { return session_; }
    // The separator of the numbers shown from the next step on.
    void SetDecimalSeparator(std::string decimalSeparator);
    // The locale's decimal separator, its currency symbol, which a price taken from a material
    // is in, and where it puts the symbol beside an amount.
    void ReadLocale(const QLocale& locale);
    // An amount with its currency symbol where the locale puts it: "4,87 €", "$4.87"; the amount
    // alone without a symbol, and empty for none.
    QString MoneyText(std::string_view amount, std::string_view currency) const;

    // Before the first step: the work starts in these units, as it goes on after Reset.
    void StartIn(Units units);

    // The steps, each kept for recovery once taken.
    const SessionView& ChooseMaterial(std::string_view materialText);
    const SessionView& AddSolid(ShapeSide side, std::string_view densityText, const SolidTexts& solid);
    // A model measured from its file; the measure is kept for the report's drawing of it.
    const SessionView& AddModel(std::string_view densityText, const ModelTexts& model,
                                const model::TModelMeasure& measure);
    const SessionView& Undo();
    // How many identical parts the steps describe, a step of the list like the others.
    const SessionView& SetPieces(int pieces);
    // The price per weight unit, in the locale's currency; the part's name and its note. Each a
    // step of the list, or its error where the text is not one.
    const SessionView& SetPrice(std::string_view priceText);
    const SessionView& SetPart(std::string_view part);
    const SessionView& SetNote(std::string_view note);
    // The units step, which the window is told of with the view; a switch to the units the
    // work is in is none.
    void SwitchUnits(Units units);
    // Back to the texts the window opens with, in a list that no file holds yet.
    void Reset();

    // A correction of the list: made on it, the whole list run again from the start and kept
    // for recovery, and said once, as a change of the whole work. A move that would change
    // the totals is not made, and the reason is given.
    std::optional<std::string> Correct(const ListCorrection& correction);
    // Takes the last correction back, as a change of the whole work; false when there is none.
    bool TakeBackCorrection();
    std::size_t CorrectionCount() const { return corrections_.Count(); }

    // The density entry as it shows now. A density typed since the last step reaches the
    // session only at the next add; Save and Print keep it all the same.
    void SetDensityEntry(std::string text) { densityEntry_ = std::move(text); }
    const std::string& DensityEntry() const { return densityEntry_; }
    // The steps Save keeps after the list: the density step that the next add would keep
    // first, if the entry holds another text, after the units step an empty list in inches
    // opens with.
    std::vector<PartsStep> PendingSteps() const { return session_.PendingSteps(densityEntry_); }

    // Takes a session that ran the list in the file from a fresh start, written as
    // WritePartsList writes it for the recovery file. Returns how the outcome names the file.
    QString Open(Session&& session, std::string_view written, const QString& path);
    // Save wrote the list to the file.
    void Saved(const QString& path);
    // The file the list was last opened from or saved to; empty before that and after Reset.
    const QString& FileName() const { return fileName_; }
    // The main window's title, as document programs name theirs: the part's name, else the
    // file's, before the program's caption; the caption alone where neither is.
    QString Title() const;

    // What was measured of the models the steps name, by their file, since the program started.
    const std::map<std::string, model::TModelMeasure>& Models() const { return models_; }
    // A model measured while a list opened.
    void KeepModel(const std::string& file, const model::TModelMeasure& measure) { models_[file] = measure; }

    // What keeps the window's lists and knows the recent ones.
    TWorkKeeper& Keeper() { return keeper_; }
    // The material box's materials, the user's own read first if they have not been yet.
    const MaterialCatalogue& Materials() { return ownMaterials_.Catalogue(); }
    TOwnMaterials& OwnMaterials() { return ownMaterials_; }

signals:
    // The work was replaced whole: every text the window shows, as it now stands.
    void Changed(const SessionView& view);
    // A step was taken and kept: what the window shows after it.
    void Stepped(const SessionView& view);
    // A model was added away from the window's panels: the results, or the error box's text.
    void ModelAdded(const SessionView& view);
    // The units step was taken: the density entry and the results show converted values.
    void UnitsSwitched(const SessionView& view);
    // The title changed, with the part or the file.
    void TitleChanged(const QString& title);

private:
    // After every step.
    const SessionView& Kept(const SessionView& view);

    // After a correction or its taking back.
    void Corrected();
    // Says the title where it changed.
    void TellTitle();

    Session session_{".", Session::Keeping::PartsList};
    ListCorrections corrections_;
    TWorkKeeper keeper_;
    QString fileName_;
    std::string densityEntry_;
    TOwnMaterials ownMaterials_;
    // Where the locale puts an amount and its symbol: "1 ¤" or "¤1".
    QString moneyPattern_ = QStringLiteral("1 \u00a4");
    QString title_;
    std::map<std::string, model::TModelMeasure> models_;
};

}  // namespace pondrix
