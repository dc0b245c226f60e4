#include "cspin_edit.h"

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
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    if (!ok)
        return minimum();
    return std::clamp(number, minimum(), maximum());
}

}  // namespace pondrix
