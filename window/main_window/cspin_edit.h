// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An integer spin box that lets the user type any whole number and settles it on leaving.
#pragma once

#include "core/calc_state.h"

#include <QSpinBox>

namespace pondrix {

// Range MIN_QUANTITY to MAX_QUANTITY (1 to 1000), step 1, starting at 1. Digits are accepted even beyond the range, so
// 5000 can be typed; value() is already brought into range and the text follows when the
// box loses focus. A whole number beyond the range, however long, comes back to the nearer
// end; text that is not a whole number (an empty box, a lone sign) counts as 1. It reads and
// shows the digits 0 to 9 whatever the locale, so what it shows always reads back.
class TCSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    static constexpr int MIN_VALUE = MIN_QUANTITY;
    static constexpr int MAX_VALUE = MAX_QUANTITY;

    explicit TCSpinEdit(QWidget* parent = nullptr);

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

protected:
    int valueFromText(const QString& text) const override;
    QString textFromValue(int value) const override;
};

}  // namespace pondrix
