// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the help window follows the desktop: its font, its colours and its size.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QString>

namespace pondrix {

// The desktop's font for ordinary text, whatever font the program has given its own window.
QFont DesktopFont();

// The contrast ratio of two colours as the web's accessibility guidelines define it: 1 for
// equal colours, 21 for black on white.
double ContrastRatio(const QColor& first, const QColor& second);

// The default style of the help text, in the palette's colours: headings and table headers
// stay readable on light and dark desktops alike.
QString HelpStyleSheet(const QPalette& palette);

// Where the help window opens: its preferred size, but never more than 80 % of the screen's
// available area either way, centred in that area.
QRect HelpWindowPlace(const QRect& available, const QSize& preferred);

}  // namespace pondrix
