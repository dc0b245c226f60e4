// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help index: every keyword of the open file in alphabetical order, narrowed to those
// holding the typed text.
#pragma once

#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace pondrix {

struct THelpPage;

class THelpIndex : public QSortFilterProxyModel {
public:
    explicit THelpIndex(QObject* parent = nullptr);

    // Lists the page's keywords. A keyword that leads to several sections names the section
    // on each of its lines.
    void Fill(const THelpPage& page);
    void Clear();

    // Shows only the lines that hold text, in any case; an empty text shows every line.
    void Narrow(const QString& text);

    // The anchor of the section a line leads to.
    static QString AnchorOf(const QModelIndex& line);

private:
    QStandardItemModel keywords_;
};

}  // namespace pondrix
