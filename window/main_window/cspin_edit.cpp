// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/main_window/cspin_edit.h"

#include <algorithm>

namespace pondrix {

namespace {

// Blanks, an optional sign, digits and blanks: what a user may have half-typed into the box.
// A plain scan: a regular expression here would load its engine at start-up for one box.
bool IsNumberShape(const QString& text)
{
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && text[i].isSpace())
            ++i;
    };
    skipBlanks();
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    while (i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'))
        ++i;
    skipBlanks();
    return i == text.size();
}

}  // namespace

TCSpinEdit::TCSpinEdit(QWidget* parent) : QSpinBox(parent)
{
    setRange(MIN_VALUE, MAX_VALUE);
    setSingleStep(1);
    setValue(MIN_VALUE);
}

QValidator::State TCSpinEdit::validate(QString& input, int&) const
{
    return IsNumberShape(input) ? QValidator::Acceptable : QValidator::Invalid;
}

void TCSpinEdit::fixup(QString& input) const { input = textFromValue(valueFromText(input)); }

int TCSpinEdit::valueFromText(const QString& text) const
{
    // A whole number of any length: an optional sign, then digits. Past ten significant digits
    // it lies beyond either end of the range, and only its sign says which end is nearer.
    QStringView number = QStringView(text).trimmed();
    const bool negative = number.startsWith(QLatin1Char('-'));
    if (negative || number.startsWith(QLatin1Char('+')))
        number = number.mid(1);
    const auto isDigit = [](QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); };
    if (number.isEmpty() || !std::all_of(number.begin(), number.end(), isDigit))
        return minimum();

    while (number.size() > 1 && number.front() == QLatin1Char('0'))
        number = number.mid(1);
    constexpr qsizetype MAX_INT_DIGITS = 10;
    if (number.size() > MAX_INT_DIGITS)
        return negative ? minimum() : maximum();
    const qint64 magnitude = number.toLongLong();
    return static_cast<int>(std::clamp<qint64>(negative ? -magnitude : magnitude, minimum(), maximum()));
}

QString TCSpinEdit::textFromValue(int value) const { return QString::number(value); }

}  // namespace pondrix
