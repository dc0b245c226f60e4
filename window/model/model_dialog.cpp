// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/model/model_dialog.h"

#include "core/calc_state.h"
#include "model/model_texts.h"
#include "window/access/spoken_names.h"
#include "window/model/model_drawing_view.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace pondrix {

namespace {

// Builds the dialog for a measured model and turns the way it closes into a result code. The
// constructor stacks facts, drawing, choices and buttons in one vertical layout, in that order,
// and then places the focus. The buttons and the STL unit box end the dialog through done or
// reject; the caller passes the code to SideOf and reads Quantity and StlUnit from the controls,
// which keep their values after closing. A changed unit also closes the dialog, since the model
// must be measured again.
QString Text(const std::string& text) { return QString::fromStdString(text); }

constexpr double MILLIMETRES_PER_INCH = 25.4;
// 25.4 cubed is 16387.064, so a volume of 32774.128 mm³ is 2 cubic inches.
constexpr double CUBIC_MILLIMETRES_PER_CUBIC_INCH = MILLIMETRES_PER_INCH * MILLIMETRES_PER_INCH * MILLIMETRES_PER_INCH;

QString Solids(std::size_t count)
{
    return count == 1 ? QStringLiteral("1 solid") : QStringLiteral("%1 solids").arg(count);
}

// A label that shows its text as it stands and can be selected, for copying a figure.
QLabel* Fact(const QString& text, const char* name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    // Plain text keeps a file name that contains markup characters from being shown as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

TModelDialog::TModelDialog(QWidget* parent, const TModelShown& shown) : QDialog(parent)
{
    setObjectName(QStringLiteral("ModelDialog"));
    setWindowTitle(QStringLiteral("Add model"));
    // Set before the Add methods, which append to layout(); they cast it back to QVBoxLayout where
    // they need addLayout.
    setLayout(new QVBoxLayout);
    AddFacts(shown);
    AddDrawing(shown);
    AddChoices(shown);
    AddButtons();
    // Runs last, because AddChoices creates both controls. stlUnit_ stays null for a model that is
    // not STL. After a unit change the focus returns to the unit box, so a keyboard user goes on
    // from the same place; otherwise the quantity is selected, ready to be typed over.
    if (stlUnit_ && shown.unitJustChanged) {
        stlUnit_->setFocus();
    } else {
        quantity_->setFocus();
        quantity_->selectAll();
    }
}

void TModelDialog::AddFacts(const TModelShown& shown)
{
    const model::TModelMeasure& measure = shown.measure;
    // The volume the step takes is in mm³; cubic inches are shown beside it where the model's
    // numbers are inches or the window is.
    const bool inches = shown.units == Units::Inches || (shown.stl && shown.stlUnit == model::StlUnit::Inches);
    QString volume = Text(shown.volumeText) + QStringLiteral(" mm³");
    if (inches)
        volume += QStringLiteral(" (%1)").arg(Text(model::CubicInchesText(measure.volume, shown.decimalSeparator)));
    const QString fits = Text(model::FitsInText(measure.size, shown.decimalSeparator, shown.units));
    // Up to ten significant digits with a point and no trailing zeros, whatever separator the
    // visible text uses: 100000.0 becomes "100000".
    const auto spoken = [](double value) { return QString::number(value, 'g', 10); };
    // Sizes are measured in millimetres: a side of 50.8 is spoken as 2 in an inch window and as
    // 50.8 otherwise. This follows the window's units alone, while the cubic inches also appear
    // for an STL file in inches.
    const double perSide = shown.units == Units::Inches ? MILLIMETRES_PER_INCH : 1;
    summary_ = ModelSummaryName(
        shown.fileName, measure.solids, Text(shown.volumeText),
        inches ? spoken(measure.volume / CUBIC_MILLIMETRES_PER_CUBIC_INCH) : QString(),
        {spoken(measure.size[0] / perSide), spoken(measure.size[1] / perSide), spoken(measure.size[2] / perSide)},
        shown.units);
    auto* facts = new QFormLayout;
    facts->addRow(QStringLiteral("File:"), Fact(shown.fileName, "ModelFile", this));
    facts->addRow(QStringLiteral("Solids:"), Fact(Solids(measure.solids), "ModelSolids", this));
    facts->addRow(QStringLiteral("Volume:"), Fact(volume, "ModelVolume", this));
    facts->addRow(QStringLiteral("Stock:"), Fact(fits, "ModelStock", this));
    static_cast<QVBoxLayout*>(layout())->addLayout(facts);
    setAccessibleDescription(summary_);
}

void TModelDialog::AddDrawing(const TModelShown& shown)
{
    drawing_ = new TModelDrawingView(this);
    drawing_->setObjectName(QStringLiteral("ModelDrawing"));
    // The fault is passed along in either case; the view shows it only when the drawing has no
    // lines.
    drawing_->ShowDrawing(shown.measure.drawing, Text(shown.measure.drawingFault));
    layout()->addWidget(drawing_);
}

// The STL unit, where it is asked, and the quantity, each with a label that names it.
void TModelDialog::AddChoices(const TModelShown& shown)
{
    auto* choices = new QFormLayout;
    if (shown.stl) {
        stlUnit_ = new QComboBox(this);
        stlUnit_->setObjectName(QStringLiteral("StlUnit"));
        stlUnit_->addItems({QStringLiteral("Millimetres"), QStringLiteral("Inches")});
        // The index is set before the signal is connected. The other way round, filling the box or
        // choosing Inches would call done while the dialog is still being built.
        stlUnit_->setCurrentIndex(shown.stlUnit == model::StlUnit::Inches ? 1 : 0);
        stlUnit_->setAccessibleName(QStringLiteral("STL unit"));
        // Another unit is another model: it is read again.
        connect(stlUnit_, &QComboBox::currentIndexChanged, this, [this] { done(StlUnitChanged); });
        choices->addRow(QStringLiteral("STL &unit:"), stlUnit_);
    }
    quantity_ = new QSpinBox(this);
    quantity_->setObjectName(QStringLiteral("ModelQuantity"));
    // The range comes before the value, since a spin box clamps a value to the range it has at
    // that moment.
    quantity_->setRange(MIN_QUANTITY, MAX_QUANTITY);
    quantity_->setValue(MIN_QUANTITY);
    quantity_->setAccessibleName(QStringLiteral("Quantity"));
    // The form layout makes the box the buddy of its label, so Alt+Q moves the focus to it.
    choices->addRow(QStringLiteral("&Quantity:"), quantity_);
    static_cast<QVBoxLayout*>(layout())->addLayout(choices);
}

void TModelDialog::AddButtons()
{
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* object = buttons->addButton(QStringLiteral("Add as &object"), QDialogButtonBox::AcceptRole);
    object->setObjectName(QStringLiteral("AddModelObject"));
    // Enter therefore adds the model as an object unless another button has the focus.
    object->setDefault(true);
    QPushButton* aperture = buttons->addButton(QStringLiteral("Cut out as &aperture"), QDialogButtonBox::AcceptRole);
    aperture->setObjectName(QStringLiteral("AddModelAperture"));
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("ModelCancel"));
    // Both buttons have the accept role, so the role cannot tell them apart; each ends the dialog
    // with its own code. These codes, 10 and 11, are neither Accepted nor Rejected, so QDialog
    // emits finished but not accepted.
    connect(object, &QPushButton::clicked, this, [this] { done(AddedAsObject); });
    connect(aperture, &QPushButton::clicked, this, [this] { done(CutOutAsAperture); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout()->addWidget(buttons);
}

// A model named on the command line is read while the window first shows; the dialog stands
// over it all the same.
void TModelDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    raise();
    activateWindow();
}

int TModelDialog::Quantity() const { return quantity_->value(); }

model::StlUnit TModelDialog::StlUnit() const
{
    // Without a unit box the answer is millimetres; index 1 is Inches, in the order AddChoices
    // adds the items.
    return stlUnit_ && stlUnit_->currentIndex() == 1 ? model::StlUnit::Inches : model::StlUnit::Millimetres;
}

// Cancelled and StlUnitChanged give no side, as nothing is to be added then.
std::optional<ShapeSide> TModelDialog::SideOf(int outcome)
{
    if (outcome == AddedAsObject)
        return ShapeSide::Objects;
    if (outcome == CutOutAsAperture)
        return ShapeSide::Apertures;
    return std::nullopt;
}

}  // namespace pondrix
