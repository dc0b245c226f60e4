// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/main_window/main_window.h"

#include "core/materials.h"
#include "core/number_text.h"
#include "core/weighing.h"
#include "pondrix_config.h"
#include "window/access/spoken_names.h"
#include "window/access/window_access.h"
#include "window/base/message_box.h"
#include "window/help/help_viewer_owner.h"
#include "window/main_window/cspin_edit.h"
#include "window/main_window/main_window_layout.h"
#include "window/main_window/main_window_look.h"
#include "window/main_window/material_box.h"
#include "window/parts_list/parts_list_opener.h"
#include "window/pictures/shape_pictures.h"
#include "window/recovery/unended_work.h"
#include "window/units/units_setting.h"
#include "window/work/parts_list_actions.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyleFactory>

#include <algorithm>
#include <stdexcept>

namespace pondrix {

namespace {

const QString BLANK_PICTURE = QStringLiteral("Zero");

std::string Text(const QLineEdit* entry) { return entry->text().toStdString(); }

void SetTextIfOther(QLineEdit* entry, const QString& text)
{
    if (entry->text() != text)
        entry->setText(text);
}
std::string Text(const QComboBox* box) { return box->currentText().toStdString(); }

// Labels size themselves to their text; where the font is wider than the one the layout was
// measured with, or the text longer, a label grows to the right instead of clipping its text.
int FittedWidth(const ControlRow& row, const QWidget* control, Units units = Units::Millimetres)
{
    if (row.kind != ControlKind::Label)
        return row.width;
    return std::max(row.width, control->fontMetrics().horizontalAdvance(QString::fromUtf8(TextIn(row, units))));
}

QWidget* NewControl(const ControlRow& row, QWidget* parent)
{
    const QString text = QString::fromUtf8(row.text);
    switch (row.kind) {
    case ControlKind::GroupBox: {
        // Named only once its accessible kind is set: naming it already asks for its interface.
        auto* group = new QGroupBox(parent);
        ListWithoutUnits(group);
        group->setTitle(text);
        return group;
    }
    case ControlKind::Label: {
        auto* label = new QLabel(text, parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::Entry:
        return new QLineEdit(text, parent);
    case ControlKind::TypeBox: {
        auto* box = new QComboBox(parent);
        NameByRole(box);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr);
        box->setMaxVisibleItems(12);
        return box;
    }
    case ControlKind::SpinBox:
        return new TCSpinEdit(parent);
    case ControlKind::PictureBox: {
        auto* picture = new QLabel(parent);
        picture->setScaledContents(true);
        ShowPicture(picture, BLANK_PICTURE);
        return picture;
    }
    case ControlKind::GlyphButton: {
        auto* button = new QPushButton(text, parent);
        button->setAutoDefault(false);
        if (row.glyph) {
            button->setIcon(GlyphIcon(*row.glyph));
            button->setIconSize(GlyphSize(*row.glyph));
        }
        SetGlyphSpacing(button, row.glyphSpacing);
        return button;
    }
    }
    throw std::logic_error("unknown control kind");
}

// A control the factory made, by the name its layout row gives.
template <typename T>
T* Take(const std::unordered_map<std::string_view, QWidget*>& created, std::string_view name)
{
    const auto found = created.find(name);
    T* control = found == created.end() ? nullptr : qobject_cast<T*>(found->second);
    if (!control)
        throw std::logic_error("the layout has no control " + std::string(name) + " of that kind");
    return control;
}

// Desktop users press Enter on a focused button, as well as Space.
class TEnterPressesButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        static_cast<QPushButton*>(watched)->click();
        return true;
    }
};

}  // namespace

std::array<QWidget*, 3> TDimensionWidgets::Controls() const { return {label, entry, unit}; }

