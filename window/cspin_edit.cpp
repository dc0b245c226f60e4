#include "cspin_edit.h"

#include <QRegularExpression>

#include <algorithm>

namespace pondrix {

namespace {

// Blanks, an optional sign and digits: what a user may have half-typed into the box.
bool IsNumberShape(const QString& text)
{
    static const QRegularExpression SHAPE(QStringLiteral("^\\s*[+-]?\\d*\\s*$"));
    return SHAPE.match(text).hasMatch();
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
