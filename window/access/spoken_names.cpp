// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/access/spoken_names.h"

#include "core/shapes.h"

#include <QStringList>

#include <array>
#include <string_view>

namespace pondrix {

namespace {

// Builds the sentences a screen reader speaks from a solid's table entry, the chosen units and
// numbers already formatted as text. The small helpers supply the lower-cased solid name, the
// letter and the meaning, and the public functions join these into labels, descriptions and
// summaries. Nothing is stored between calls, so they can be called in any order.
QString SolidName(const ShapeInfo& info) { return QString::fromUtf8(info.listText).toLower(); }

std::string_view Meaning(const ShapeInfo& info, int index)
{
    const std::array meanings{info.meaningA, info.meaningB, info.meaningC};
    // The checked access throws std::out_of_range for an index outside 0 to 2; a negative one
    // becomes a huge unsigned value and throws too.
    return meanings.at(static_cast<std::size_t>(index));
}

QChar Letter(int index) { return QChar(u'a' + index); }

// A meaning that does not already say what it belongs to is said to be the solid's own:
// "diameter" becomes "diameter of the cylinder", "height of the cap" stays as it is.
QString Phrase(const ShapeInfo& info, int index)
{
    QString phrase = QString::fromUtf8(Meaning(info, index));
    if (!phrase.contains(QLatin1String(" of ")))
        phrase += QLatin1String(" of the ") + SolidName(info);
    return phrase;
}

}  // namespace

QString DimensionLabelName(const ShapeInfo& info, int index, Units units)
{
    return QString(Letter(index)) + QLatin1String(", ") + Phrase(info, index) + QLatin1String(", in ") +
           QString::fromUtf8(WordsOf(units).lengthName);
}

QString DimensionEntryName(const ShapeInfo& info, int index, Units units)
{
    return DimensionLabelName(info, index, units);
}

QString DimensionEntryDescription(const ShapeInfo& info, ShapeSide side)
{
    return (side == ShapeSide::Objects ? QLatin1String("Object: ") : QLatin1String("Aperture: ")) + SolidName(info);
}

QString DrawingName(const ShapeInfo& info)
{
    // Dimension a is spoken for every solid, while b and c depend on the solid's flags.
    const std::array used{true, info.usesB, info.usesC};
    QStringList parts;
    for (int index = 0; index < 3; ++index) {
        // Uses the bare meaning, not Phrase, because the sentence has already named the solid.
        if (used[static_cast<std::size_t>(index)])
            parts << QString(Letter(index)) + QLatin1String(" is the ") + QString::fromUtf8(Meaning(info, index));
    }
    return QLatin1String("Drawing of the ") + SolidName(info) + QLatin1String(": ") + parts.join(QLatin1String(", "));
}

QString UnknownSolidName(const QString& typeText)
{
    return QLatin1String("No solid is named '") + typeText + QLatin1String("'; the drawing is blank");
}

QString ModelSummaryName(const QString& fileName, std::size_t solids, const QString& cubicMillimetres,
                         const QString& cubicInches, const std::array<QString, 3>& sides, Units units)
{
    const QString count = solids == 1 ? QStringLiteral("1 solid") : QStringLiteral("%1 solids").arg(solids);
    QString volume = QStringLiteral("volume %1 cubic millimetres").arg(cubicMillimetres);
    // An empty text leaves the cubic inches out, along with their leading comma.
    if (!cubicInches.isEmpty())
        volume += QStringLiteral(", %1 cubic inches").arg(cubicInches);
    // One arg call fills all the places in a single pass, so a file name that itself contains "%2"
    // is spoken as it stands.
    return QStringLiteral("%1: %2, %3, fits in %4 by %5 by %6 %7")
        .arg(fileName, count, volume, sides[0], sides[1], sides[2],
             units == Units::Inches ? QStringLiteral("inches") : QStringLiteral("millimetres"));
}

QString SpokenNumber(const QString& shown)
{
    // The decimal separator is whatever stands between digits last; a sign is no separator.
    qsizetype point = shown.size() - 1;
    while (point >= 0 && shown[point].isDigit())
        --point;
    // No fraction to trim: "100" runs point down to -1, "-5" stops at 0, and a text ending in a
    // non-digit stops at its last character. Empty text also returns here.
    if (point <= 0 || point == shown.size() - 1 || !shown[point - 1].isDigit())
        return shown;
    QString spoken = shown;
    // Stops at the separator at the latest, so zeros of the whole part survive: "10.00" becomes
    // "10." and then "10".
    while (spoken.endsWith(QLatin1Char('0')))
        spoken.chop(1);
    if (spoken.size() - 1 == point)
        spoken.chop(1);
    return spoken;
}

}  // namespace pondrix