TForm1::TForm1(THelpViewerOwner& help, QWidget* parent) : QWidget(parent), help_(help), work_(*this)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral(PONDRIX_CAPTION));
    resize(CLIENT_WIDTH, CLIENT_HEIGHT);
    setFont(DesignedWindowFont());
    work_.StartIn(ReadUnitsSetting());

    const CreatedControls created = CreateControls();
    TakeControls(created);
    TieLabels(created);
    SpeakEmptyAsSuch(weightField_);
    SpeakEmptyAsSuch(volumeField_);
    FillLists();
    new TMaterialBox(*materialBox_, work_.OwnMaterials());
    ShowAll(work_.CurrentSession().View());
    SetTabOrder(created);
    ReadDecimalSeparator(QLocale::system());
    ConnectHandlers();
    HelpOnF1(*this, *helpButton_);
    partsListActions_ = new TPartsListActions(work_, *this, announcer_);
    partsList_ = new TPartsListOpener(work_, *this);
    partsListActions_->AddMenuAction(partsList_->Action());
    auto* partsListButton = Take<QPushButton>(created, FORM.partsListButton);
    ShowAsLink(*partsListButton);
    connect(partsListButton, &QPushButton::clicked, partsList_, &TPartsListOpener::Open);
    TellOfUnendedWork(*this, work_.Keeper(), [this](const QString& notice) { announcer_.Announce(notice); });
    // Typing at once replaces "Choose Type", as it does in a box reached by Tab.
    objectPanel_.typeBox->setFocus();
    objectPanel_.typeBox->lineEdit()->selectAll();
    ApplyWindowLook(*this);
}

TForm1::CreatedControls TForm1::CreateControls()
{
    CreatedControls created;
    for (const ControlRow& row : MainWindowLayout()) {
        QWidget* parent = row.parent.empty() ? static_cast<QWidget*>(this) : Take<QGroupBox>(created, row.parent);
        QWidget* control = NewControl(row, parent);
        control->setObjectName(QString::fromUtf8(row.name));
        control->setFont(DesignedFont(row.font));
        control->setGeometry(row.x, row.y, FittedWidth(row, control), row.height);
        control->setAccessibleName(QString::fromUtf8(row.accessibleName));
        control->setAccessibleDescription(QString::fromUtf8(row.accessibleDescription));
        created.emplace(row.name, control);
    }

    // The classic style draws a group box as an etched frame whose top line runs through the
    // title; only the frames take it, the controls inside take the window's style.
    QStyle* frameStyle = QStyleFactory::create(QStringLiteral("Windows"));
    frameStyle->setParent(this);
    QStyle* glyphStyle = NewGlyphButtonStyle();
    glyphStyle->setParent(this);
    for (const auto& [name, control] : created) {
        if (auto* group = qobject_cast<QGroupBox*>(control))
            group->setStyle(frameStyle);
        else if (auto* button = qobject_cast<QPushButton*>(control))
            button->setStyle(glyphStyle);
    }
    return created;
}

void TForm1::TakeControls(const CreatedControls& created)
{
    materialBox_ = Take<QComboBox>(created, FORM.materialBox);
    densityEntry_ = Take<QLineEdit>(created, FORM.densityEntry);
    weightField_ = Take<QLineEdit>(created, FORM.weightField);
    volumeField_ = Take<QLineEdit>(created, FORM.volumeField);
    undoButton_ = Take<QPushButton>(created, FORM.undoButton);
    resetButton_ = Take<QPushButton>(created, FORM.resetButton);
    helpButton_ = Take<QPushButton>(created, FORM.helpButton);
    exitButton_ = Take<QPushButton>(created, FORM.exitButton);
    objectPanel_ = TakePanel(created, ShapeSide::Objects, OBJECT_PANEL);
    aperturePanel_ = TakePanel(created, ShapeSide::Apertures, APERTURE_PANEL);
}

TPanelWidgets TForm1::TakePanel(const CreatedControls& created, ShapeSide side, const PanelNames& names)
{
    TPanelWidgets panel{side,
                        &names,
                        Take<QComboBox>(created, names.typeBox),
                        Take<QLabel>(created, names.picture),
                        {},
                        Take<TCSpinEdit>(created, names.quantity),
                        Take<QPushButton>(created, names.addButton)};
    for (std::size_t i = 0; i < panel.rows.size(); ++i) {
        const DimensionRowNames& row = names.rows[i];
        panel.rows[i] = {Take<QLabel>(created, row.label), Take<QLineEdit>(created, row.entry),
                         Take<QLabel>(created, row.unit)};
    }
    return panel;
}

// Each label names the field it stands before; units are heard as part of their field's name.
void TForm1::TieLabels(const CreatedControls& created)
{
    for (const LabelBuddy& tie : StripBuddies())
        Take<QLabel>(created, tie.label)->setBuddy(Take<QWidget>(created, tie.buddy));
    for (std::string_view unit : UnitLabelsOutsidePanels())
        SpeakWithField(Take<QLabel>(created, unit));
    for (const TPanelWidgets* panel : {&objectPanel_, &aperturePanel_}) {
        for (const TDimensionWidgets& row : panel->rows) {
            row.label->setBuddy(row.entry);
            SpeakWithField(row.unit);
        }
        Take<QLabel>(created, panel->names->quantityLabel)->setBuddy(panel->quantity);
    }
}

