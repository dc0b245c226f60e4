// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_rows.h"

#include "core/list_account.h"
#include "core/number_text.h"
#include "core/step_volume.h"
#include "core/utf8_text.h"
#include "format/list_words.h"
#include "model/model_texts.h"

#include <QFileInfo>

#include <algorithm>
#include <string_view>

namespace pondrix {
namespace {

// " mm", " kg/m³", ...: a unit as it follows a figure.
QString After(std::string_view unit) { return QLatin1Char(' ') + QString::fromUtf8(unit); }

// A text from an entry or a file, by the one text rule; the program's own texts are shown as
// they are.
QString Shown(std::string_view text) { return QString::fromUtf8(ShownPiece(text)); }

// The step's word in a list file, as a title: "Material", "Aperture".
QString StepTitleOf(StepKind kind)
{
    // The first letter is replaced in place, so the step's word must not be empty.
    QString title = QString::fromUtf8(format::StepName(kind));
    title[0] = title[0].toUpper();
    return title;
}

// An empty text prints as empty, as the window shows an empty field.
QString WithUnit(const QString& text, const QString& unit) { return text.isEmpty() ? QString() : text + unit; }

// Fills the row from the solid's entry. The name and the quantity are set first, so a step whose
// name is no known shape on this side still shows them, without a picture, dimensions, formula or
// share.
void DescribeSolid(const PartsStep& step, ShapeSide side, const std::string& decimalSeparator, Units units,
                   TReportRow& row)
{
    row.subject = Shown(step.solid.type);
    row.quantity = QString::number(step.solid.quantity);
    const auto kind = FindShape(step.solid.type, side);
    if (!kind)
        return;
    const ShapeInfo& info = InfoOf(*kind);
    const QString length = After(WordsOf(units).length);
    row.picture = QString::fromUtf8(info.pictureName);
    row.dimensions.push_back({QStringLiteral("a"), Shown(step.solid.a) + length, QString::fromUtf8(info.meaningA)});
    // Letter a is listed for each known shape, b and c only where the shape uses them. A shape
    // with b but no c therefore gets two dimension lines, whatever text the entry holds for c.
    if (info.usesB)
        row.dimensions.push_back({QStringLiteral("b"), Shown(step.solid.b) + length, QString::fromUtf8(info.meaningB)});
    if (info.usesC)
        row.dimensions.push_back({QStringLiteral("c"), Shown(step.solid.c) + length, QString::fromUtf8(info.meaningC)});
    // Without a volume the formula and the share stay empty, and the sheet then prints no formula
    // line.
    if (const auto volume = StepVolumeOf(step, decimalSeparator, units)) {
        row.formula = QString::fromUtf8(volume->formula);
        row.share = QString::fromUtf8(volume->share);
    }
}

// Fills the row of a model step. A model has no lettered dimensions, so modelLines takes their
// place, in the order they are printed: how it was used, the box it fits in, and where its volume
// comes from.
void DescribeModel(const PartsStep& step, const TReportInput& input, Units units, TReportRow& row)
{
    // Only the file's name is shown, without its folders; the lookup in models below needs the
    // step's text unchanged.
    row.subject = Shown(QFileInfo(QString::fromStdString(step.model.file)).fileName().toStdString());
    row.quantity = QString::number(step.model.quantity);
    row.modelLines.push_back(step.model.side == ShapeSide::Objects ? QStringLiteral("added as an object")
                                                                   : QStringLiteral("cut out as an aperture"));
    // Where the file has no measurement, the box line and the drawing are both left out and the
    // other two lines remain.
    if (const auto measured = input.models.find(step.model.file); measured != input.models.end()) {
        row.modelLines.push_back(
            QString::fromUtf8(model::FitsInText(measured->second.size, input.decimalSeparator, units)));
        row.drawing = measured->second.drawing;
    }
    row.modelLines.push_back(QString::fromUtf8(model::MEASURED_FROM_THE_FILE));
    if (const auto volume = StepVolumeOf(step, input.decimalSeparator, units)) {
        row.formula = QString::fromUtf8(volume->formula);
        row.share = QString::fromUtf8(volume->share);
    }
}

// What an undo or a reset did, in words.
QString NoteOf(const PartsStep& step, std::size_t backBefore)
{
    // A backBefore of 4 gives "Undo: back to the totals before step 4". The number counts steps of
    // the whole list, as the history numbers its rows.
    if (step.kind == StepKind::Undo)
        return QStringLiteral("Undo: back to the totals before step %1").arg(backBefore);
    if (step.kind == StepKind::Reset)
        return QStringLiteral("Reset: everything cleared");
    return {};
}

// Where the columns name no unit, each figure says its own.
void GiveFiguresTheirUnits(const UnitWords& words, TReportRow& row)
{
    // Changes the row in place, so it must run once a row: a second call would add the units
    // again. Empty figures stay empty through WithUnit. The formula is not touched here.
    for (QString* volume : {&row.share, &row.volume})
        *volume = WithUnit(*volume, After(words.volume));
    row.weight = WithUnit(row.weight, After(words.weight));
}

// Builds one row from one step. The step's fields are shared between kinds: material holds a
// material, a part's name or a note, density holds a density or a price, and solid.quantity also
// holds the number of pieces. The kind must therefore be tested before a field is read. The units
// are those in force after this step, not those the list ends in.
TReportRow RowOf(const PartsStep& step, std::size_t number, std::size_t backBefore, Units units,
                 const TReportInput& input)
{
    const std::string& separator = input.decimalSeparator;
    TReportRow row;
    row.number = QString::number(number);
    row.step = StepTitleOf(step.kind);
    if (step.kind == StepKind::Material)
        row.subject = Shown(step.material);
    if (step.kind == StepKind::Density)
        row.subject = Shown(step.density) + After(WordsOf(units).density);
    if (step.kind == StepKind::Units)
        row.subject = QString::fromUtf8(WordsOf(step.units).title);
    if (step.kind == StepKind::Pieces)
        row.subject = QString::number(step.solid.quantity);
    // A price step keeps its amount in density and its currency in solid.type: "2,10" and "€"
    // become "2,10 € per kg". An empty amount means the price was taken away.
    if (step.kind == StepKind::Price)
        row.subject = step.density.empty() ? QStringLiteral("none")
                                           : Shown(step.density) + After(step.solid.type) + QStringLiteral(" per ") +
                                                 QString::fromUtf8(WordsOf(units).weight);
    // SideOf gives a side only for the kinds that add or cut out a solid, so other steps skip the
    // solid's fields.
    if (const auto side = SideOf(step.kind))
        DescribeSolid(step, *side, separator, units, row);
    if (step.kind == StepKind::Model)
        DescribeModel(step, input, units, row);
    // Empty for kinds other than undo and reset, which leaves the field free for the part's name
    // or the note set below.
    row.note = NoteOf(step, backBefore);
    // A name or a note is a line of text, across the solid and its dimensions.
    if (step.kind == StepKind::Part || step.kind == StepKind::Note)
        row.note = QString::fromUtf8(ReadableText(step.material));
    row.error = QString::fromUtf8(step.error);
    row.volume = QString::fromUtf8(step.volume);
    row.weight = QString::fromUtf8(step.weight);
    return row;
}

// The summary's material line: the material box's text, left out where it names nothing; one
// of the user's own materials is said to be so.
QString MaterialLine(std::string_view material, const std::vector<std::string>& own)
{
    // The box's starting text is a prompt and no material. The empty line returned here makes the
    // sheet leave out its "Material" line.
    if (material == Session::MATERIAL_START)
        return {};
    // The name is compared as it was entered, before Shown can change it; comparing the shown text
    // could miss a match.
    const bool isOwn = std::find(own.begin(), own.end(), material) != own.end();
    return Shown(material) + (isOwn ? QStringLiteral(" (own material)") : QString());
}

// Names what the window shows now beside the density the weight was worked out at. With a material
// it reads "Copper (8940 kg/m³)", without one just "8940 kg/m³".
QString OtherShownSentence(const OtherShown& other, const QString& weighedDensity, const QString& densityUnit)
{
    const QString density = Shown(other.density) + densityUnit;
    // Both texts go into one arg call, which fills the places in a single pass. With two chained
    // calls, a "%2" inside a material's name would be taken for a place to fill.
    const QString shown =
        other.material.empty() ? density : QStringLiteral("%1 (%2)").arg(Shown(other.material), density);
    return QStringLiteral("The window now shows %1; the weight above is at %2, as of the last add.")
        .arg(shown, weighedDensity);
}

// Gathers the closing texts. Fields that do not apply are left empty, and the sheet tests for that
// to leave out a line, so an empty text must not be given a unit or a label here.
TReportSummary SummaryOf(const TReportInput& input, const ListAccount& account)
{
    const SessionView& shown = input.final;
    const UnitWords& words = WordsOf(shown.units);
    const QString densityUnit = After(words.density);
    TReportSummary summary;
    // Once an add has worked out a weight, the material and density come from that add and not
    // from the window, which may have changed since. Otherwise the printed weight would stand
    // beside a density it was not worked out with.
    if (account.weighed) {
        summary.material = MaterialLine(account.weighed->material, input.ownMaterials);
        summary.density =
            QString::fromUtf8(FormatDensity(account.weighed->density, input.decimalSeparator)) + densityUnit;
        // Nothing is returned where the window still agrees with the weighing, and the sentence is
        // then left out.
        if (const auto other = OtherShownThan(*account.weighed, shown.material, shown.density))
            summary.otherShown = OtherShownSentence(*other, summary.density, densityUnit);
    } else {
        summary.material = MaterialLine(shown.material, input.ownMaterials);
        // Before any weighing the density is the box's own text, which may be empty, so it goes
        // through WithUnit.
        summary.density = WithUnit(Shown(shown.density), densityUnit);
    }
    summary.volume = WithUnit(QString::fromUtf8(shown.volume), After(words.volume));
    summary.weight = WithUnit(QString::fromUtf8(shown.weight), After(words.weight));
    const PieceTotals& totals = input.totals;
    summary.pieces = QString::number(totals.pieces);
    summary.volumeLabel = QStringLiteral("Volume of one piece");
    summary.weightLabel = QStringLiteral("Weight of one piece");
    // Shared by the labels below: 1 gives "Weight of 1 piece", 50 gives "Weight of all 50 pieces".
    const QString all =
        totals.pieces == 1 ? QStringLiteral("1 piece") : QStringLiteral("all %1 pieces").arg(totals.pieces);
    summary.allVolumeLabel = QStringLiteral("Volume of %1").arg(all);
    summary.allWeightLabel = QStringLiteral("Weight of %1").arg(all);
    summary.allVolume = WithUnit(QString::fromUtf8(totals.allVolume), After(words.volume));
    summary.allWeight = WithUnit(QString::fromUtf8(totals.allWeight), After(words.weight));
    if (account.belowZero)
        summary.volumeNote = QString::fromUtf8(CUT_OUT_MORE);
    // An empty price leaves all the cost fields empty too. The sheet and the cost note both go by
    // the price alone, so costs must not be set without it. The amounts already carry their
    // currency.
    if (!input.price.isEmpty()) {
        summary.price = input.price + QStringLiteral(" per ") + QString::fromUtf8(words.weight);
        summary.costLabel = QStringLiteral("Material cost of one piece");
        summary.cost = input.cost;
        summary.allCostLabel = QStringLiteral("Material cost of %1").arg(all);
        summary.allCost = input.allCost;
    }
    return summary;
}

}  // namespace

// Accounts for the whole list first, then builds the rows for the chosen form and the summary. The
// form decides which steps become rows; the account and the totals are the same for both.
TReportTexts ReportTexts(const TReportInput& input)
{
    const ListAccount account = AccountForList(input.steps, input.decimalSeparator);
    TReportTexts texts;
    if (!input.filePath.isEmpty())
        texts.fileLine = QStringLiteral("File: ") + Shown(QFileInfo(input.filePath).fileName().toStdString());
    // The list is in one units where every step left the units the window ends in.
    const bool oneUnits = std::all_of(account.unitsAfter.begin(), account.unitsAfter.end(),
                                      [&input](Units units) { return units == input.final.units; });
    // For a list that changes from millimetres to inches, the earlier steps differ from the final
    // units, so both column units stay empty and addRow puts a unit on each figure instead. An
    // empty list counts as being in one units.
    if (oneUnits) {
        texts.volumeUnit = QString::fromUtf8(WordsOf(input.final.units).volume);
        texts.weightUnit = QString::fromUtf8(WordsOf(input.final.units).weight);
    }
    texts.part = QString::fromUtf8(ReadableText(input.final.part));
    texts.note = QString::fromUtf8(ReadableText(input.final.note));
    // The index finds the step and its entries in the account, which run parallel to the steps;
    // the number is only what is printed. They differ in a quote: a composition of steps 0 and 3
    // is numbered 1 and 2.
    const auto addRow = [&](std::size_t index, std::size_t number) {
        const Units units = account.unitsAfter[index];
        texts.rows.push_back(RowOf(input.steps[index], number, account.backBefore[index], units, input));
        if (!oneUnits)
            GiveFiguresTheirUnits(WordsOf(units), texts.rows.back());
    };
    if (input.form == ReportForm::History) {
        texts.rows.reserve(input.steps.size());
        for (std::size_t index = 0; index < input.steps.size(); ++index)
            addRow(index, index + 1);
    } else {
        texts.rows.reserve(account.composition.size());
        for (std::size_t index : account.composition) {
            // The size is read before the row is added, so the first row is numbered 1. The
            // density is then appended to the row just added.
            addRow(index, texts.rows.size() + 1);
            const PartsStep& step = input.steps[index];
            // A material's row says the density it gave, as the parts list does.
            if (step.kind == StepKind::Material && !step.density.empty())
                texts.rows.back().subject +=
                    QStringLiteral(", ") + Shown(step.density) + After(WordsOf(account.unitsAfter[index]).density);
        }
    }
    texts.summary = SummaryOf(input, account);
    texts.notes = QString::fromUtf8(FIVE_DIGITS_NOTE);
    // Needs the summary built above. A history prints no costs, so it gets no cost note even where
    // a price is given.
    if (input.form == ReportForm::Quote && !texts.summary.price.isEmpty())
        texts.notes += QLatin1Char(' ') + QString::fromUtf8(COST_NOTE);
    return texts;
}

}  // namespace pondrix
