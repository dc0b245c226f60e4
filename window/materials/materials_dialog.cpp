// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/materials/materials_dialog.h"

#include "core/common_materials.h"
#include "core/number_text.h"
#include "format/materials_file.h"
#include "window/access/spoken_names.h"
#include "window/base/message_box.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <vector>

namespace pondrix {

namespace {

// A cell holding only spaces counts as empty, both in what is spoken for it and in the test for
// rows that OK passes over.
bool Blank(const QString& text) { return text.trimmed().isEmpty(); }

// The table returns a null item for a cell that was never given one; such a cell reads as an empty
// string.
QString CellText(const QTableWidget& table, int row, int column)
{
    const QTableWidgetItem* item = table.item(row, column);
    return item ? item->text() : QString();
}

}  // namespace

// The order of the steps also matters to the code: StartOnFirstRow reaches UpdateButtons, which
// uses the row buttons without testing them, so CreateButtons must come before it, and LayOut
// needs both the table and the buttons. The saver is only stored here; accept calls it.
TMaterialsDialog::TMaterialsDialog(QWidget* parent, const OwnMaterials& materials, std::string decimalSeparator,
                                   const QString& fileName, MaterialsSaver save)
    : QDialog(parent), decimalSeparator_(std::move(decimalSeparator)), fileName_(fileName), save_(std::move(save))
{
    setObjectName(QString::fromUtf8(MATERIALS_DIALOG.dialog));
    setWindowTitle(QStringLiteral("Own materials"));
    // Made in the order Tab goes through them.
    QLabel* intro = NewIntro();
    CreateTable(materials);
    CreateButtons();
    QLabel* where = NewFileLabel(fileName);
    QDialogButtonBox* answers = NewAnswers();
    LayOut(intro, where, answers);
    StartOnFirstRow();
}

QLabel* TMaterialsDialog::NewIntro()
{
    auto* intro = new QLabel(QStringLiteral("Your own materials come after the twenty built-in ones in the material "
                                            "box. Densities are in kilograms per cubic metre. A price per kilogram "
                                            "may be left empty; the parts list starts from it."),
                             this);
    intro->setWordWrap(true);
    intro->setTextFormat(Qt::PlainText);
    return intro;
}

void TMaterialsDialog::CreateTable(const OwnMaterials& materials)
{
    table_ = new QTableWidget(0, 3, this);
    table_->setObjectName(QString::fromUtf8(MATERIALS_DIALOG.table));
    table_->setAccessibleName(QStringLiteral("Own materials"));
    table_->setAccessibleDescription(
        QStringLiteral("A material a row, with its density and its price, which may be empty. Arrow keys move "
                       "between cells, F2 or typing edits one."));
    // Setting the labels creates the header items. Until then horizontalHeaderItem returns null,
    // so the spoken names below can only be set after this.
    table_->setHorizontalHeaderLabels(
        {QStringLiteral("Material"), QStringLiteral("Density (kg/m³)"), QStringLiteral("Price per kg")});
    // The column names a cell's editor; the unit is said in words.
    table_->horizontalHeaderItem(DENSITY_COLUMN)
        ->setData(Qt::AccessibleTextRole, QStringLiteral("Density in kilograms per cubic metre"));
    table_->horizontalHeaderItem(PRICE_COLUMN)->setData(Qt::AccessibleTextRole, QStringLiteral("Price per kilogram"));
    table_->horizontalHeader()->setSectionResizeMode(NAME_COLUMN, QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(DENSITY_COLUMN, QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(PRICE_COLUMN, QHeaderView::ResizeToContents);
    // The row buttons work on the row of the current cell, not on a selection of several rows.
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // A single click only makes a cell current, so that a row can be picked for moving or removing
    // without opening an editor.
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    // Tab leaves the table for the buttons; the arrow keys move between its cells.
    table_->setTabKeyNavigation(false);
    // One row is edited at a time: the corner that would select them all only heads the row
    // numbers, and says so.
    table_->setCornerButtonEnabled(false);
    if (auto* corner = table_->findChild<QAbstractButton*>())
        corner->setAccessibleName(QStringLiteral("Row numbers"));
    // Filled before the signals are connected: the buttons that UpdateButtons switches do not
    // exist yet at this point.
    ShowRows(materials);
    connect(table_, &QTableWidget::itemChanged, this, &TMaterialsDialog::OnItemChanged);
    // The cell numbers the signal carries are dropped, as UpdateButtons asks the table for its
    // current row.
    connect(table_, &QTableWidget::currentCellChanged, this, [this] { UpdateButtons(); });
}

void TMaterialsDialog::CreateButtons()
{
    // The letter after each "&" is the button's Alt shortcut. Among these five they are A, R, U, D
    // and C; a new button needs a letter of its own, or the shortcut would no longer press one
    // button directly.
    addButton_ = NewButton(QStringLiteral("&Add"), MATERIALS_DIALOG.addButton, &TMaterialsDialog::OnAdd);
    removeButton_ = NewButton(QStringLiteral("&Remove"), MATERIALS_DIALOG.removeButton, &TMaterialsDialog::OnRemove);
    upButton_ = NewButton(QStringLiteral("Move &up"), MATERIALS_DIALOG.upButton, &TMaterialsDialog::OnMoveUp);
    downButton_ = NewButton(QStringLiteral("Move &down"), MATERIALS_DIALOG.downButton, &TMaterialsDialog::OnMoveDown);
    commonButton_ = NewButton(QStringLiteral("Add &common engineering materials"), MATERIALS_DIALOG.commonButton,
                              &TMaterialsDialog::OnAddCommon);
}

QLabel* TMaterialsDialog::NewFileLabel(const QString& fileName)
{
    // The path is shown as plain text, so that characters in it that look like markup appear as
    // they are.
    auto* where = new QLabel(QStringLiteral("Kept in %1").arg(fileName), this);
    where->setTextFormat(Qt::PlainText);
    where->setTextInteractionFlags(Qt::TextSelectableByMouse);
    where->setWordWrap(true);
    return where;
}

QDialogButtonBox* TMaterialsDialog::NewAnswers()
{
    auto* answers = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    answers->button(QDialogButtonBox::Ok)->setObjectName(QString::fromUtf8(MATERIALS_DIALOG.okButton));
    answers->button(QDialogButtonBox::Cancel)->setObjectName(QString::fromUtf8(MATERIALS_DIALOG.cancelButton));
    for (QAbstractButton* button : answers->buttons())
        button->setAccessibleName(button->text().remove(QLatin1Char('&')));
    // OK does not close the dialog by itself: accept does so only once the rows were read without
    // a fault and saved without a failure or a conflict.
    connect(answers, &QDialogButtonBox::accepted, this, &TMaterialsDialog::accept);
    connect(answers, &QDialogButtonBox::rejected, this, &TMaterialsDialog::reject);
    return answers;
}

// The text above, the table with the row buttons beside it, the common materials' button,
// the file below, then OK and Cancel.
void TMaterialsDialog::LayOut(QLabel* intro, QLabel* where, QDialogButtonBox* answers)
{
    auto* rowButtons = new QVBoxLayout;
    for (QPushButton* button : {addButton_, removeButton_, upButton_, downButton_})
        rowButtons->addWidget(button);
    // The stretch takes the spare height, which keeps the four buttons together at the top beside
    // the table.
    rowButtons->addStretch();
    auto* tableAndButtons = new QHBoxLayout;
    tableAndButtons->addWidget(table_, 1);
    tableAndButtons->addLayout(rowButtons);
    auto* commonRow = new QHBoxLayout;
    commonRow->addWidget(commonButton_);
    commonRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    // Only this row has a stretch factor, so a taller dialog gives its extra height to the table.
    layout->addLayout(tableAndButtons, 1);
    layout->addLayout(commonRow);
    layout->addWidget(where);
    layout->addWidget(answers);
    resize(520, 420);
}

void TMaterialsDialog::StartOnFirstRow()
{
    // An empty table has no cell to make current and so sends no signal; the call to UpdateButtons
    // below is what greys out the row buttons then.
    if (table_->rowCount() > 0)
        table_->setCurrentCell(0, NAME_COLUMN);
    UpdateButtons();
    table_->setFocus();
}

QPushButton* TMaterialsDialog::NewButton(const QString& text, std::string_view name, void (TMaterialsDialog::*action)())
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QString::fromUtf8(name));
    // The "&" is taken out of a copy, so that a screen reader is given the bare caption.
    button->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    // Push buttons in a dialog are auto-default unless told otherwise, and one of these could then
    // take the Enter key from OK.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, action);
    return button;
}

void TMaterialsDialog::AppendRow(const QString& name, const QString& density, const QString& price)
{
    // The texts passed in are shown as they are, without going through OnItemChanged; each cell is
    // therefore described by hand below. The row count changes unannounced too, so callers must
    // see that UpdateButtons runs afterwards.
    const QSignalBlocker quiet(table_);
    const int row = table_->rowCount();
    table_->insertRow(row);
    table_->setItem(row, NAME_COLUMN, new QTableWidgetItem(name));
    table_->setItem(row, DENSITY_COLUMN, new QTableWidgetItem(density));
    table_->setItem(row, PRICE_COLUMN, new QTableWidgetItem(price));
    for (int column : {DENSITY_COLUMN, PRICE_COLUMN})
        table_->item(row, column)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int column : {NAME_COLUMN, DENSITY_COLUMN, PRICE_COLUMN})
        Describe(table_->item(row, column));
}

