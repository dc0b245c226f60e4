// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/parts_list/parts_list_window.h"

#include "core/corrections.h"
#include "core/list_account.h"
#include "core/part_label.h"
#include "core/pieces.h"
#include "core/utf8_text.h"
#include "pondrix_config.h"
#include "window/access/spoken_names.h"
#include "window/base/message_box.h"
#include "window/parts_list/parts_list_model.h"
#include "window/work/work.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace pondrix {

namespace {

// Builds the parts list window and keeps it in step with the work. A correction made in the table
// or by a key goes through Correct to the work, whose change signal leads to OnWorkChanged and on
// to Refresh, which makes the rows and totals anew, or to a stale mark while the window is hidden.
// Correct reads the new rows right after its call, so it counts on that signal arriving within the
// call. rowAfterChange_ carries the row to select from the correction to the refresh, and Tell
// then shows and announces the outcome.
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The quantity of a row is edited in a spin box of the quantity boxes' range.
class TQuantityDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Each editor is named for what it edits.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The other editable columns are the dimensions, which keep the default editor and get a
        // name such as "Dimension a in millimetres".
        if (index.column() != TPartsListModel::QUANTITY) {
            QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
            const QString column =
                index.model()->headerData(index.column(), Qt::Horizontal, Qt::AccessibleTextRole).toString();
            // The cast holds as long as the table shows a TPartsListModel directly; a proxy model
            // between the two would break it.
            const auto* model = static_cast<const TPartsListModel*>(index.model());
            const QString unit = model->Rows()[std::size_t(index.row())].lengthName;
            editor->setAccessibleName(QStringLiteral("%1 in %2").arg(column, unit));
            return editor;
        }
        auto* box = new QSpinBox(parent);
        // The same limits as in TPartsListModel::setData, so a number the box accepts is not
        // turned down there for its range.
        box->setRange(MIN_QUANTITY, MAX_QUANTITY);
        box->setAccessibleName(QStringLiteral("Quantity"));
        return box;
    }
};

QLineEdit* NewTotal(QWidget* parent, std::string_view name)
{
    // A read-only entry still takes the focus and lets its text be selected and copied, which a
    // plain label does not do by default.
    auto* field = new QLineEdit(parent);
    field->setObjectName(Q(name));
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignRight);
    return field;
}

QString Pieces(int pieces) { return pieces == 1 ? QStringLiteral("1 piece") : QStringLiteral("%1 pieces").arg(pieces); }

// A free text of the work in an entry of at most limit characters: a character beyond the
// Basic Multilingual Plane takes two of the entry's units, so the entry never holds more.
QLineEdit* NewWorkText(QWidget* parent, std::string_view name, std::size_t limit, const QString& spoken,
                       const QString& description)
{
    auto* entry = new QLineEdit(parent);
    entry->setObjectName(Q(name));
    entry->setMaxLength(static_cast<int>(limit));
    entry->setAccessibleName(spoken);
    entry->setAccessibleDescription(description);
    return entry;
}

// Sets an entry's text unless the user is typing in it.
void ShowIn(QLineEdit* entry, const QString& text)
{
    // Equal text is not set again, because setText moves the cursor to the end and clears the
    // entry's undo history. A half-typed text survives a change of the work: it is left until the
    // entry loses the focus or its modified mark is cleared.
    if (entry->text() != text && !(entry->hasFocus() && entry->isModified()))
        entry->setText(text);
}

}  // namespace