// Each box takes its items at once: the toolkit then tells its list of one insertion, not of
// one an item.
void TForm1::FillLists()
{
    const auto fill = [](QComboBox* box, const auto& texts) {
        QStringList items;
        for (std::string_view text : texts)
            items << QString::fromUtf8(text);
        box->addItems(items);
    };
    fill(materialBox_, MaterialBoxItems());
    for (const TPanelWidgets* panel : {&objectPanel_, &aperturePanel_})
        fill(panel->typeBox, ShapeListTexts(panel->side));
    // The starting texts, which the session gives, are not list items.
    for (QComboBox* box : {materialBox_, objectPanel_.typeBox, aperturePanel_.typeBox})
        box->setCurrentIndex(-1);
}

void TForm1::SetTabOrder(const CreatedControls& created)
{
    const auto order = MainWindowTabOrder();
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(Take<QWidget>(created, order[i - 1]), Take<QWidget>(created, order[i]));
}

void TForm1::ConnectHandlers()
{
    const auto guarded = [this](void (TForm1::*handler)()) {
        return [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); };
    };
    connect(materialBox_, &QComboBox::editTextChanged, this, guarded(&TForm1::OnMaterialChanged));
    connect(objectPanel_.typeBox, &QComboBox::editTextChanged, this, guarded(&TForm1::OnObjectTypeChanged));
    connect(aperturePanel_.typeBox, &QComboBox::editTextChanged, this, guarded(&TForm1::OnApertureTypeChanged));
    connect(objectPanel_.addButton, &QPushButton::clicked, this, guarded(&TForm1::OnAddObject));
    connect(aperturePanel_.addButton, &QPushButton::clicked, this, guarded(&TForm1::OnAddAperture));
    connect(undoButton_, &QPushButton::clicked, this, guarded(&TForm1::OnUndo));
    connect(resetButton_, &QPushButton::clicked, this, guarded(&TForm1::OnReset));
    connect(helpButton_, &QPushButton::clicked, this, guarded(&TForm1::OnHelp));
    connect(exitButton_, &QPushButton::clicked, this, guarded(&TForm1::OnExit));
    // Work replaced whole, by Reset or Open, is shown whole; Save and Print keep the density
    // entry as it shows.
    connect(&work_, &TWork::Changed, this, &TForm1::ShowAll);
    // The title names the part, or the file, as a document window does.
    connect(&work_, &TWork::TitleChanged, this, &QWidget::setWindowTitle);
    connect(&work_, &TWork::ModelAdded, this, &TForm1::ShowResults);
    connect(&work_, &TWork::UnitsSwitched, this,
            [this](const SessionView& view) { RunGuarded([this, &view] { OnUnitsSwitched(view); }); });
    connect(densityEntry_, &QLineEdit::textChanged, this,
            [this](const QString& text) { work_.SetDensityEntry(text.toStdString()); });
    PressAddOnEnter(objectPanel_);
    PressAddOnEnter(aperturePanel_);
    auto* enterPresses = new TEnterPressesButton(this);
    for (QPushButton* button : findChildren<QPushButton*>())
        button->installEventFilter(enterPresses);
}

// Enter in the last entry the solid uses finishes the panel, as its add button would.
void TForm1::PressAddOnEnter(const TPanelWidgets& panel)
{
    for (const TDimensionWidgets& row : panel.rows) {
        connect(row.entry, &QLineEdit::returnPressed, this, [panel, entry = row.entry] {
            const auto shown = std::find_if(panel.rows.rbegin(), panel.rows.rend(),
                                            [](const TDimensionWidgets& r) { return !r.entry->isHidden(); });
            if (shown != panel.rows.rend() && shown->entry == entry)
                panel.addButton->click();
        });
    }
}

void TForm1::ReadDecimalSeparator(const QLocale& locale) { work_.ReadLocale(locale); }

void TForm1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        ReadDecimalSeparator(QLocale::system());
    QWidget::changeEvent(event);
}

void TForm1::OnMaterialChanged()
{
    const SessionView& view = work_.ChooseMaterial(Text(materialBox_));
    densityEntry_->setText(QString::fromUtf8(view.density));
    announcer_.AnnounceDensity(*materialBox_, densityEntry_->text(),
                               ReweighPending(work_.CurrentSession().State(), view.density));
}