void TMaterialsDialog::ShowRows(const OwnMaterials& materials)
{
    // Dropping all rows first lets this also replace the table's contents later, when accept shows
    // the saver's table. A material without a price gets an empty cell, not a zero.
    table_->setRowCount(0);
    for (const OwnMaterial& material : materials)
        AppendRow(QString::fromUtf8(material.name),
                  QString::fromUtf8(FormatDensity(material.density, decimalSeparator_)),
                  material.price ? QString::fromUtf8(FormatDensity(*material.price, decimalSeparator_)) : QString());
}

// A screen reader reads a row as "Stainless steel 304, 7930 kilograms per cubic metre, 2.1 per
// kilogram".
void TMaterialsDialog::Describe(QTableWidgetItem* item) const
{
    // The item must already be in the table: before that its column is -1, and its text would be
    // spoken as a price.
    const QString text = item->text();
    QString spoken;
    if (item->column() == NAME_COLUMN)
        spoken = Blank(text) ? QStringLiteral("No name") : text;
    else if (item->column() == DENSITY_COLUMN)
        spoken = Blank(text) ? QStringLiteral("No density")
                             : SpokenNumber(text) + QStringLiteral(" kilograms per cubic metre");
    else
        spoken = Blank(text) ? QStringLiteral("No price") : SpokenNumber(text) + QStringLiteral(" per kilogram");
    // This counts as a change of the item and would signal itemChanged, so callers block the
    // table's signals first.
    item->setData(Qt::AccessibleTextRole, spoken);
}

