// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"

#include "app_shell.h"
#include "app_shell_look.h"
#include "cspin_edit.h"
#include "main_window_access.h"
#include "main_window_layout.h"
#include "materials.h"
#include "number_text.h"
#include "pondrix_config.h"
#include "shape_pictures.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionButton>

#include <algorithm>
#include <stdexcept>

namespace pondrix {

namespace {

// Builds the window from the layout table, turns control signals into calls on the calculation
// state and writes the results back into the fields. Controls are created and named first, because
// the later steps find them by name or through pointers kept at that point. Lists get their items
// and starting texts before signals are connected, so filling them runs no handler. From then on a
// changed box text or a clicked button runs its handler through RunGuarded. Setting a box's text
// from code fires the same handler as typing, so the reset code writes the dependent fields after
// the boxes.
const QString CHOOSE_MATERIAL = QStringLiteral("Choose Material");
// Doubles as a marker: ChooseType compares the box's text with it to recognise a panel that is
// back at its start.
const QString CHOOSE_TYPE = QStringLiteral("Choose Type");
const QString ENTRY_START = QStringLiteral("0");
const QString BLANK_PICTURE = QStringLiteral("Zero");

QString ToQString(std::string_view text)
{
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Text(const QLineEdit* entry) { return entry->text().toStdString(); }
std::string Text(const QComboBox* box) { return box->currentText().toStdString(); }

// Bold keeps the window font's size; the result and unit styles also replace the size, in pixels.
QFont FontFor(FontStyle style)
{
    QFont font = WindowFont();
    switch (style) {
    case FontStyle::Regular:
        break;
    case FontStyle::Bold:
        font.setBold(true);
        break;
    case FontStyle::ResultBold:
        font.setBold(true);
        font.setPixelSize(RESULT_FONT_PIXELS);
        break;
    case FontStyle::UnitBold:
        font.setBold(true);
        font.setPixelSize(UNIT_FONT_PIXELS);
        break;
    }
    return font;
}

// Glyph buttons draw their glyph and caption side by side, centred together, with the
// spacing the button names in its GLYPH_SPACING property.
constexpr const char* GLYPH_SPACING = "glyphSpacing";

// Only the label of a push button that has both an icon and the spacing property is laid out here.
// Everything else goes to the wrapped window style, which QProxyStyle owns.
class TGlyphButtonStyle : public QProxyStyle {
public:
    TGlyphButtonStyle() : QProxyStyle(NewWindowStyle()) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        // A style may be asked to draw without a widget; the invalid variant then sends the call
        // to the base drawing below.
        const QVariant spacing = widget ? widget->property(GLYPH_SPACING) : QVariant();
        if (element != CE_PushButtonLabel || !button || button->icon.isNull() || !spacing.isValid()) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const bool enabled = button->state & State_Enabled;
        int textFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
        // Where the style does not underline shortcuts, the ampersand is still taken out of the
        // caption but no line is drawn.
        if (!proxy()->styleHint(SH_UnderlineShortcut, button, widget))
            textFlags |= Qt::TextHideMnemonic;
        // The device pixel ratio gives a pixmap with enough pixels for a dense screen, while the
        // layout below goes on using the logical icon size.
        const QPixmap glyph = button->icon.pixmap(button->iconSize, painter->device()->devicePixelRatio(),
                                                  enabled ? QIcon::Normal : QIcon::Disabled);
        const QSize glyphSize = button->iconSize;
        const int textWidth = button->fontMetrics.boundingRect(button->rect, textFlags, button->text).width();
        QRect area = button->rect;
        // The whole area moves for a pressed or checked button, so glyph and caption, both placed
        // from it, shift together.
        if (button->state & (State_On | State_Sunken))
            area.translate(proxy()->pixelMetric(PM_ButtonShiftHorizontal, option, widget),
                           proxy()->pixelMetric(PM_ButtonShiftVertical, option, widget));
        // Glyph, gap and caption are centred as one block. In an area 75 wide, an 18 pixel glyph,
        // a gap of 4 and a caption of 30 take 52, so the glyph starts (75 - 52) / 2 = 11 pixels
        // in.
        const int left = area.x() + (area.width() - (glyphSize.width() + spacing.toInt() + textWidth)) / 2;
        // QRect::center() rounds down for an even height, which the + 1 makes up for: in 24 rows
        // from 0 the centre is 11, and a glyph 18 high starts at 11 - 9 + 1 = 3, leaving 3 rows
        // above and 3 below.
        const QRect glyphRect(QPoint(left, area.center().y() - glyphSize.height() / 2 + 1), glyphSize);
        const QRect textRect(left + glyphSize.width() + spacing.toInt(), area.y(), textWidth, area.height());
        proxy()->drawItemPixmap(painter, glyphRect, Qt::AlignCenter, glyph);
        proxy()->drawItemText(painter, textRect, textFlags, button->palette, enabled, button->text,
                              QPalette::ButtonText);
    }
};

// Labels size themselves to their text; where the font is wider than the one the layout was
// measured with, a label grows to the right instead of clipping its text.
int FittedWidth(const ControlRow& row, const QWidget* control)
{
    if (row.kind != ControlKind::Label)
        return row.width;
    // Measured with the font the control has now, so its font must be set before this is called. A
    // row 40 wide whose text needs 46 gives 46; a shorter text keeps 40.
    return std::max(row.width, control->fontMetrics().horizontalAdvance(ToQString(row.text)));
}

// Makes the bare widget for a row, owned by its parent. Object name, font, geometry and accessible
// texts are left to CreateControls, which treats every kind alike.
QWidget* NewControl(const ControlRow& row, QWidget* parent)
{
    const QString text = ToQString(row.text);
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
        // Plain text keeps QLabel from guessing that a caption is rich text and reading markup in
        // it.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::Entry:
        return new QLineEdit(text, parent);
    case ControlKind::TypeBox: {
        auto* box = new QComboBox(parent);
        NameByRole(box);
        // Editable, so the box can show a starting text that is not among its items. Without a
        // completer a half-typed name stays as typed, and NoInsert keeps Enter from adding it to
        // the list.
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
        // A row may have no glyph; its icon then stays null and TGlyphButtonStyle leaves the label
        // to the base style.
        if (row.glyph) {
            button->setIcon(GlyphIcon(*row.glyph));
            button->setIconSize(GlyphSize(*row.glyph));
        }
        button->setProperty(GLYPH_SPACING, row.glyphSpacing);
        return button;
    }
    }
    // Reached only if the row's kind matches none of the cases above.
    throw std::logic_error("unknown control kind");
}

}  // namespace

