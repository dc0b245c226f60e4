// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the parts list window: one row a step that makes up the part. Its cells show
// the rows' texts, and an edit of a dimension or a quantity is asked of the work, which runs
// the corrected list again; the table then shows the rows anew.
#pragma once

#include "window/parts_list/parts_list_rows.h"

#include <QAbstractTableModel>

#include <vector>

namespace pondrix {

class TPartsListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { STEP, SOLID, A, B, C, QUANTITY, SHARE, VOLUME, WEIGHT, NOTE, COLUMN_COUNT };

    using QAbstractTableModel::QAbstractTableModel;

    void SetRows(std::vector<TPartsListRow> rows);
    const std::vector<TPartsListRow>& Rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Asks for the correction and changes nothing itself.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    // A dimension (0, 1, 2 for a, b, c) of the row's step given a new text.
    void DimensionEdited(int row, int dimension, const QString& text);
    void QuantityEdited(int row, int quantity);

private:
    QVariant Display(const TPartsListRow& row, int column) const;
    QVariant Spoken(const TPartsListRow& row, int column) const;

    std::vector<TPartsListRow> rows_;
};

}  // namespace pondrix