// A density or a price that reads is shown as the density entry would show it, with this
// locale's separator; one that does not is left as typed, for OK to name.
void TMaterialsDialog::OnItemChanged(QTableWidgetItem* item)
{
    // The setText below signals itemChanged again and so calls this method from within itself; the
    // flag ends that inner call at once. It covers prices as well as densities.
    if (showingDensity_)
        return;
    // Stays empty for a name and for a number that does not read, so the text is then left alone
    // and only the spoken form is renewed.
    std::optional<float> shown;
    if (item->column() == DENSITY_COLUMN)
        shown = ReadOwnDensity(item->text().toStdString()).density;
    if (item->column() == PRICE_COLUMN)
        shown = ReadOwnPrice(item->text().toStdString()).price;
    if (shown) {
        showingDensity_ = true;
        item->setText(QString::fromUtf8(FormatDensity(*shown, decimalSeparator_)));
        showingDensity_ = false;
    }
    const QSignalBlocker quiet(table_);
    Describe(item);
}

void TMaterialsDialog::ShowCurrent(int row)
{
    // The column is kept, so that moving a row while on its price stays on the price; with no
    // current column, -1 becomes 0, the name. A row of -1, as after removing the only row, makes
    // no cell current.
    if (row >= 0 && row < table_->rowCount())
        table_->setCurrentCell(row, std::max(table_->currentColumn(), 0));
    // Called outright because Move comes here with the table's signals still blocked, so
    // currentCellChanged would not do it.
    UpdateButtons();
    table_->setFocus();
}

void TMaterialsDialog::UpdateButtons()
{
    // With three rows, row 0 can be removed or moved down, and row 2 removed or moved up, since 2
    // + 1 < 3 fails. With no current row, -1, all three buttons are off.
    const int row = table_->currentRow();
    removeButton_->setEnabled(row >= 0);
    upButton_->setEnabled(row > 0);
    downButton_->setEnabled(row >= 0 && row + 1 < table_->rowCount());
}

// The new row's name is edited at once; Tab then goes on to its density.
void TMaterialsDialog::OnAdd()
{
    AppendRow({}, {});
    const int row = table_->rowCount() - 1;
    table_->setCurrentCell(row, NAME_COLUMN);
    UpdateButtons();
    // The focus goes to the table before the editor opens; set afterwards, it would be taken from
    // the editor and close it.
    table_->setFocus();
    table_->editItem(table_->item(row, NAME_COLUMN));
}

void TMaterialsDialog::OnRemove()
{
    const int row = table_->currentRow();
    if (row < 0)
        return;
    table_->removeRow(row);
    // The row below has moved up into the same number, so that number stays current. Removing row
    // 2 of three leaves two rows, and min(2, 1) picks row 1, the new last one.
    ShowCurrent(std::min(row, table_->rowCount() - 1));
}

void TMaterialsDialog::OnMoveUp() { Move(-1); }