void TForm1::OnObjectTypeChanged() { ChooseType(objectPanel_); }

void TForm1::OnApertureTypeChanged() { ChooseType(aperturePanel_); }

// A new type empties the panel, so that every dimension the solid needs is typed anew.
void TForm1::ChooseType(const TPanelWidgets& panel)
{
    ShowSolid(panel, panel.typeBox->currentText());
    for (const TDimensionWidgets& row : panel.rows)
        row.entry->clear();
    panel.quantity->setValue(MIN_QUANTITY);
}

void TForm1::OnAddObject() { AddFrom(objectPanel_); }

void TForm1::OnAddAperture() { AddFrom(aperturePanel_); }

void TForm1::AddFrom(const TPanelWidgets& panel)
{
    const SolidTexts texts = PanelTexts(panel);
    const SessionView& view = work_.AddSolid(panel.side, Text(densityEntry_), texts);
    ShowResults(view);
    AnnounceAdd(view, texts.type);
}

void TForm1::OnUndo()
{
    ShowResults(work_.Undo());
    announcer_.AnnounceUndo(weightField_->text(), volumeField_->text());
}

void TForm1::OnReset()
{
    work_.Reset();
    announcer_.AnnounceReset();
}

TForm1::~TForm1() { work_.OwnMaterials().CloseDialog(); }

void TForm1::OnUnitsSwitched(const SessionView& view)
{
    densityEntry_->setText(QString::fromUtf8(view.density));
    // A converted density may be longer than the entry: its first digits are what counts.
    densityEntry_->setCursorPosition(0);
    ShowResults(view);
    ShowUnits(view.units);
    announcer_.AnnounceUnits(weightField_->text(), volumeField_->text());
    if (const QString fault = KeepUnitsSetting(view.units); !fault.isEmpty())
        ShowWarning(QStringLiteral("The window is now in %1, but the choice could not be kept for the next start: %2")
                        .arg(QString::fromUtf8(WordsOf(view.units).title).toLower(), fault)
                        .toStdString());
}

void TForm1::ShowUnits(Units units)
{
    if (units == shownUnits_)
        return;
    shownUnits_ = units;
    announcer_.SetUnits(units);
    for (const InchRow& inch : InchRows()) {
        const ControlRow& row = LayoutRow(inch.name);
        auto* control = findChild<QWidget*>(QString::fromUtf8(row.name));
        if (auto* label = qobject_cast<QLabel*>(control)) {
            label->setText(QString::fromUtf8(TextIn(row, units)));
            label->resize(FittedWidth(row, label, units), row.height);
        }
        SetSpokenName(control, QString::fromUtf8(AccessibleNameIn(row, units)));
    }
    // A chosen solid names its dimensions in the new unit.
    for (const TPanelWidgets* panel : {&objectPanel_, &aperturePanel_})
        ShowSolid(*panel, panel->typeBox->currentText());
}

void TForm1::OnHelp() { help_.ShowHelp(); }

void TForm1::OnExit() { close(); }

SolidTexts TForm1::PanelTexts(const TPanelWidgets& panel)
{
    return {Text(panel.typeBox), Text(panel.rows[0].entry), Text(panel.rows[1].entry), Text(panel.rows[2].entry),
            panel.quantity->value()};
}

// The totals change away from the focus, so a screen reader is told them; an add whose type
// names no solid only works the weight out again, and says so.
void TForm1::AnnounceAdd(const SessionView& view, const std::string& typeText)
{
    if (!view.error.empty())
        return;
    if (view.added)
        announcer_.AnnounceTotals(weightField_->text(), volumeField_->text());
    else
        announcer_.AnnounceNothingAdded(QString::fromUtf8(typeText), weightField_->text(), volumeField_->text());
}

// A failed step leaves the result fields as they were and shows its error box.
void TForm1::ShowResults(const SessionView& view)
{
    if (!view.error.empty()) {
        ShowBox(BoxKind::Error, view.error);
        return;
    }
    volumeField_->setText(QString::fromUtf8(view.volume));
    weightField_->setText(QString::fromUtf8(view.weight));
}

