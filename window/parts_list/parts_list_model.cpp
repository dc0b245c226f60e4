// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/parts_list/parts_list_model.h"

#include "core/calc_state.h"

#include <QColor>

#include <array>

namespace pondrix {

namespace {

// Serves the parts list table from one vector of rows: SetRows replaces the vector, and the data,
// header and flag queries answer the view out of it. Each cell has two wordings, one for the eye
// and one for a screen reader, and the role asked for picks between them. An edit goes the other
// way and ends here as a signal: setData checks it against the flags and the present value, emits
// it, and leaves the rows alone until SetRows is called with new ones.
struct ColumnTitle {
    const char* title;
    const char* spoken;  // what the column holds, for a screen reader
};

// The entries stand in the order of the Column enum, since headerData indexes this array by
// section. A column added or moved there has to be added or moved here as well; too few entries
// would still compile and leave null titles.
constexpr std::array<ColumnTitle, TPartsListModel::COLUMN_COUNT> TITLES{{
    {"Step", "Step"},
    {"Solid or material", "Solid or material"},
    {"a", "Dimension a"},
    {"b", "Dimension b"},
    {"c", "Dimension c"},
    {"Qty", "Quantity"},
    {"Own volume", "Own volume"},
    {"Volume after", "Volume after the step"},
    {"Weight after", "Weight after the step"},
    {"Note", "Note"},
}};

const QColor ERROR_INK(0xa0, 0x10, 0x10);

// Counts on A, B and C being neighbours in the enum, so that column - A gives 0, 1 or 2 as an
// index into a row's three-element arrays.
bool IsDimension(int column) { return column >= TPartsListModel::A && column <= TPartsListModel::C; }

// Rows may be in different units, so each figure carries its own; an empty figure stays empty.
QString WithUnit(const QString& figure, const QString& unit)
{
    return figure.isEmpty() ? QString() : figure + QLatin1Char(' ') + unit;
}

}  // namespace

// Rows shown already are not shown anew, and as many rows as before change in place: after
// a reset a screen reader reads the current row again, and may drop what the window says next.
void TPartsListModel::SetRows(std::vector<TPartsListRow> rows)
{
    // This return also bounds the scans below: past it, two vectors of equal size differ in at
    // least one row, so both loops stop inside them, and two empty vectors never get that far.
    if (rows == rows_)
        return;
    if (rows.size() == rows_.size()) {
        std::size_t first = 0;
        while (rows[first] == rows_[first])
            ++first;
        // If rows 1 and 3 of five changed, first is 1 and last is 3; row 2 between them is
        // reported too, as dataChanged takes one block.
        std::size_t last = rows.size() - 1;
        while (rows[last] == rows_[last])
            --last;
        rows_ = std::move(rows);
        emit dataChanged(index(int(first), 0), index(int(last), COLUMN_COUNT - 1));
        return;
    }
    // A different number of rows takes a full reset, in which the view loses its current cell;
    // TPartsListWindow::Refresh sets it again.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int TPartsListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TPartsListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : COLUMN_COUNT; }

QVariant TPartsListModel::Display(const TPartsListRow& row, int column) const
{
    switch (column) {
    case STEP:
        return row.title;
    case SOLID:
        return row.subject;
    case A:
    case B:
    case C:
        return row.dimensions[static_cast<std::size_t>(column - A)];
    case QUANTITY:
        return row.quantity;
    case SHARE:
        return WithUnit(row.share, row.volumeUnit);
    case VOLUME:
        return WithUnit(row.volume, row.volumeUnit);
    case WEIGHT:
        return WithUnit(row.weight, row.weightUnit);
    case NOTE:
        return row.error;
    }
    return {};
}

QVariant TPartsListModel::Spoken(const TPartsListRow& row, int column) const
{
    switch (column) {
    case STEP:
        return row.title;
    case SOLID:
        return row.spokenSubject;
    case A:
    case B:
    case C:
        return row.spokenDimensions[static_cast<std::size_t>(column - A)];
    case QUANTITY:
        return row.spokenQuantity;
    case SHARE:
        return row.spokenShare;
    case VOLUME:
        return row.spokenVolume;
    case WEIGHT:
        return row.spokenWeight;
    case NOTE:
        return row.error;
    }
    return {};
}

QVariant TPartsListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TPartsListRow& row = rows_[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return Display(row, column);
    case Qt::AccessibleTextRole:
        return Spoken(row, column);
    case Qt::EditRole:
        // An editor starts from the bare entry, not from the cell's text with its unit and
        // meaning.
        if (IsDimension(column))
            return row.entries[static_cast<std::size_t>(column - A)];
        // Given as a number, which is what the delegate's spin box and the comparison in setData
        // work with.
        if (column == QUANTITY && row.IsCounted())
            return row.quantity.toInt();
        return Display(row, column);
    case Qt::TextAlignmentRole:
        // NOTE comes after SHARE in the enum and so falls into this range, but it holds text and
        // keeps the default alignment.
        if (column == QUANTITY || column >= SHARE)
            return column == NOTE ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::ForegroundRole:
        if (column == NOTE || (!row.error.isEmpty() && column == STEP))
            return ERROR_INK;
        return {};
    case Qt::ToolTipRole:
        return row.error.isEmpty() ? QVariant() : QVariant(row.error);
    default:
        return {};
    }
}

QVariant TPartsListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= COLUMN_COUNT)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(TITLES[static_cast<std::size_t>(section)].title);
    if (role == Qt::AccessibleTextRole)
        return QString::fromUtf8(TITLES[static_cast<std::size_t>(section)].spoken);
    return {};
}

Qt::ItemFlags TPartsListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (!index.isValid() || index.row() >= rowCount())
        return flags;
    const TPartsListRow& row = rows_[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    // IsDimension has to be tested before reads is indexed, as column - A is out of range for the
    // other columns. A dimension the solid does not read stays locked.
    const bool editable = (row.IsSolid() && IsDimension(column) && row.reads[static_cast<std::size_t>(column - A)]) ||
                          (row.IsCounted() && column == QUANTITY);
    return editable ? flags | Qt::ItemIsEditable : flags;
}

bool TPartsListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const int column = index.column();
    if (column == QUANTITY) {
        const int quantity = value.toInt();
        // Text that is no whole number converts to 0 and meets the same range check. An unchanged
        // quantity is dropped, so closing the editor without a change does not run the list again.
        if (quantity < MIN_QUANTITY || quantity > MAX_QUANTITY || quantity == data(index, Qt::EditRole).toInt())
            return false;
        emit QuantityEdited(index.row(), quantity);
    } else {
        const QString text = value.toString();
        if (text == data(index, Qt::EditRole).toString())
            return false;
        emit DimensionEdited(index.row(), column - A, text);
    }
    // False even after a signal: the stored row is still the old one at this point.
    return false;
}

}  // namespace pondrix
