// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one window: material strip, object and aperture panels, results and buttons.
#pragma once

#include "core/session.h"
#include "core/shapes.h"
#include "window/access/announcer.h"
#include "window/work/work.h"

#include <QWidget>

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QLocale;
class QPushButton;

namespace pondrix {

class TCSpinEdit;
class THelpViewerOwner;
class TPartsListActions;
class TPartsListOpener;
struct PanelNames;

// The widgets of one dimension row: "a =", its entry, "mm".
struct TDimensionWidgets {
    QLabel* label;
    QLineEdit* entry;
    QLabel* unit;
    std::array<QWidget*, 3> Controls() const;
};

// The widgets of one type panel: the type box, its drawing, the three dimension rows, the
// quantity and the add button.
struct TPanelWidgets {
    ShapeSide side;
    const PanelNames* names;
    QComboBox* typeBox;
    QLabel* picture;
    std::array<TDimensionWidgets, 3> rows;  // a, b, c
    TCSpinEdit* quantity;
    QPushButton* addButton;
};

// Each handler collects the texts of its controls, makes one call to the work and writes
// back what the work then shows.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(THelpViewerOwner& help, QWidget* parent = nullptr);
    // Closes the dialog of own materials while the window is whole, so that the window is
    // no longer blocked by it when its parts go.
    ~TForm1() override;

    // Takes the decimal separator of displayed numbers from a locale; the window does this
    // with the system locale when it starts and whenever the locale changes.
    void ReadDecimalSeparator(const QLocale& locale);

    TWork& Work() { return work_; }
    TPartsListActions& PartsListActions() { return *partsListActions_; }
    TPartsListOpener& PartsList() { return *partsList_; }
    // Tells a screen reader, whatever has the focus.
    TAnnouncer& Announcer() { return announcer_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // The handlers; each runs guarded, from its control's signal.
    void OnMaterialChanged();
    void OnObjectTypeChanged();
    void OnApertureTypeChanged();
    void OnAddObject();
    void OnAddAperture();
    void OnUndo();
    void OnReset();
    void OnHelp();
    void OnExit();
    // After the units step, from the context menu: the density entry and the results show the
    // converted values, every unit label and spoken unit the new units, and the choice is
    // kept for the next start.
    void OnUnitsSwitched(const SessionView& view);

    using CreatedControls = std::unordered_map<std::string_view, QWidget*>;
    CreatedControls CreateControls();
    void TakeControls(const CreatedControls& created);
    static TPanelWidgets TakePanel(const CreatedControls& created, ShapeSide side, const PanelNames& names);
    void TieLabels(const CreatedControls& created);
    void FillLists();
    void SetTabOrder(const CreatedControls& created);
    void ConnectHandlers();
    void PressAddOnEnter(const TPanelWidgets& panel);

    void ChooseType(const TPanelWidgets& panel);
    void AddFrom(const TPanelWidgets& panel);
    static SolidTexts PanelTexts(const TPanelWidgets& panel);
    void AnnounceAdd(const SessionView& view, const std::string& typeText);
    void ShowResults(const SessionView& view);
    // Every text the work holds, written back: the material, the density, both panels as
    // their last adds left them, the results.
    void ShowAll(const SessionView& view);
    void ShowPanel(const TPanelWidgets& panel, const SolidTexts& texts) const;
    // The drawing, the rows and their spoken names for the solid the type text names; the
    // blank drawing with every row when it names none.
    void ShowSolid(const TPanelWidgets& panel, const QString& typeText) const;
    static QString SolidShownFor(ShapeSide side, const QString& typeText);
    static void ShowRows(const TPanelWidgets& panel, bool b, bool c);
    // Accessible names of the panel's rows and drawing for the solid, or the starting ones.
    void DescribePanel(const TPanelWidgets& panel, const ShapeInfo* info) const;
    // The unit labels' texts and the spoken units, for the units the session is in.
    void ShowUnits(Units units);

    THelpViewerOwner& help_;
    TWork work_;

    QComboBox* materialBox_ = nullptr;
    QLineEdit* densityEntry_ = nullptr;
    QLineEdit* weightField_ = nullptr;
    QLineEdit* volumeField_ = nullptr;
    QPushButton* undoButton_ = nullptr;
    QPushButton* resetButton_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    TPanelWidgets objectPanel_{};
    TPanelWidgets aperturePanel_{};
    Units shownUnits_ = Units::Millimetres;  // those the layout's texts name
    TAnnouncer announcer_{this};
    TPartsListActions* partsListActions_ = nullptr;
    TPartsListOpener* partsList_ = nullptr;
};

}  // namespace pondrix
