// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

namespace pondrix {

// Measures and draws text through the same layout steps, so a height taken without a painter
// matches what the same arguments later draw.
double LayText(QPainter* painter, const QFont& font, QPaintDevice& device, const TTextBox& box, const QString& text)
{
    if (text.isEmpty())
        return 0;
    QTextLayout layout(text, font, &device);
    QTextOption option(box.alignment);
    option.setWrapMode(box.wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    double height = 0;
    layout.beginLayout();
    // Lines stack from zero: three of height 12 sit at 0, 12 and 24, and 36 is returned.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    // Only drawing uses the box's left and top; the height leaves them out.
    if (painter)
        layout.draw(painter, QPointF(box.left, box.top));
    return height;
}

double TextAdvance(const QFont& font, QPaintDevice& device, const QString& text)
{
    // The advance is where following text would start, not the bounds of the ink.
    return QFontMetricsF(font, &device).horizontalAdvance(text);
}

}  // namespace pondrix