// Only what differs is written again: each write sends a screen reader its events, and a
// flood of them makes it drop the notice that follows.
void TForm1::ShowAll(const SessionView& view)
{
    ShowUnits(view.units);
    if (materialBox_->currentText() != QString::fromUtf8(view.material)) {
        // The box's change signal would name the material again; the session already has it.
        const QSignalBlocker quiet(materialBox_);
        materialBox_->setEditText(QString::fromUtf8(view.material));
    }
    SetTextIfOther(densityEntry_, QString::fromUtf8(view.density));
    ShowPanel(objectPanel_, view.object);
    ShowPanel(aperturePanel_, view.aperture);
    SetTextIfOther(weightField_, QString::fromUtf8(view.weight));
    SetTextIfOther(volumeField_, QString::fromUtf8(view.volume));
}

void TForm1::ShowPanel(const TPanelWidgets& panel, const SolidTexts& texts) const
{
    // A box that shows the type already shows its solid: each change of its text did, and a
    // change of units shows it anew. A text that shows what the box's text shows already (the
    // starting panel for "Choose Type" in an empty box) leaves the drawing, rows and names as
    // they are.
    const QString shown = panel.typeBox->currentText();
    const QString type = QString::fromUtf8(texts.type);
    if (shown != type) {
        {
            // A type text set from here keeps the entries below it.
            const QSignalBlocker quiet(panel.typeBox);
            panel.typeBox->setEditText(type);
        }
        if (SolidShownFor(panel.side, shown) != SolidShownFor(panel.side, type))
            ShowSolid(panel, type);
    }
    const std::array entries{&texts.a, &texts.b, &texts.c};
    for (std::size_t i = 0; i < panel.rows.size(); ++i)
        SetTextIfOther(panel.rows[i].entry, QString::fromUtf8(*entries[i]));
    panel.quantity->setValue(texts.quantity);
}

// The list text of the solid the type text names; for a text that names none, the text itself,
// which the drawing's name quotes, or nothing for the box's empty or starting text.
QString TForm1::SolidShownFor(ShapeSide side, const QString& typeText)
{
    if (const auto kind = FindShape(typeText.toStdString(), side))
        return QString::fromUtf8(InfoOf(*kind).listText);
    return typeText == QString::fromUtf8(Session::TYPE_START) ? QString() : typeText;
}

void TForm1::ShowSolid(const TPanelWidgets& panel, const QString& typeText) const
{
    const auto kind = FindShape(typeText.toStdString(), panel.side);
    const ShapeInfo* info = kind ? &InfoOf(*kind) : nullptr;
    ShowPicture(panel.picture, info ? QString::fromUtf8(info->pictureName) : BLANK_PICTURE);
    ShowRows(panel, !info || info->usesB, !info || info->usesC);
    DescribePanel(panel, info);
    if (!info && !typeText.isEmpty() && typeText != QString::fromUtf8(Session::TYPE_START))
        panel.picture->setAccessibleName(UnknownSolidName(typeText));
}

void TForm1::ShowRows(const TPanelWidgets& panel, bool b, bool c)
{
    const std::array shown{true, b, c};
    for (std::size_t i = 0; i < panel.rows.size(); ++i) {
        for (QWidget* control : panel.rows[i].Controls())
            control->setVisible(shown[i]);
    }
}

void TForm1::DescribePanel(const TPanelWidgets& panel, const ShapeInfo* info) const
{
    const auto starting = [this](QWidget* control, std::string_view name) {
        const ControlRow& row = LayoutRow(name);
        control->setAccessibleName(QString::fromUtf8(AccessibleNameIn(row, shownUnits_)));
        control->setAccessibleDescription(QString::fromUtf8(row.accessibleDescription));
    };
    if (info)
        panel.picture->setAccessibleName(DrawingName(*info));
    else
        starting(panel.picture, panel.names->picture);
    const std::array used{true, info && info->usesB, info && info->usesC};
    for (std::size_t i = 0; i < panel.rows.size(); ++i) {
        const TDimensionWidgets& row = panel.rows[i];
        const DimensionRowNames& names = panel.names->rows[i];
        if (info && used[i]) {
            const int index = static_cast<int>(i);
            row.label->setAccessibleName(DimensionLabelName(*info, index, shownUnits_));
            row.entry->setAccessibleName(DimensionEntryName(*info, index, shownUnits_));
            row.entry->setAccessibleDescription(DimensionEntryDescription(*info, panel.side));
        } else {
            starting(row.label, names.label);
            starting(row.entry, names.entry);
        }
    }
}

}  // namespace pondrix
