// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The model dialog: what was measured of a model file, its drawing, and how it is added: how
// many, and as an object or cut out as an aperture. For an STL file, which carries no unit, it
// asks whether its numbers are millimetres or inches.
#pragma once

#include "core/shapes.h"
#include "core/units.h"
#include "model/model_entry.h"

#include <QDialog>

#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QSpinBox;

namespace pondrix {

class TModelDrawingView;

// What the dialog shows.
struct TModelShown {
    QString fileName;  // the file's name, without its folder
    bool stl = false;  // whether it asks for the STL unit
    model::StlUnit stlUnit = model::StlUnit::Millimetres;
    model::TModelMeasure measure;
    std::string volumeText;  // the volume in mm³ as the step takes it
    std::string decimalSeparator = ".";
    Units units = Units::Millimetres;  // the window's: in inches the volume and stock are in inches too
    bool unitJustChanged = false;      // the focus goes back to the unit box
};

class TModelDialog : public QDialog {
    Q_OBJECT
public:
    // What closed the dialog, as its result code.
    enum Outcome { Cancelled = QDialog::Rejected, AddedAsObject = 10, CutOutAsAperture, StlUnitChanged };

    TModelDialog(QWidget* parent, const TModelShown& shown);

    // After the dialog closed.
    int Quantity() const;
    model::StlUnit StlUnit() const;
    static std::optional<ShapeSide> SideOf(int outcome);

    // What a screen reader hears as the dialog opens: "bracket.step: 1 solid, volume 100000
    // cubic millimetres, fits in 100 by 50 by 20 millimetres".
    QString Summary() const { return summary_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AddFacts(const TModelShown& shown);
    void AddDrawing(const TModelShown& shown);
    void AddChoices(const TModelShown& shown);
    void AddButtons();

    QString summary_;
    TModelDrawingView* drawing_ = nullptr;
    QComboBox* stlUnit_ = nullptr;
    QSpinBox* quantity_ = nullptr;
};

}  // namespace pondrix