// The widgets that ShowRows shows or hides as one.
std::array<QWidget*, 3> TDimensionRow::Controls() const { return {label, entry, unit}; }

TForm1::TForm1(THelpFile& help, QWidget* parent) : QWidget(parent), help_(help)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral(PONDRIX_CAPTION));
    resize(CLIENT_WIDTH, CLIENT_HEIGHT);

    // Must come first: it sets the panel and field pointers that the following steps dereference.
    CreateControls();
    TieLabels();
    SpeakEmptyAsSuch(Edit7);
    SpeakEmptyAsSuch(Edit10);
    // Must stay ahead of ConnectHandlers. Once connected, setting the starting texts would run the
    // change handlers, which clear the dimension entries and overwrite Edit1.
    FillLists();
    SetTabOrder();
    ReadDecimalSeparator(QLocale::system());
    ConnectHandlers();
    HelpOnF1(*this, *Control<QPushButton>("BitBtn1"));
    // Typing at once replaces "Choose Type", as it does in a box reached by Tab.
    objectPanel_.typeBox->setFocus();
    objectPanel_.typeBox->lineEdit()->selectAll();
    ApplyWindowLook(*this);
}

// Searches all descendants for an object with both this name and this type, so it works only once
// CreateControls has named the control. A wrong name or a wrong type throws instead of returning
// null.
template <typename T>
T* TForm1::Control(std::string_view name) const
{
    T* control = findChild<T*>(ToQString(name));
    if (!control)
        throw std::logic_error("the window has no control " + std::string(name));
    return control;
}