// The main window owns this one, while Qt::Window makes it a window of its own. The widgets are
// made first, then laid out; Refresh comes after the connections, when every widget it writes to
// exists.
TPartsListWindow::TPartsListWindow(TWork& work, QWidget& mainWindow) : QWidget(&mainWindow, Qt::Window), work_(work)
{
    setObjectName(Q(PARTS_LIST_WINDOW.window));
    setWindowTitle(QStringLiteral("Parts list — " PONDRIX_CAPTION));
    setAccessibleName(QStringLiteral("Parts list"));

    // Made in the order Tab goes through them.
    auto* partLabel = new QLabel(QStringLiteral("Pa&rt"), this);
    part_ = NewWorkText(this, PARTS_LIST_WINDOW.part, PART_CHARACTERS, QStringLiteral("Part"),
                        QStringLiteral("The part's name or number, for the title, the report and the quote"));
    partLabel->setBuddy(part_);
    auto* noteLabel = new QLabel(QStringLiteral("&Note"), this);
    note_ = NewWorkText(this, PARTS_LIST_WINDOW.note, NOTE_CHARACTERS, QStringLiteral("Note"),
                        QStringLiteral("A note for the report and the quote, such as the customer or the order"));
    noteLabel->setBuddy(note_);
    // editingFinished comes at Enter and again when the focus leaves, with or without a new text,
    // which is why the handlers first compare the entry with what the work holds.
    connect(part_, &QLineEdit::editingFinished, this, [this] { RunGuarded([this] { OnPartEdited(); }); });
    connect(note_, &QLineEdit::editingFinished, this, [this] { RunGuarded([this] { OnNoteEdited(); }); });
    auto* naming = new QGridLayout;
    naming->addWidget(partLabel, 0, 0);
    naming->addWidget(part_, 0, 1);
    naming->addWidget(noteLabel, 1, 0);
    naming->addWidget(note_, 1, 1);
    naming->setColumnStretch(1, 1);

    auto* intro = new QLabel(QStringLiteral("The solids and materials that make up one piece. To correct a row, "
                                            "double-click a dimension or a quantity, or press F2 on it; Delete "
                                            "removes a row, Alt+Up and Alt+Down move it, Ctrl+Z takes a correction "
                                            "back."),
                             this);
    intro->setWordWrap(true);
    intro->setTextFormat(Qt::PlainText);

    model_ = new TPartsListModel(this);
    table_ = new QTableView(this);
    table_->setObjectName(Q(PARTS_LIST_WINDOW.table));
    table_->setModel(model_);
    table_->setItemDelegate(new TQuantityDelegate(table_));
    table_->setAccessibleName(QStringLiteral("Parts list"));
    table_->setAccessibleDescription(
        QStringLiteral("A step a row. Arrow keys move between cells; F2 or typing corrects a dimension or a quantity, "
                       "Delete removes the row, Alt+Up and Alt+Down move it, Ctrl+Z takes a correction back."));
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    // Tab leaves the table for the next widget instead of going through its cells, so the keyboard
    // can get to the pieces and the price.
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    // The filter sees the table's keys before the table does, so eventFilter can take Delete and
    // Alt with an arrow for itself.
    table_->installEventFilter(this);
    // Queued, because the model emits this from setData while the view is still committing its
    // editor. The correction then runs from the event loop, and the rows are not replaced under an
    // editor in use.
    connect(model_, &TPartsListModel::DimensionEdited, this, &TPartsListWindow::OnDimensionEdited,
            Qt::QueuedConnection);
    connect(model_, &TPartsListModel::QuantityEdited, this, &TPartsListWindow::OnQuantityEdited, Qt::QueuedConnection);

    auto* piecesLabel = new QLabel(QStringLiteral("&Pieces"), this);
    pieces_ = new QSpinBox(this);
    pieces_->setObjectName(Q(PARTS_LIST_WINDOW.pieces));
    pieces_->setRange(MIN_PIECES, MAX_PIECES);
    pieces_->setGroupSeparatorShown(false);
    // Typed digits count once they are all in: Enter, or the focus leaving the box.
    pieces_->setKeyboardTracking(false);
    pieces_->setAccessibleName(QStringLiteral("Pieces"));
    pieces_->setAccessibleDescription(QStringLiteral("How many identical parts are made; the steps describe one"));
    piecesLabel->setBuddy(pieces_);
    connect(pieces_, &QSpinBox::valueChanged, this, &TPartsListWindow::OnPiecesChanged);

    priceLabel_ = new QLabel(this);
    price_ = new QLineEdit(this);
    price_->setObjectName(Q(PARTS_LIST_WINDOW.price));
    price_->setAlignment(Qt::AlignRight);
    priceLabel_->setBuddy(price_);
    connect(price_, &QLineEdit::editingFinished, this, [this] { RunGuarded([this] { OnPriceEdited(); }); });
    priceCurrency_ = new QLabel(this);
    priceCurrency_->setObjectName(Q(PARTS_LIST_WINDOW.priceCurrency));

    // A row at a time, as Tab goes through them.
    pieceVolume_ = NewTotal(this, PARTS_LIST_WINDOW.pieceVolume);
    pieceWeight_ = NewTotal(this, PARTS_LIST_WINDOW.pieceWeight);
    pieceCost_ = NewTotal(this, PARTS_LIST_WINDOW.pieceCost);
    allVolume_ = NewTotal(this, PARTS_LIST_WINDOW.allVolume);
    allWeight_ = NewTotal(this, PARTS_LIST_WINDOW.allWeight);
    allCost_ = NewTotal(this, PARTS_LIST_WINDOW.allCost);
    auto* onePieceLabel = new QLabel(QStringLiteral("One piece"), this);
    allLabel_ = new QLabel(QStringLiteral("All pieces"), this);
    cutOutMore_ = new QLabel(Q(CUT_OUT_MORE), this);
    cutOutMore_->setObjectName(Q(PARTS_LIST_WINDOW.cutOutMore));
    cutOutMore_->setStyleSheet(QStringLiteral("color: #a01010; font-weight: bold"));
    cutOutMore_->hide();

    auto* totals = new QGridLayout;
    totals->addWidget(piecesLabel, 0, 0);
    totals->addWidget(pieces_, 0, 1);
    totals->addWidget(priceLabel_, 0, 2, Qt::AlignRight);
    totals->addWidget(price_, 0, 3);
    totals->addWidget(priceCurrency_, 0, 4);
    volumeTitle_ = new QLabel(this);
    weightTitle_ = new QLabel(this);
    costTitle_ = new QLabel(QStringLiteral("Material cost"), this);
    totals->addWidget(volumeTitle_, 1, 1, Qt::AlignRight);
    totals->addWidget(weightTitle_, 1, 2, Qt::AlignRight);
    totals->addWidget(costTitle_, 1, 3, Qt::AlignRight);
    totals->addWidget(onePieceLabel, 2, 0);
    totals->addWidget(pieceVolume_, 2, 1);
    totals->addWidget(pieceWeight_, 2, 2);
    totals->addWidget(pieceCost_, 2, 3);
    totals->addWidget(allLabel_, 3, 0);
    totals->addWidget(allVolume_, 3, 1);
    totals->addWidget(allWeight_, 3, 2);
    totals->addWidget(allCost_, 3, 3);
    totals->addWidget(cutOutMore_, 4, 1, 1, 3);
    // Column 5 holds no widget; it takes the spare width, so the figures stay together on the
    // left.
    totals->setColumnStretch(5, 1);

    outcome_ = new QLabel(this);
    outcome_->setObjectName(Q(PARTS_LIST_WINDOW.outcome));
    // Outcomes can hold typed text, such as the part's name, which is to appear as typed and not
    // be read as markup.
    outcome_->setTextFormat(Qt::PlainText);
    outcome_->setWordWrap(true);

    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* closeRow = new QHBoxLayout;
    closeRow->addWidget(outcome_, 1);
    closeRow->addWidget(close, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(naming);
    layout->addWidget(intro);
    layout->addWidget(table_, 1);
    layout->addLayout(totals);
    layout->addLayout(closeRow);

    auto* takeBack = new QShortcut(QKeySequence::Undo, this);
    connect(takeBack, &QShortcut::activated, this, [this] { RunGuarded([this] { OnTakeBack(); }); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    connect(&work_, &TWork::Changed, this, &TPartsListWindow::OnWorkChanged);
    connect(&work_, &TWork::Stepped, this, &TPartsListWindow::OnWorkChanged);
    resize(900, 420);
    Refresh();
    if (model_->rowCount() > 0)
        table_->setCurrentIndex(model_->index(0, TPartsListModel::STEP));
    table_->setFocus();
}

// Changes that came while the window was hidden only set stale_. The rows are made anew here, once
// for however many changes there were, before the window appears.
void TPartsListWindow::showEvent(QShowEvent* event)
{
    if (stale_)
        Refresh();
    QWidget::showEvent(event);
}

void TPartsListWindow::OnWorkChanged()
{
    // Taken out even when the window is hidden, so that a row meant for one change is not applied
    // to a later one. A second signal for the same correction finds none and keeps the cell that
    // is current by then.
    const std::optional<int> row = std::exchange(rowAfterChange_, std::nullopt);
    if (isVisible())
        Refresh(row);
    else
        stale_ = true;
}

void TPartsListWindow::Refresh(std::optional<int> currentRow)
{
    stale_ = false;
    // Read before SetRows, since a reset of the model clears the current cell. The row asked for
    // by a correction goes before the current one; without either it is row 0.
    const QModelIndex current = table_->currentIndex();
    const int row = currentRow.value_or(current.isValid() ? current.row() : 0);
    const int column = current.isValid() ? current.column() : TPartsListModel::STEP;
    const Session& session = work_.CurrentSession();
    const ListAccount account = AccountForList(session.Steps(), session.DecimalSeparator(), session.Materials());
    model_->SetRows(
        PartsListRows(session.Steps(), account.composition, account.unitsAfter, session.DecimalSeparator()));
    if (model_->rowCount() > 0) {
        // Removing the last of five rows asks for row 4 when four are left, and the clamp gives 3,
        // the new last row. The test for rows has to come first: with none, the upper bound would
        // be -1, below the lower one.
        const QModelIndex wanted = model_->index(std::clamp(row, 0, model_->rowCount() - 1), column);
        if (wanted != table_->currentIndex())
            table_->setCurrentIndex(wanted);
    }
    ShowTotals();
}

void TPartsListWindow::ShowTotals()
{
    const PieceTotals totals = work_.CurrentSession().Totals();
    {
        // setValue would emit valueChanged and call OnPiecesChanged, as if the user had changed
        // the number.
        const QSignalBlocker quiet(pieces_);
        pieces_->setValue(totals.pieces);
    }
    // Only what differs is written again: a flood of events makes a screen reader drop the
    // notice that follows.
    const auto show = [](QLineEdit* field, const QString& text, const QString& name) {
        if (field->text() != text)
            field->setText(text);
        if (field->accessibleName() != name)
            field->setAccessibleName(name);
    };
    // The spoken names carry what the eye takes from the headings, the unit and the number of
    // pieces: "Volume of all 50 pieces in cubic metres". They change with the work and are set
    // together with the figures.
    const QString pieces = Pieces(totals.pieces);
    const UnitWords& words = WordsOf(work_.CurrentSession().View().units);
    const QString volumeName = Q(words.volumeName), weightName = Q(words.weightName);
    show(pieceVolume_, Q(totals.volume), QStringLiteral("Volume of one piece in %1").arg(volumeName));
    show(pieceWeight_, Q(totals.weight), QStringLiteral("Weight of one piece in %1").arg(weightName));
    show(allVolume_, Q(totals.allVolume), QStringLiteral("Volume of all %1 in %2").arg(pieces, volumeName));
    show(allWeight_, Q(totals.allWeight), QStringLiteral("Weight of all %1 in %2").arg(pieces, weightName));
    volumeTitle_->setText(QStringLiteral("Volume, %1").arg(Q(words.volume)));
    weightTitle_->setText(QStringLiteral("Weight, %1").arg(Q(words.weight)));
    allLabel_->setText(QStringLiteral("All %1").arg(pieces));
    cutOutMore_->setVisible(totals.cutOutMore);

    // No price, no cost: the column is left out rather than saying 0.00.
    const bool priced = !totals.cost.empty();
    show(pieceCost_, work_.MoneyText(totals.cost, totals.currency), QStringLiteral("Material cost of one piece"));
    show(allCost_, work_.MoneyText(totals.allCost, totals.currency),
         QStringLiteral("Material cost of all %1").arg(pieces));
    for (QWidget* cost : std::initializer_list<QWidget*>{costTitle_, pieceCost_, allCost_})
        cost->setVisible(priced);
    ShowWorkTexts();
}

void TPartsListWindow::ShowWorkTexts()
{
    const SessionView& view = work_.CurrentSession().View();
    const UnitWords& words = WordsOf(view.units);
    // The entry gets the readable form of the text, which may differ from the stored one;
    // OnPartEdited and OnNoteEdited therefore compare with that form as well.
    ShowIn(part_, Q(ReadableText(view.part)));
    ShowIn(note_, Q(ReadableText(view.note)));
    ShowIn(price_, Q(view.price));
    // A price typed now is in the locale's currency.
    const std::string& currency = view.price.empty() ? work_.CurrentSession().Currency() : view.currency;
    const QString symbol = Q(ReadableText(currency));
    // The ampersand stands before the unit, so the access key follows it: Alt+K for "kg", Alt+L
    // for "lb".
    priceLabel_->setText(QStringLiteral("Price per &%1").arg(Q(words.weight)));
    priceCurrency_->setText(symbol);
    QString name = QStringLiteral("Price %1").arg(Q(words.perWeightName));
    if (!symbol.isEmpty())
        name += QStringLiteral(", in %1").arg(symbol);
    if (price_->accessibleName() != name)
        price_->setAccessibleName(name);
    // A screen reader may name the entry by its label: the description says the currency too.
    const QString description =
        (symbol.isEmpty() ? QString() : QStringLiteral("In %1. ").arg(symbol)) +
        QStringLiteral("Starts from the material's own price, where it has one; empty for no cost");
    if (price_->accessibleDescription() != description)
        price_->setAccessibleDescription(description);
}

// "One piece: weight 2.3211 kilograms, volume 0.00029569 cubic metres. All 50 pieces: weight
// 116.06 kilograms, volume 0.014784 cubic metres."
QString TPartsListWindow::TotalsSentence() const
{
    const PieceTotals totals = work_.CurrentSession().Totals();
    // An empty volume means that there are no totals to read out, so neither the weights nor the
    // cost are looked at.
    if (totals.volume.empty())
        return QStringLiteral("Nothing added yet.");
    const UnitWords& words = WordsOf(work_.CurrentSession().View().units);
    const auto spoken = [](const std::string& shown) { return SpokenFigure(SpokenNumber(Q(shown))); };
    const auto cost = [&](const std::string& amount) {
        return amount.empty()
                   ? QString()
                   : QStringLiteral(", material cost %1").arg(SpokenFigure(work_.MoneyText(amount, totals.currency)));
    };
    // %2, %4 hold the unit names and serve both halves of the sentence. %5 and %9 are either empty
    // or begin with their own comma, so the sentence reads well without a price. One arg call
    // fills all nine, so a text put in is not searched for further places.
    QString sentence = QStringLiteral("One piece: weight %1 %2, volume %3 %4%5. All %6: weight %7 %2, volume %8 %4%9.")
                           .arg(spoken(totals.weight), Q(words.weightName), spoken(totals.volume), Q(words.volumeName),
                                cost(totals.cost), Pieces(totals.pieces), spoken(totals.allWeight),
                                spoken(totals.allVolume), cost(totals.allCost));
    if (totals.cutOutMore)
        sentence += QLatin1Char(' ') + Q(CUT_OUT_MORE);
    return sentence;
}

// The label shows the outcome alone, as the totals are on the screen already; a listener gets both
// in one announcement.
void TPartsListWindow::Tell(const QString& outcome)
{
    outcome_->setText(outcome);
    announcer_.Announce(outcome + QLatin1Char(' ') + TotalsSentence());
}

// Runs one correction from start to outcome. make builds it from the row and may give none, in
// which case nothing happens. done is the word for the outcome, rowAfter the row to select
// afterwards, and edit says that the row's own values were changed. The range check covers a table
// with no current cell, which gives -1, and a queued edit whose row is gone by the time it runs.
template <typename MakeCorrection>
void TPartsListWindow::Correct(int row, const QString& done, MakeCorrection make, int rowAfter, bool edit)
{
    if (row < 0 || row >= model_->rowCount())
        return;
    const TPartsListRow& corrected = model_->Rows()[static_cast<std::size_t>(row)];
    // Copied, because corrected refers into the model's rows, which the refresh during
    // work_.Correct replaces; the reference must not be used after that call.
    const QString title = corrected.title;
    const std::optional<ListCorrection> correction = make(corrected);
    if (!correction)
        return;
    // Set before the call, since the refresh that uses it happens inside. A refusal clears it
    // again, or the next unrelated change would move the selection to this row.
    rowAfterChange_ = rowAfter;
    if (const auto refused = work_.Correct(*correction)) {
        rowAfterChange_.reset();
        Tell(Q(*refused));
        return;
    }
    QString outcome = QStringLiteral("%1 %2.").arg(title, done);
    // The rows are the new ones by now, so a move can name the new place: "Aperture 4 moved up:
    // now Aperture 3." Edits and removals pass the same row twice and skip this.
    if (rowAfter != row && rowAfter >= 0 && rowAfter < model_->rowCount())
        outcome = QStringLiteral("%1 %2: now %3.").arg(title, done, model_->Rows()[std::size_t(rowAfter)].title);
    if (rowAfter >= 0 && rowAfter < model_->rowCount()) {
        const TPartsListRow& after = model_->Rows()[static_cast<std::size_t>(rowAfter)];
        // Asked for edits alone: after a removal another step stands in this row, and its error is
        // not the outcome of the correction.
        if (edit && !after.error.isEmpty())
            outcome += QStringLiteral(" It failed: %1").arg(after.error);
    }
    Tell(outcome);
}

void TPartsListWindow::OnDimensionEdited(int row, int dimension, const QString& text)
{
    RunGuarded([&] {
        Correct(
            row, QStringLiteral("corrected"),
            [&](const TPartsListRow& r) {
                // The correction takes r.step, the place in the work's list, and not the table's
                // row; the two differ once the list holds steps that make no row.
                return std::optional(
                    EditedDimension(work_.CurrentSession().Steps(), r.step, dimension, text.toStdString()));
            },
            row, true);
    });
}

void TPartsListWindow::OnQuantityEdited(int row, int quantity)
{
    RunGuarded([&] {
        Correct(
            row, QStringLiteral("corrected"),
            [&](const TPartsListRow& r) {
                return std::optional(EditedQuantity(work_.CurrentSession().Steps(), r.step, quantity));
            },
            row, true);
    });
}

void TPartsListWindow::OnRemove()
{
    // With no current cell the row is -1, which Correct ignores. The same row is asked for
    // afterwards, so the step that moves up into it is selected and Delete can be pressed again.
    const int row = table_->currentIndex().row();
    Correct(
        row, QStringLiteral("removed"), [](const TPartsListRow& r) { return std::optional(RemovedStep(r.step)); }, row,
        false);
}

void TPartsListWindow::OnMove(int direction)
{
    const int row = table_->currentIndex().row();
    if (row < 0)
        return;
    const int target = row + direction;
    // Moving past either end is answered in words, so the key press is not met with silence, and
    // the work is not called.
    if (target < 0 || target >= model_->rowCount()) {
        Tell(direction < 0 ? QStringLiteral("The row is the first already.")
                           : QStringLiteral("The row is the last already."));
        return;
    }
    // MovedRow is given the list places of all the rows in table order, and the row as an index
    // into them. Afterwards target is selected, so the selection travels with the moved step and
    // the key can be repeated.
    std::vector<std::size_t> composition;
    for (const TPartsListRow& r : model_->Rows())
        composition.push_back(r.step);
    Correct(
        row, direction < 0 ? QStringLiteral("moved up") : QStringLiteral("moved down"),
        [&](const TPartsListRow&) { return MovedRow(composition, static_cast<std::size_t>(row), direction); }, target,
        false);
}

void TPartsListWindow::OnTakeBack()
{
    // Keeps the selection at its row number through the refresh; -1, when no cell is current, is
    // clamped to row 0. As in Correct, it is cleared when nothing was taken back, so that it does
    // not wait for some later change.
    rowAfterChange_ = table_->currentIndex().row();
    if (!work_.TakeBackCorrection()) {
        rowAfterChange_.reset();
        Tell(QStringLiteral("There is no correction to take back."));
        return;
    }
    Tell(QStringLiteral("Correction taken back."));
}

void TPartsListWindow::OnPiecesChanged(int pieces)
{
    RunGuarded([&] {
        // A number the work has already is not set or announced again.
        if (pieces == work_.CurrentSession().View().pieces)
            return;
        work_.SetPieces(pieces);
        // A line left from an earlier correction would seem to describe this change. The totals
        // are announced alone, without an outcome before them.
        outcome_->clear();
        announcer_.Announce(TotalsSentence());
    });
}

void TPartsListWindow::OnPriceEdited()
{
    const std::string typed = price_->text().toStdString();
    // A copy, because SetPrice may change the view it is read from, and the old text is needed if
    // the new price is turned down.
    const std::string before = work_.CurrentSession().View().price;
    if (typed == before)
        return;
    // Cleared before the work is called: ShowIn leaves a modified entry with the focus alone, so
    // after Enter the work's own form of the price could not replace the typed one.
    price_->setModified(false);
    const SessionView& view = work_.SetPrice(typed);
    if (!view.error.empty()) {
        // A price with an error does not stay in the entry: the previous text comes back, and the
        // message says which price holds, or that there is none.
        price_->setText(Q(before));
        Tell(before.empty() ? QStringLiteral("%1 No price is given.").arg(Q(view.error))
                            : QStringLiteral("%1 The price stays %2.").arg(Q(view.error), Q(before)));
        return;
    }
    Tell(view.price.empty() ? QStringLiteral("No price: no cost is shown.")
                            : QStringLiteral("Price %1 %2.")
                                  .arg(SpokenFigure(work_.MoneyText(view.price, view.currency)),
                                       Q(WordsOf(view.units).perWeightName)));
}

void TPartsListWindow::OnPartEdited()
{
    const std::string typed = part_->text().toStdString();
    const SessionView& shown = work_.CurrentSession().View();
    // Compared in the readable form the entry was given. Against the stored text, merely leaving
    // the entry could count as an edit and write the readable form over it.
    if (part_->text() == Q(ReadableText(shown.part)))
        return;
    part_->setModified(false);
    const SessionView& view = work_.SetPart(typed);
    // The error is looked at first, so a name that was turned down is not announced as set.
    Tell(!view.error.empty() ? Q(view.error)
         : view.part.empty() ? QStringLiteral("The part has no name.")
                             : QStringLiteral("Part %1.").arg(Q(ReadableText(view.part))));
}

void TPartsListWindow::OnNoteEdited()
{
    const std::string typed = note_->text().toStdString();
    if (note_->text() == Q(ReadableText(work_.CurrentSession().View().note)))
        return;
    note_->setModified(false);
    const SessionView& view = work_.SetNote(typed);
    // Does not go through Tell: a note changes no figure, so the announcement leaves the totals
    // out.
    outcome_->setText(!view.error.empty() ? Q(view.error)
                      : view.note.empty() ? QStringLiteral("The note is empty.")
                                          : QStringLiteral("Note kept."));
    announcer_.Announce(outcome_->text());
}

bool TPartsListWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Keys that reach the table from a cell being edited stay the editor's.
    if (watched == table_ && event->type() == QEvent::KeyPress && table_->hasFocus()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys of the numeric pad, and the arrow keys on macOS, carry the keypad modifier. Without
        // masking it, Alt+Up would not equal Alt alone there and would go to the table.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_Delete && modifiers == Qt::NoModifier) {
            RunGuarded([this] { OnRemove(); });
            return true;
        }
        // Matches Alt and nothing else, so plain arrows and those with Shift or Ctrl still reach
        // the table. True is returned for a key taken here, which keeps the table from acting on
        // it too.
        if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) && modifiers == Qt::AltModifier) {
            RunGuarded([this, key] { OnMove(key->key() == Qt::Key_Up ? -1 : +1); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace pondrix
