// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_sheet.h"

#include "model/drawing_fit.h"
#include "report/report_drawing.h"
#include "report/report_rows.h"
#include "report/report_text.h"

#include "pondrix_config.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>
#include <vector>

namespace pondrix {
namespace {

// Every length below is in points (1/72 inch) and turned into device pixels when drawn.
constexpr double CELL_PAD = 4;
constexpr double LINE_GAP = 3;
constexpr double LETTER_COLUMN = 54;  // "a = 100 mm" beside its meaning
constexpr double SUMMARY_GAP = 16;
constexpr double SUMMARY_PAD = 10;
constexpr double SUMMARY_LABEL = 150;             // the least room for a label: "Weight of all 50 pieces"
constexpr double SUMMARY_LABEL_GAP = 12;          // between the widest label and the values
constexpr double LEAST_FLEXIBLE = 0.6;            // of its width, the least a text column gives figures
constexpr double NOTE_GAP = 14;                   // between a total and its note
constexpr double DRAWING_ASPECT = 375.0 / 575.0;  // the drawings' height to width
constexpr double MAX_DRAWING_DPI = 600;

const QColor INK(Qt::black);
const QColor QUIET_INK(0x45, 0x45, 0x45);
const QColor ERROR_INK(0xa0, 0x10, 0x10);
const QColor RULE(0x9a, 0x9a, 0x9a);
const QColor HEADER_GROUND(0xe6, 0xe6, 0xe6);

enum class Column { Number, Step, Solid, Dimensions, Quantity, Share, Volume, Weight };

// Which unit a column's title names, where the whole list is in one units.
enum class TitleUnit { None, Volume, Weight };

struct ColumnRow {
    Column column;
    const char* title;
    TitleUnit unit;
    double width;  // at the A4 width; scaled to the page
    bool alignRight;
};

// The volume and weight columns are running totals, the share column the step's own part.
constexpr std::array<ColumnRow, 8> HISTORY_COLUMNS{{
    {Column::Number, "No.", TitleUnit::None, 24, true},
    {Column::Step, "Step", TitleUnit::None, 46, false},
    {Column::Solid, "Solid", TitleUnit::None, 70, false},
    {Column::Dimensions, "Dimensions", TitleUnit::None, 130, false},
    {Column::Quantity, "Qty", TitleUnit::None, 24, true},
    {Column::Share, "Own volume", TitleUnit::Volume, 72, true},
    {Column::Volume, "Volume after step", TitleUnit::Volume, 72, true},
    {Column::Weight, "Weight after step", TitleUnit::Weight, 72, true},
}};

// The quote's rows are the part as it is made: each solid's own volume, no running totals.
constexpr std::array<ColumnRow, 6> QUOTE_COLUMNS{{
    {Column::Number, "No.", TitleUnit::None, 24, true},
    {Column::Step, "Step", TitleUnit::None, 50, false},
    {Column::Solid, "Solid", TitleUnit::None, 96, false},
    {Column::Dimensions, "Dimensions", TitleUnit::None, 200, false},
    {Column::Quantity, "Qty", TitleUnit::None, 28, true},
    {Column::Share, "Own volume", TitleUnit::Volume, 90, true},
}};

bool IsFigure(Column column)
{
    return column == Column::Quantity || column == Column::Share || column == Column::Volume ||
           column == Column::Weight;
}

// A figure column's text of a row.
const QString& FigureOf(const TReportRow& row, Column column)
{
    switch (column) {
    case Column::Quantity:
        return row.quantity;
    case Column::Share:
        return row.share;
    case Column::Volume:
        return row.volume;
    default:
        return row.weight;
    }
}

struct TextStyle {
    double points;
    bool bold = false;
};

constexpr TextStyle TITLE{16, true};
constexpr TextStyle PART{13, true};
constexpr TextStyle META{9};
constexpr TextStyle HEAD{8.5, true};
constexpr TextStyle BODY{9};
constexpr TextStyle SUBJECT{9, true};
constexpr TextStyle MEANING{8};
constexpr TextStyle FORMULA{8.5};
constexpr TextStyle FOOTER{8};
constexpr TextStyle SUMMARY{10};
constexpr TextStyle SUMMARY_LABEL_STYLE{10, true};
constexpr TextStyle BIG{18, true};

// The report's pages: which rows each holds and whether the summary ends it.
struct Page {
    std::size_t firstRow = 0;
    std::size_t endRow = 0;
    bool summary = false;
};

// Each Place function lays out its part from the top it is given and returns the height the
// part takes. It paints only while a painter is set, so that the page breaks are measured by
// the very code that paints.
class TSheetPainter {
public:
    TSheetPainter(QPrinter& printer, const TReportInput& input)
        : printer_(printer),
          input_(input),
          texts_(ReportTexts(input)),
          dpi_(printer.resolution()),
          page_(printer.pageLayout().paintRectPixels(printer.resolution()))
    {
        if (input.form == ReportForm::Quote)
            columns_.assign(QUOTE_COLUMNS.begin(), QUOTE_COLUMNS.end());
        else
            columns_.assign(HISTORY_COLUMNS.begin(), HISTORY_COLUMNS.end());
        SizeColumns();
        summaryLabel_ = SummaryLabelWidth();
    }

