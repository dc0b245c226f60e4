// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/parts_list/parts_list_rows.h"

#include "core/figure_text.h"
#include "core/shapes.h"
#include "core/step_volume.h"
#include "core/utf8_text.h"
#include "format/list_words.h"
#include "window/access/spoken_names.h"

#include <string_view>

namespace pondrix {

namespace {

// Turns the steps that make up the part into rows of finished text, so that the table only looks
// them up. PartsListRows goes through the composition and calls RowOf for each place; RowOf fills
// the title, totals and units, and hands solids and models to a helper for their subject, quantity
// and own volume. Shown and spoken texts are built side by side from the same step, and fields
// that do not apply to a kind of step stay empty.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
// A text from an entry or a file, by the one text rule.
QString Shown(std::string_view text) { return Text(ShownPiece(text)); }

// The step's word in a list file, as a title: "Material", "Aperture".
QString StepTitleOf(StepKind kind)
{
    QString title = Text(format::StepName(kind));
    // Needs a name of at least one character, as the first one is written to.
    title[0] = title[0].toUpper();
    return title;
}

void DescribeSolid(const PartsStep& step, Units units, const std::string& decimalSeparator, TPartsListRow& row)
{
    const UnitWords& words = WordsOf(units);
    row.subject = Shown(step.solid.type);
    row.spokenSubject = row.subject;
    row.quantity = QString::number(step.solid.quantity);
    row.spokenQuantity = QStringLiteral("quantity %1").arg(step.solid.quantity);
    const std::array texts{&step.solid.a, &step.solid.b, &step.solid.c};
    // SideOf is dereferenced without a test, so this may be called only for kinds that have a
    // side; RowOf checks that first. A type FindShape does not know leaves info null, and the row
    // is still made.
    const auto kind = FindShape(step.solid.type, *SideOf(step.kind));
    const ShapeInfo* info = kind ? &InfoOf(*kind) : nullptr;
    // An add reads a whatever its type, and b and c where the solid uses them.
    row.reads = {true, info && info->usesB, info && info->usesC};
    // With an unknown type the letters stand in for the meanings: 14 in a is then shown as "14 mm
    // (a)".
    const std::array<std::string_view, 3> meanings{info ? info->meaningA : "a", info ? info->meaningB : "b",
                                                   info ? info->meaningC : "c"};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Filled before the check and without Shown, so a dimension that is not read has an entry
        // but an empty cell, and setData compares new text with the entry as it was stored.
        row.entries[i] = Text(*texts[i]);
        if (!row.reads[i])
            continue;
        const QString shown = Shown(*texts[i]);
        row.dimensions[i] = QStringLiteral("%1 %2 (%3)").arg(shown, Text(words.length), Text(meanings[i]));
        row.spokenDimensions[i] = QStringLiteral("%1 %2 %3").arg(Text(meanings[i]), shown, Text(words.lengthName));
    }
    if (!info)
        row.spokenSubject += QStringLiteral(", which names no solid");
    // Without a volume both texts stay empty. The spoken figure is solidShare in the solid's own
    // unit, so it can differ from the number in the cell.
    if (const auto volume = StepVolumeOf(step, decimalSeparator, units)) {
        row.share = Text(volume->share);
        row.spokenShare = SpokenFigure(Text(volume->solidShare)) + QLatin1Char(' ') + Text(words.solidVolumeName);
    }
}

// A model measured from a file: its file's name and its quantity; its volume is the file's.
void DescribeModel(const PartsStep& step, Units units, const std::string& decimalSeparator, TPartsListRow& row)
{
    const UnitWords& words = WordsOf(units);
    row.subject = Shown(step.model.file);
    row.spokenSubject = row.subject;
    row.quantity = QString::number(step.model.quantity);
    row.spokenQuantity = QStringLiteral("quantity %1").arg(step.model.quantity);
    if (const auto volume = StepVolumeOf(step, decimalSeparator, units)) {
        row.share = Text(volume->share);
        row.spokenShare = SpokenFigure(Text(volume->solidShare)) + QLatin1Char(' ') + Text(words.solidVolumeName);
    }
}

QString SpokenTotal(const QString& shown, const QString& unit)
{
    // An empty total stays empty, or the unit would be read out with no figure before it.
    return shown.isEmpty() ? QString() : SpokenFigure(SpokenNumber(shown)) + unit;
}

TPartsListRow RowOf(const PartsStep& step, std::size_t index, std::size_t number, Units units,
                    const std::string& separator)
{
    const UnitWords& words = WordsOf(units);
    TPartsListRow row;
    row.step = index;
    row.kind = step.kind;
    row.title = QStringLiteral("%1 %2").arg(StepTitleOf(step.kind)).arg(number);
    if (step.kind == StepKind::Material) {
        // All three texts go in by one arg call, so a "%2" within a material's name stays as it is
        // instead of being filled in.
        row.subject = QStringLiteral("%1, %2 %3").arg(Shown(step.material), Shown(step.density), Text(words.density));
        row.spokenSubject = QStringLiteral("%1, %2 %3")
                                .arg(Shown(step.material), SpokenNumber(Shown(step.density)), Text(words.densityName));
    } else if (step.kind == StepKind::Density) {
        row.subject = Shown(step.density) + QLatin1Char(' ') + Text(words.density);
        row.spokenSubject = SpokenNumber(Shown(step.density)) + QLatin1Char(' ') + Text(words.densityName);
    } else if (SideOf(step.kind)) {
        DescribeSolid(step, units, separator, row);
    } else if (step.kind == StepKind::Model) {
        DescribeModel(step, units, separator, row);
    }
    row.volume = Text(step.volume);
    row.weight = Text(step.weight);
    row.volumeUnit = Text(words.volume);
    row.weightUnit = Text(words.weight);
    row.lengthName = Text(words.lengthName);
    row.spokenVolume = SpokenTotal(row.volume, QStringLiteral(" %1 after it").arg(Text(words.volumeName)));
    row.spokenWeight = SpokenTotal(row.weight, QStringLiteral(" %1 after it").arg(Text(words.weightName)));
    row.error = Text(step.error);
    // Has to follow the helpers above, as it replaces the volume they may have set: a failed step
    // is heard as failed.
    if (!row.error.isEmpty())
        row.spokenShare = QStringLiteral("failed: ") + row.error;
    return row;
}

}  // namespace

// Just a minus in first place becomes a word; a hyphen further in is kept.
QString SpokenFigure(const QString& figure)
{
    QString spoken = figure;
    spoken.replace(QChar(0x00A0), QLatin1Char(' '));
    if (spoken.startsWith(QLatin1Char('-')))
        spoken.replace(0, 1, QStringLiteral("minus "));
    return spoken;
}

std::vector<TPartsListRow> PartsListRows(const PartsList& steps, const std::vector<std::size_t>& composition,
                                         const std::vector<Units>& unitsAfter, const std::string& decimalSeparator)
{
    std::vector<TPartsListRow> rows;
    rows.reserve(composition.size());
    // The composition holds places in the list, which index both steps and unitsAfter, while
    // titles count rows: places 0, 2 and 5 become rows numbered 1, 2 and 3.
    for (std::size_t index : composition)
        rows.push_back(RowOf(steps[index], index, rows.size() + 1, unitsAfter[index], decimalSeparator));
    return rows;
}

}  // namespace pondrix