void TForm1::CreateControls()
{
    for (const ControlRow& row : MainWindowLayout()) {
        // The parent is looked up among the controls already made, so a group box's row must stand
        // before the rows of the controls inside it.
        QWidget* parent = row.parent.empty() ? static_cast<QWidget*>(this) : Control<QGroupBox>(row.parent);
        QWidget* control = NewControl(row, parent);
        control->setObjectName(ToQString(row.name));
        // A control inherits its parent's font; setting the same font again only sends it a
        // font change to lay its text out anew.
        if (const QFont font = FontFor(row.font); font != control->font())
            control->setFont(font);
        // Comes after the font is set, since FittedWidth measures the label's text with it.
        control->setGeometry(row.x, row.y, FittedWidth(row, control), row.height);
        control->setAccessibleName(ToQString(row.accessibleName));
        control->setAccessibleDescription(ToQString(row.accessibleDescription));
    }

    // The classic style draws a group box as an etched frame whose top line runs through the
    // title; only the frames take it, the controls inside take the window's style.
    QStyle* frameStyle = QStyleFactory::create(QStringLiteral("Windows"));
    // QWidget::setStyle does not take ownership; as a child of the window the shared style is
    // deleted with it.
    frameStyle->setParent(this);
    for (QGroupBox* group : findChildren<QGroupBox*>())
        group->setStyle(frameStyle);
    auto* glyphStyle = new TGlyphButtonStyle;
    glyphStyle->setParent(this);
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setStyle(glyphStyle);

    // These pointers only spare later lookups; the widgets belong to their parents.
    ComboBox1 = Control<QComboBox>("ComboBox1");
    Edit1 = Control<QLineEdit>("Edit1");
    Edit7 = Control<QLineEdit>("Edit7");
    Edit10 = Control<QLineEdit>("Edit10");
    objectPanel_ = MakePanel(ShapeSide::Objects, OBJECT_PANEL);
    aperturePanel_ = MakePanel(ShapeSide::Apertures, APERTURE_PANEL);
}

// The panel keeps the address of names, so that table must outlive the panel. The rows start out
// null and are filled by the loop.
TTypePanel TForm1::MakePanel(ShapeSide side, const PanelControls& names) const
{
    TTypePanel panel{side, &names, Control<QComboBox>(names.typeBox), Control<QLabel>(names.picture), {},
                     Control<TCSpinEdit>(names.quantity)};
    // Index 0 is a, 1 is b and 2 is c, in the widgets and in the names alike; the add handlers,
    // ShowRows and DescribePanel rely on this.
    for (std::size_t i = 0; i < panel.rows.size(); ++i) {
        const DimensionRow& row = names.rows[i];
        panel.rows[i] = {Control<QLabel>(row.label), Control<QLineEdit>(row.entry), Control<QLabel>(row.unit)};
    }
    return panel;
}

// Each label names the field it stands before; units are heard as part of their field's name.
void TForm1::TieLabels()
{
    for (const LabelBuddy& tie : StripBuddies())
        Control<QLabel>(tie.label)->setBuddy(Control<QWidget>(tie.buddy));
    for (std::string_view unit : UnitLabelsOutsidePanels())
        SpeakWithField(Control<QLabel>(unit));
    for (const TTypePanel* panel : {&objectPanel_, &aperturePanel_}) {
        for (const TDimensionRow& row : panel->rows) {
            row.label->setBuddy(row.entry);
            SpeakWithField(row.unit);
        }
        // The panel does not hold its quantity label, so it is found by the name in the panel's
        // table.
        Control<QLabel>(panel->names->quantityLabel)->setBuddy(panel->quantity);
    }
}

void TForm1::FillLists()
{
    for (const Material& material : MaterialTable())
        ComboBox1->addItem(ToQString(material.listText));
    ComboBox1->addItem(ToQString(OTHER_MATERIAL));
    for (const TTypePanel* panel : {&objectPanel_, &aperturePanel_}) {
        // The side picks the list here and again in ChooseType, so a text is looked up among the
        // shapes of the panel it was chosen in.
        for (std::string_view text : ShapeListTexts(panel->side))
            panel->typeBox->addItem(ToQString(text));
    }
    // The starting texts are not list items.
    for (QComboBox* box : {ComboBox1, objectPanel_.typeBox, aperturePanel_.typeBox}) {
        // The first item added to an empty box becomes the current one. Index -1 deselects it and
        // also empties the edit text, so the starting text has to be set afterwards.
        box->setCurrentIndex(-1);
        box->setEditText(box == ComboBox1 ? CHOOSE_MATERIAL : CHOOSE_TYPE);
    }
}

