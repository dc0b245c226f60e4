// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A solid's dimension drawing for the printed report, rendered from the window's SVG source.
#pragma once

#include <QRectF>
#include <QStringView>

class QPainter;

namespace pondrix {

// Draws the named drawing (a catalogue picture name) into the box, rendered at the given
// resolution in dots per inch. The box is in the painter's device pixels. False for a name
// with no drawing.
bool DrawShapeDrawing(QPainter& painter, const QRectF& box, QStringView pictureName, double dotsPerInch);

}  // namespace pondrix