void TMaterialsDialog::OnMoveDown() { Move(+1); }

void TMaterialsDialog::Move(int by)
{
    const int row = table_->currentRow();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= table_->rowCount())
        return;
    // Swapping items is no edit, so OnItemChanged is kept out of it. The block lasts to the end of
    // the method, ShowCurrent included.
    const QSignalBlocker quiet(table_);
    for (int column : {NAME_COLUMN, DENSITY_COLUMN, PRICE_COLUMN}) {
        // Taking an item hands over its ownership and empties the cell. Both items are taken
        // before either is set, as setItem deletes an item still in its cell. Alignment and spoken
        // text travel with the item.
        QTableWidgetItem* moving = table_->takeItem(row, column);
        table_->setItem(row, column, table_->takeItem(to, column));
        table_->setItem(to, column, moving);
    }
    ShowCurrent(to);
}

// Those whose names are not in the table yet, at its end.
void TMaterialsDialog::OnAddCommon()
{
    // The row of the first material added, or -1 while there is none; in a table of four rows the
    // first one added makes it 4.
    int first = -1;
    for (const CommonMaterial& material : CommonMaterials()) {
        const QString name = QString::fromUtf8(material.name);
        bool present = false;
        // The names must match exactly, so one that differs in case or spacing counts as absent.
        // Rows added earlier in this loop are searched too.
        for (int row = 0; row < table_->rowCount() && !present; ++row)
            present = CellText(*table_, row, NAME_COLUMN) == name;
        if (present)
            continue;
        AppendRow(name, QString::fromUtf8(FormatDensity(material.density, decimalSeparator_)));
        if (first < 0)
            first = table_->rowCount() - 1;
    }
    if (first >= 0)
        table_->setCurrentCell(first, NAME_COLUMN);
    UpdateButtons();
}

// Reads all rows first and saves only if none has a fault, so a partial list is never passed to
// the saver. On a fault, a failure or a conflict the dialog stays open.
void TMaterialsDialog::accept()
{
    OwnMaterials materials;
    OwnNames names;
    std::vector<format::TMaterialsFault> faults;
    for (int row = 0; row < table_->rowCount(); ++row) {
        const QString name = CellText(*table_, row, NAME_COLUMN);
        const QString density = CellText(*table_, row, DENSITY_COLUMN);
        const QString price = CellText(*table_, row, PRICE_COLUMN);
        // A row left empty is no material, as a blank line of the file is none.
        if (Blank(name) && Blank(density) && Blank(price))
            continue;
        // Messages count rows from 1, while the table counts from 0. Skipped empty rows still
        // count, so the number matches the row's place in the table.
        const long shownRow = row + 1;
        // A row reports only its first fault, looked for in the name, then the density, then the
        // price.
        if (auto fault = names.Fault(name.toStdString())) {
            faults.push_back({shownRow, std::move(*fault)});
            continue;
        }
        const OwnDensity read = ReadOwnDensity(density.toStdString());
        if (!read.density) {
            faults.push_back({shownRow, read.fault});
            continue;
        }
        const OwnPrice priced = ReadOwnPrice(price.trimmed().toStdString());
        if (!priced.fault.empty()) {
            faults.push_back({shownRow, priced.fault});
            continue;
        }
        materials.push_back({name.toStdString(), *read.density, priced.price});
        // The name is taken only once the whole row has passed, so a row with a faulty density or
        // price does not claim its name.
        names.Take(materials.back().name, shownRow);
    }
    if (!faults.empty()) {
        ShowBox(BoxKind::Warning, "The own materials were not saved.\n" + format::RowFaultLines(faults));
        // Rows were read from the top, so the first fault is the uppermost; taking 1 off turns its
        // shown number back into the table's row.
        ShowCurrent(int(faults.front().row) - 1);
        return;
    }
    TMaterialsSaved saved = save_(materials);
    if (!saved.failure.isEmpty()) {
        // Both texts are filled in by one call, so a "%2" that happens to be in the file name is
        // not taken for the place of the failure text.
        ShowError(QStringLiteral("The own materials could not be saved to '%1': %2")
                      .arg(fileName_, saved.failure)
                      .toStdString());
        return;
    }
    if (!saved.conflicts.empty()) {
        // The rows typed here give way to the table the saver returned, before the message
        // appears; OK must be pressed again to save.
        ShowRows(saved.table);
        ShowCurrent(0);
        ShowBox(BoxKind::Warning, saved.conflicts);
        return;
    }
    saved_ = std::move(saved.saved);
    // The base class's accept closes the dialog; without the qualifier this method would call
    // itself.
    QDialog::accept();
}

}  // namespace pondrix