    bool Paint()
    {
        QPainter painter;
        if (!painter.begin(&printer_))
            return false;
        painter_ = &painter;
        const std::vector<Page> pages = Paginate();
        for (std::size_t index = 0; index < pages.size(); ++index) {
            if (index > 0 && !printer_.newPage())
                return false;
            PaintPage(pages[index], index + 1, pages.size());
        }
        return painter.end();
    }

private:
    double Pt(double points) const { return points * dpi_ / 72.0; }

    QFont Font(const TextStyle& style) const
    {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setStyleHint(QFont::SansSerif);
        font.setPointSizeF(style.points);
        font.setBold(style.bold);
        return font;
    }

    // Each column's share of the page: the natural widths scaled to it, each figure column
    // widened to its widest text, the room taken from the text columns, which wrap, down to
    // LEAST_FLEXIBLE of theirs. Figures that still do not fit are set smaller (PlaceFigure).
    void SizeColumns()
    {
        const double natural = std::accumulate(columns_.begin(), columns_.end(), 0.0,
                                               [](double sum, const ColumnRow& row) { return sum + row.width; });
        const double scale = page_.width() / Pt(natural);
        widths_.clear();
        for (const ColumnRow& column : columns_) {
            double width = Pt(column.width) * scale;
            if (IsFigure(column.column)) {
                for (const TReportRow& row : texts_.rows)
                    width = std::max(
                        width, TextAdvance(Font(BODY), printer_, FigureOf(row, column.column)) + 2 * Pt(CELL_PAD));
            }
            widths_.push_back(width);
        }
        double excess = std::accumulate(widths_.begin(), widths_.end(), 0.0) - page_.width();
        for (Column flexible : {Column::Dimensions, Column::Solid, Column::Step}) {
            for (std::size_t i = 0; i < columns_.size() && excess > 0; ++i) {
                if (columns_[i].column != flexible)
                    continue;
                const double least = Pt(columns_[i].width) * scale * LEAST_FLEXIBLE;
                const double given = std::min(excess, std::max(0.0, widths_[i] - least));
                widths_[i] -= given;
                excess -= given;
            }
        }
        if (excess <= 0)
            return;
        double figures = 0;
        for (std::size_t i = 0; i < columns_.size(); ++i)
            figures += IsFigure(columns_[i].column) ? widths_[i] : 0;
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            if (IsFigure(columns_[i].column))
                widths_[i] *= (figures - excess) / figures;
        }
    }

    Column LastColumn() const { return columns_.back().column; }

    double ColumnLeft(Column column) const
    {
        double left = 0;
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            if (columns_[i].column == column)
                break;
            left += widths_[i];
        }
        return left;
    }