void TForm1::SetTabOrder()
{
    const auto order = MainWindowTabOrder();
    // Links neighbours in list order: A, B, C gives A to B, then B to C. Starting at 1 means a
    // list of one or none makes no call.
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(Control<QWidget>(order[i - 1]), Control<QWidget>(order[i]));
}

void TForm1::ConnectHandlers()
{
    // The returned lambda holds this and the handler by value, because it runs long after this
    // function has returned.
    const auto guarded = [this](void (TForm1::*handler)()) {
        return [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); };
    };
    // editTextChanged comes with each change of the text, whether typed, picked from the list or
    // set by setEditText, so the handlers also see half-typed names.
    connect(ComboBox1, &QComboBox::editTextChanged, this, guarded(&TForm1::ComboBox1Change));
    connect(objectPanel_.typeBox, &QComboBox::editTextChanged, this, guarded(&TForm1::ComboBox2Change));
    connect(aperturePanel_.typeBox, &QComboBox::editTextChanged, this, guarded(&TForm1::ComboBox3Change));
    const auto onClick = [this, &guarded](std::string_view name, void (TForm1::*handler)()) {
        connect(Control<QPushButton>(name), &QPushButton::clicked, this, guarded(handler));
    };
    onClick(OBJECT_PANEL.addButton, &TForm1::BitBtn5Click);
    onClick(APERTURE_PANEL.addButton, &TForm1::BitBtn7Click);
    onClick("BitBtn2", &TForm1::BitBtn2Click);
    onClick("BitBtn3", &TForm1::BitBtn3Click);
    onClick("BitBtn1", &TForm1::BitBtn1Click);
    onClick("BitBtn4", &TForm1::BitBtn4Click);
}

// Only stores the separator. Numbers already on display keep their old one until a handler writes
// them again.
void TForm1::ReadDecimalSeparator(const QLocale& locale) { decimalSeparator_ = locale.decimalPoint().toStdString(); }

void TForm1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        ReadDecimalSeparator(QLocale::system());
    QWidget::changeEvent(event);
}

void TForm1::ComboBox1Change()
{
    Edit1->setText(QString::fromStdString(ChooseMaterial(state_, Text(ComboBox1), decimalSeparator_)));
    // Follows the setText above, so what is announced is the density now in the field.
    announcer_.AnnounceDensity(*ComboBox1, Edit1->text());
}

void TForm1::ComboBox2Change() { ChooseType(objectPanel_); }

void TForm1::ComboBox3Change() { ChooseType(aperturePanel_); }

void TForm1::ChooseType(const TTypePanel& panel)
{
    // A text that names a solid updates drawing, rows and names. The starting text resets only the
    // names. Any other text, such as a half-typed name, leaves all three as they were: after a
    // solid without c, row c stays hidden until another solid is matched.
    if (const auto kind = FindShape(Text(panel.typeBox), panel.side)) {
        const ShapeInfo& info = InfoOf(*kind);
        ShowPicture(panel.picture, ToQString(info.pictureName));
        ShowRows(panel, info.usesB, info.usesC);
        DescribePanel(panel, &info);
    } else if (panel.typeBox->currentText() == CHOOSE_TYPE) {
        DescribePanel(panel, nullptr);
    }
    for (const TDimensionRow& row : panel.rows)
        row.entry->clear();
    // Like the clearing of the entries, this happens whatever the text was, so even one typed
    // letter sets the quantity back to its minimum.
    panel.quantity->setValue(TCSpinEdit::MIN_VALUE);
}

void TForm1::BitBtn5Click()
{
    const TTypePanel& p = objectPanel_;
    // All three entries are passed, hidden rows included. ChooseType has emptied those, so a
    // dimension the solid does not use arrives as an empty text.
    state_.AddObject(Text(Edit1), p.quantity->value(), Text(p.typeBox), Text(p.rows[0].entry), Text(p.rows[1].entry),
                     Text(p.rows[2].entry));
    ShowTotals();
}

void TForm1::BitBtn7Click()
{
    const TTypePanel& p = aperturePanel_;
    // The quantity stands after the first dimension here, while AddObject takes it second; the two
    // calls are not interchangeable.
    state_.AddAperture(Text(Edit1), Text(p.typeBox), Text(p.rows[0].entry), p.quantity->value(),
                       Text(p.rows[1].entry), Text(p.rows[2].entry));
    ShowTotals();
}

