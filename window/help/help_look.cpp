// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/help/help_look.h"

#include <QFontDatabase>

#include <cmath>

namespace pondrix {

namespace {

// The least contrast for text to count as readable.
constexpr double READABLE_CONTRAST = 4.5;

double Luminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

}  // namespace

QFont DesktopFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // Every property counts as set, so the font the program gives itself never fills one in.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

double ContrastRatio(const QColor& first, const QColor& second)
{
    const double a = Luminance(first);
    const double b = Luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QString HelpStyleSheet(const QPalette& palette)
{
    const QColor page = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    // Headings take the desktop's accent where it reads well, plain text colour otherwise.
    const QColor link = palette.color(QPalette::Link);
    const QColor heading = ContrastRatio(link, page) >= READABLE_CONTRAST ? link : text;
    // Table headers look like the desktop's own header buttons.
    const bool buttonsReadable =
        ContrastRatio(palette.color(QPalette::ButtonText), palette.color(QPalette::Button)) >= READABLE_CONTRAST;
    const QColor headerBack = buttonsReadable ? palette.color(QPalette::Button) : page;
    const QColor headerText = buttonsReadable ? palette.color(QPalette::ButtonText) : text;
    return QStringLiteral(
               "h1, h2, h3 { color: %1; }\n"
               "th { background-color: %2; color: %3; }\n")
        .arg(heading.name(), headerBack.name(), headerText.name());
}

QRect HelpWindowPlace(const QRect& available, const QSize& preferred)
{
    const QSize most(available.width() * 4 / 5, available.height() * 4 / 5);
    QRect place(QPoint(), preferred.boundedTo(most));
    place.moveCenter(available.center());
    return place;
}

}  // namespace pondrix