    double ColumnWidth(Column column) const
    {
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            if (columns_[i].column == column)
                return widths_[i];
        }
        return 0;
    }

    // The cell's inner box: the column less its padding.
    double InnerLeft(Column column) const { return ColumnLeft(column) + Pt(CELL_PAD); }
    double InnerWidth(Column column) const { return ColumnWidth(column) - 2 * Pt(CELL_PAD); }
    // The inner width of the cells from one column to another, as one.
    double SpanWidth(Column first, Column last) const
    {
        return ColumnLeft(last) + ColumnWidth(last) - ColumnLeft(first) - 2 * Pt(CELL_PAD);
    }

    double BodyBottom() const { return page_.height() - FooterHeight(); }

    // --- text and rules

    double PlaceText(const TextStyle& style, const QColor& ink, double left, double top, double width,
                     const QString& text, bool alignRight = false)
    {
        if (painter_)
            painter_->setPen(ink);
        return LayText(painter_, Font(style), printer_, {left, top, width, alignRight ? Qt::AlignRight : Qt::AlignLeft},
                       text);
    }

    // A figure on one line, in the type given or, where it would not fit, smaller: a number is
    // never broken.
    double PlaceFigure(const TextStyle& style, const QColor& ink, double left, double top, double width,
                       const QString& text, bool alignRight)
    {
        QFont font = Font(style);
        const double advance = TextAdvance(font, printer_, text);
        if (advance > width && advance > 0)
            font.setPointSizeF(style.points * width / advance * 0.98);
        if (painter_)
            painter_->setPen(ink);
        return LayText(painter_, font, printer_, {left, top, width, alignRight ? Qt::AlignRight : Qt::AlignLeft, false},
                       text);
    }

    // The height of the text in a box of the width given, or of the page's width.
    double LaidHeight(const TextStyle& style, double width, const QString& text) const
    {
        return LayText(nullptr, Font(style), printer_, {0, 0, width}, text);
    }
    double TextHeight(const TextStyle& style, const QString& text) const
    {
        return LaidHeight(style, page_.width(), text);
    }

    void PlaceRule(double top, double points, const QColor& colour)
    {
        if (!painter_)
            return;
        painter_->setPen(QPen(colour, Pt(points)));
        painter_->drawLine(QPointF(0, top), QPointF(page_.width(), top));
    }

    // --- the parts of a page

    bool Quote() const { return input_.form == ReportForm::Quote; }

    // The title and the date, the part and its note, and the file.
    double PlaceHeader()
    {
        const QString date = (input_.date.isValid() ? input_.date : QDate::currentDate()).toString(Qt::ISODate);
        const QString heading = Quote() ? QStringLiteral("Quote") : QStringLiteral(PONDRIX_CAPTION " — parts list");
        const double title = PlaceText(TITLE, INK, 0, 0,
                                       page_.width() - TextAdvance(Font(META), printer_, date) - Pt(NOTE_GAP), heading);
        PlaceText(META, INK, 0, title - TextHeight(META, date), page_.width(), date, true);
        double y = title + Pt(LINE_GAP);
        if (!texts_.part.isEmpty())
            y += PlaceText(PART, INK, 0, y, page_.width(), texts_.part) + Pt(1);
        if (!texts_.note.isEmpty())
            y += PlaceText(BODY, INK, 0, y, page_.width(), texts_.note) + Pt(1);
        const QString file = texts_.fileLine.isEmpty() && Quote() ? QStringLiteral("File: not saved") : texts_.fileLine;
        PlaceText(META, QUIET_INK, 0, y, page_.width(), file);
        y += TextHeight(META, QStringLiteral("File")) + Pt(4);
        PlaceRule(y, 1.2, INK);
        return y + Pt(4);
    }

    // The quote's material and the density its weight was worked out with, above the rows.
    double PlaceMaterial(double top)
    {
        const TReportSummary& summary = texts_.summary;
        double y = top + Pt(LINE_GAP);
        if (!summary.material.isEmpty())
            y +=
                PlaceSummaryLine(y, SUMMARY_LABEL_STYLE, SUMMARY, QStringLiteral("Material"), summary.material) + Pt(2);
        y += PlaceSummaryLine(y, SUMMARY_LABEL_STYLE, SUMMARY, QStringLiteral("Density"), summary.density);
        return y + Pt(8) - top;
    }

    double PlaceTableHeader(double top)
    {
        double height = 0;
        for (const ColumnRow& column : columns_)
            height = std::max(height, LaidHeight(HEAD, InnerWidth(column.column), Title(column)));
        height += 2 * Pt(CELL_PAD);
        if (painter_)
            painter_->fillRect(QRectF(0, top, page_.width(), height), HEADER_GROUND);
        for (const ColumnRow& column : columns_) {
            PlaceText(HEAD, INK, InnerLeft(column.column), top + Pt(CELL_PAD), InnerWidth(column.column), Title(column),
                      column.alignRight);
        }
        PlaceRule(top + height, 0.8, INK);
        return height;
    }

    // "Own volume, m³"; without the unit where the list changes its units.
    QString Title(const ColumnRow& column) const
    {
        const QString unit = column.unit == TitleUnit::Volume   ? texts_.volumeUnit
                             : column.unit == TitleUnit::Weight ? texts_.weightUnit
                                                                : QString();
        const QString title = QString::fromUtf8(column.title);
        return unit.isEmpty() ? title : title + QStringLiteral(", ") + unit;
    }

    double PlaceRow(const TReportRow& row, double top)
    {
        const double y = top + Pt(CELL_PAD);
        const double number =
            PlaceText(BODY, INK, InnerLeft(Column::Number), y, InnerWidth(Column::Number), row.number, true);
        const double step = PlaceText(BODY, INK, InnerLeft(Column::Step), y, InnerWidth(Column::Step), row.step);
        const double solid = PlaceSolid(row, y);
        const double note =
            PlaceText(BODY, INK, InnerLeft(Column::Solid), y, SpanWidth(Column::Solid, Column::Dimensions), row.note);
        // The formula and the error run under the dimensions and the figures, across them all.
        double below = std::max(PlaceDimensions(row, y), PlaceFigures(row, y));
        const double wide = SpanWidth(Column::Dimensions, LastColumn());
        if (!row.formula.isEmpty())
            below += Pt(LINE_GAP) + PlaceText(FORMULA, INK, InnerLeft(Column::Dimensions), y + below + Pt(LINE_GAP),
                                              wide, row.formula);
        if (!row.error.isEmpty()) {
            const double gap = below > 0 ? Pt(LINE_GAP) : 0;
            below += gap + PlaceText(BODY, ERROR_INK, InnerLeft(Column::Dimensions), y + below + gap, wide,
                                     QStringLiteral("Failed: ") + row.error);
        }
        const double height =
            std::max({number, step, solid, note, below, TextHeight(BODY, QStringLiteral("0"))}) + 2 * Pt(CELL_PAD);
        PlaceRule(top + height, 0.4, RULE);
        return height;
    }

    double PlaceSolid(const TReportRow& row, double top)
    {
        const double left = InnerLeft(Column::Solid);
        const double width = InnerWidth(Column::Solid);
        double height = PlaceText(SUBJECT, INK, left, top, width, row.subject);
        if (row.picture.isEmpty() && row.drawing.empty())
            return height;
        const QRectF box(left, top + height + Pt(LINE_GAP), width, width * DRAWING_ASPECT);
        if (painter_ && !row.picture.isEmpty())
            DrawShapeDrawing(*painter_, box, row.picture, std::min(dpi_, MAX_DRAWING_DPI));
        if (painter_ && !row.drawing.empty())
            DrawModelLines(box, row.drawing);
        return height + Pt(LINE_GAP) + box.height();
    }

    void DrawModelLines(const QRectF& box, const std::vector<model::TSegment>& drawing)
    {
        painter_->save();
        painter_->setRenderHint(QPainter::Antialiasing);
        painter_->setPen(QPen(INK, Pt(0.5)));
        for (const model::TSegment& line : model::FittedDrawing(drawing, box.width(), box.height(), Pt(2)))
            painter_->drawLine(QPointF(box.left() + line.x1, box.top() + line.y1),
                               QPointF(box.left() + line.x2, box.top() + line.y2));
        painter_->restore();
    }

    static QString DimensionText(const TReportDimension& dimension)
    {
        return dimension.letter + QStringLiteral(" = ") + dimension.value;
    }

    double PlaceDimensions(const TReportRow& row, double top)
    {
        const double left = InnerLeft(Column::Dimensions);
        const double letterWidth = Pt(LETTER_COLUMN);
        const double meaningWidth = InnerWidth(Column::Dimensions) - letterWidth;
        double y = top;
        for (const QString& line : row.modelLines)
            y += PlaceText(BODY, INK, left, y, InnerWidth(Column::Dimensions), line) + Pt(1);
        for (const TReportDimension& dimension : row.dimensions) {
            const double value = PlaceFigure(BODY, INK, left, y, letterWidth - Pt(2), DimensionText(dimension), false);
            const double meaning =
                PlaceText(MEANING, QUIET_INK, left + letterWidth, y + Pt(0.6), meaningWidth, dimension.meaning);
            y += std::max(value, meaning) + Pt(1);
        }
        return y - top;
    }

    double PlaceFigures(const TReportRow& row, double top)
    {
        double height = 0;
        for (const ColumnRow& column : columns_) {
            if (IsFigure(column.column))
                height = std::max(height, PlaceFigure(BODY, INK, InnerLeft(column.column), top,
                                                      InnerWidth(column.column), FigureOf(row, column.column), true));
        }
        return height;
    }

    // A label and its value, and beside the value an optional note; gives the height.
    double PlaceSummaryLine(double top, const TextStyle& labelStyle, const TextStyle& valueStyle, const QString& label,
                            const QString& value, const QString& note = {})
    {
        const double left = Pt(SUMMARY_PAD);
        const double valueLeft = left + summaryLabel_;
        const double valueWidth = page_.width() - valueLeft - Pt(SUMMARY_PAD);
        // A label smaller than its value stands on the value's baseline.
        const double labelTop = top + std::max(0.0, BaselineOf(valueStyle) - BaselineOf(labelStyle));
        const double labelHeight =
            labelTop - top + PlaceText(labelStyle, INK, left, labelTop, summaryLabel_ - Pt(SUMMARY_LABEL_GAP), label);
        const double valueHeight = PlaceFigure(valueStyle, INK, valueLeft, top, valueWidth, value, false);
        double noteHeight = 0;
        if (!note.isEmpty()) {
            // Set on the value's baseline.
            const double noteLeft = valueLeft + TextAdvance(Font(valueStyle), printer_, value) + Pt(NOTE_GAP);
            const double noteTop = top + BaselineOf(valueStyle) - BaselineOf(SUMMARY);
            noteHeight = noteTop - top +
                         PlaceText(SUMMARY, INK, noteLeft, noteTop, page_.width() - noteLeft - Pt(SUMMARY_PAD), note);
        }
        return std::max({labelHeight, valueHeight, noteHeight});
    }

    double BaselineOf(const TextStyle& style) const { return QFontMetricsF(Font(style), &printer_).ascent(); }

    // The summary's labels in a column as wide as the widest, from SUMMARY_LABEL up to half the
    // page, so that a value starts where every value starts.
    double SummaryLabelWidth() const
    {
        const TReportSummary& summary = texts_.summary;
        double widest = 0;
        for (const QString& label :
             {QStringLiteral("Material"), QStringLiteral("Density"), QStringLiteral("Pieces"), QStringLiteral("Price"),
              summary.volumeLabel, summary.weightLabel, summary.allVolumeLabel, summary.allWeightLabel,
              summary.costLabel, summary.allCostLabel})
            widest = std::max(widest, TextAdvance(Font(SUMMARY_LABEL_STYLE), printer_, label));
        return std::clamp(widest + Pt(SUMMARY_LABEL_GAP), Pt(SUMMARY_LABEL), page_.width() / 2);
    }

    double PlaceSummary(double top)
    {
        const TReportSummary& summary = texts_.summary;
        const double boxTop = top + Pt(SUMMARY_GAP);
        double y = boxTop + Pt(SUMMARY_PAD);
        if (!Quote()) {
            if (!summary.material.isEmpty())
                y += PlaceSummaryLine(y, SUMMARY_LABEL_STYLE, SUMMARY, QStringLiteral("Material"), summary.material) +
                     Pt(2);
            y += PlaceSummaryLine(y, SUMMARY_LABEL_STYLE, SUMMARY, QStringLiteral("Density"), summary.density) + Pt(2);
        }
        y += PlaceSummaryLine(y, SUMMARY_LABEL_STYLE, SUMMARY, QStringLiteral("Pieces"), summary.pieces) + Pt(LINE_GAP);
        if (painter_) {
            painter_->setPen(QPen(RULE, Pt(0.4)));
            painter_->drawLine(QPointF(Pt(SUMMARY_PAD), y), QPointF(page_.width() - Pt(SUMMARY_PAD), y));
        }
        y += Pt(8);
        // Each total is named in the small type beside it, so that the largest stays on its line.
        y += PlaceSummaryLine(y, SUMMARY_LABEL_STYLE, BIG, summary.volumeLabel, summary.volume, summary.volumeNote) +
             Pt(LINE_GAP);
        y += PlaceSummaryLine(y, SUMMARY_LABEL_STYLE, BIG, summary.weightLabel, summary.weight) + Pt(LINE_GAP);
        y += PlaceSummaryLine(y, SUMMARY_LABEL_STYLE, BIG, summary.allVolumeLabel, summary.allVolume) + Pt(LINE_GAP);
        y += PlaceSummaryLine(y, SUMMARY_LABEL_STYLE, BIG, summary.allWeightLabel, summary.allWeight);
        // The quote's price and its costs; no price, no cost, and no line that says 0.00.
        if (Quote() && !summary.price.isEmpty()) {
            y += Pt(LINE_GAP);
            if (painter_) {
                painter_->setPen(QPen(RULE, Pt(0.4)));
                painter_->drawLine(QPointF(Pt(SUMMARY_PAD), y), QPointF(page_.width() - Pt(SUMMARY_PAD), y));
            }
            y += Pt(8);
            y += PlaceSummaryLine(y, SUMMARY_LABEL_STYLE, SUMMARY, QStringLiteral("Price"), summary.price) +
                 Pt(LINE_GAP);
            y += PlaceSummaryLine(y, SUMMARY_LABEL_STYLE, BIG, summary.costLabel, summary.cost) + Pt(LINE_GAP);
            y += PlaceSummaryLine(y, SUMMARY_LABEL_STYLE, BIG, summary.allCostLabel, summary.allCost);
        }
        if (!summary.otherShown.isEmpty()) {
            y += Pt(LINE_GAP) + PlaceText(SUMMARY, INK, Pt(SUMMARY_PAD), y + Pt(LINE_GAP),
                                          page_.width() - 2 * Pt(SUMMARY_PAD), summary.otherShown);
        }
        if (!texts_.notes.isEmpty()) {
            y += Pt(LINE_GAP * 2) + PlaceText(MEANING, QUIET_INK, Pt(SUMMARY_PAD), y + Pt(LINE_GAP * 2),
                                              page_.width() - 2 * Pt(SUMMARY_PAD), texts_.notes);
        }
        y += Pt(SUMMARY_PAD);
        if (painter_) {
            painter_->setPen(QPen(INK, Pt(1)));
            painter_->setBrush(Qt::NoBrush);
            painter_->drawRect(QRectF(0, boxTop, page_.width(), y - boxTop));
        }
        return y - top;
    }

    void PlaceFooter(std::size_t number, std::size_t count)
    {
        const QString text = QStringLiteral("Page %1 of %2").arg(number).arg(count);
        const double height = TextHeight(FOOTER, text);
        PlaceRule(page_.height() - height - Pt(4), 0.4, RULE);
        PlaceText(FOOTER, QUIET_INK, 0, page_.height() - height, page_.width(), text, true);
    }

    // --- measuring, for the page breaks; nothing is painted while these run

    double FooterHeight() const { return TextHeight(FOOTER, QStringLiteral("Page")) + Pt(10); }

    template <typename Place, typename... Args>
    double Measured(Place place, Args&&... args)
    {
        QPainter* const painter = painter_;
        painter_ = nullptr;
        const double height = (this->*place)(std::forward<Args>(args)...);
        painter_ = painter;
        return height;
    }

    // Rows go onto a page while they fit. The text rule keeps every foreign text short, so no
    // row is taller than a page.
    std::vector<Page> Paginate()
    {
        const double bodyTop = Measured(&TSheetPainter::PlaceHeader);
        const double top = bodyTop + Measured(&TSheetPainter::PlaceTableHeader, bodyTop);
        const double bottom = BodyBottom();
        std::vector<Page> pages(1);
        double y = top + (Quote() ? Measured(&TSheetPainter::PlaceMaterial, bodyTop) : 0);
        for (std::size_t index = 0; index < texts_.rows.size(); ++index) {
            const double height = Measured(&TSheetPainter::PlaceRow, texts_.rows[index], y);
            if (y + height > bottom && pages.back().endRow > pages.back().firstRow) {
                pages.push_back({index, index, false});
                y = top;
            }
            pages.back().endRow = index + 1;
            y += height;
        }
        if (y + Measured(&TSheetPainter::PlaceSummary, y) > bottom && !texts_.rows.empty())
            pages.push_back({texts_.rows.size(), texts_.rows.size(), false});
        pages.back().summary = true;
        return pages;
    }

    void PaintPage(const Page& page, std::size_t number, std::size_t count)
    {
        double y = PlaceHeader();
        if (Quote() && number == 1)
            y += PlaceMaterial(y);
        if (page.endRow > page.firstRow || texts_.rows.empty()) {
            y += PlaceTableHeader(y);
            for (std::size_t index = page.firstRow; index < page.endRow; ++index)
                y += PlaceRow(texts_.rows[index], y);
        }
        if (page.summary)
            PlaceSummary(y);
        PlaceFooter(number, count);
    }

    QPrinter& printer_;
    const TReportInput& input_;
    const TReportTexts texts_;
    const double dpi_;
    const QRectF page_;
    std::vector<ColumnRow> columns_;
    std::vector<double> widths_;  // in device pixels, in the order of columns_
    double summaryLabel_ = 0;
    QPainter* painter_ = nullptr;
};

}  // namespace

bool PaintReport(QPrinter& printer, const TReportInput& input) { return TSheetPainter(printer, input).Paint(); }

}  // namespace pondrix