void TForm1::BitBtn2Click()
{
    state_.UndoLast();
    ShowTotals();
    // ShowTotals has just rewritten both fields, so these are the totals after the undo.
    announcer_.AnnounceUndo(Edit7->text(), Edit10->text());
}

void TForm1::BitBtn3Click()
{
    state_.ResetAll();
    // If this changes the text, ComboBox1Change runs at once and writes Edit1, so the starting
    // density has to be set after it.
    ComboBox1->setEditText(CHOOSE_MATERIAL);
    Edit1->setText(ENTRY_START);
    ShowPicture(objectPanel_.picture, BLANK_PICTURE);
    ShowPicture(aperturePanel_.picture, BLANK_PICTURE);
    ResetPanel(objectPanel_);
    ResetPanel(aperturePanel_);
    // The results go back to blank, unlike the entries, which go back to 0.
    Edit7->clear();
    Edit10->clear();
    // The last solid may have hidden b or c, and ChooseType does not bring rows back for the
    // starting text, so all three are shown here.
    ShowRows(objectPanel_, true, true);
    ShowRows(aperturePanel_, true, true);
    announcer_.AnnounceReset();
}

void TForm1::BitBtn1Click() { help_.ShowHelp(); }

void TForm1::BitBtn4Click() { close(); }

void TForm1::ShowTotals()
{
    // Edit10 holds the volume and Edit7 the weight. The announcer takes the weight first, here and
    // in AnnounceUndo.
    Edit10->setText(QString::fromStdString(FormatTotal(state_.Volume(), decimalSeparator_)));
    Edit7->setText(QString::fromStdString(FormatTotal(state_.Weight(), decimalSeparator_)));
    // The totals change away from the focus, so a screen reader is told them.
    announcer_.AnnounceTotals(Edit7->text(), Edit10->text());
}

void TForm1::ShowRows(const TTypePanel& panel, bool b, bool c)
{
    // Lines up with the rows a, b, c; a is shown for every solid. With b true and c false, the
    // label, entry and unit of the third row are hidden.
    const std::array shown{true, b, c};
    for (std::size_t i = 0; i < panel.rows.size(); ++i) {
        for (QWidget* control : panel.rows[i].Controls())
            control->setVisible(shown[i]);
    }
}

void TForm1::ResetPanel(const TTypePanel& panel)
{
    // A changed text runs ChooseType before this call returns, and that clears the entries; the
    // zeros must therefore be written below it.
    panel.typeBox->setEditText(CHOOSE_TYPE);
    // Called directly as well, because setting a text the box already has sends no signal.
    DescribePanel(panel, nullptr);
    for (const TDimensionRow& row : panel.rows)
        row.entry->setText(ENTRY_START);
    panel.quantity->setValue(TCSpinEdit::MIN_VALUE);
}

void TForm1::DescribePanel(const TTypePanel& panel, const ShapeInfo* info)
{
    // Restores the name and description CreateControls gave the control, read again from its
    // layout row.
    const auto starting = [](QWidget* control, std::string_view name) {
        const ControlRow& row = LayoutRow(name);
        control->setAccessibleName(ToQString(row.accessibleName));
        control->setAccessibleDescription(ToQString(row.accessibleDescription));
    };
    if (info)
        panel.picture->setAccessibleName(DrawingName(*info));
    else
        starting(panel.picture, panel.names->picture);
    // Without a solid the tests stop at the null pointer, so usesB and usesC are read only when
    // there is one.
    const std::array used{true, info && info->usesB, info && info->usesC};
    for (std::size_t i = 0; i < panel.rows.size(); ++i) {
        const TDimensionRow& row = panel.rows[i];
        const DimensionRow& names = panel.names->rows[i];
        // For a solid with b but no c, rows 0 and 1 take names made for that solid and row 2 gets
        // its starting names back, so no name from an earlier solid lingers. With no solid, all
        // three go back.
        if (info && used[i]) {
            const int index = static_cast<int>(i);
            row.label->setAccessibleName(DimensionLabelName(*info, index));
            row.entry->setAccessibleName(DimensionEntryName(*info, index));
            row.entry->setAccessibleDescription(DimensionEntryDescription(*info, panel.side));
        } else {
            starting(row.label, names.label);
            starting(row.entry, names.entry);
        }
    }
}

}  // namespace pondrix
