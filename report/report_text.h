// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text laid out in a box as every cell of the report lays it out: wrapped at word boundaries,
// and anywhere in a word too long for the box, so that no text runs past its box. Texts are
// plain: markup stays as it was typed.
#pragma once

#include <Qt>

class QFont;
class QPaintDevice;
class QPainter;
class QString;

namespace pondrix {

struct TTextBox {
    double left;
    double top;
    double width;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool wraps = true;  // false: one line, as a figure is set, whatever its width
};

// The height the text takes in the box, in the device's pixels; draws it with the painter's
// pen where a painter is given.
double LayText(QPainter* painter, const QFont& font, QPaintDevice& device, const TTextBox& box, const QString& text);

// The width the text takes on one line.
double TextAdvance(const QFont& font, QPaintDevice& device, const QString& text);

}  // namespace pondrix
