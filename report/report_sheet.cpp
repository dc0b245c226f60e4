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
constexpr double SUMMARY_LABEL = 92;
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
constexpr std::array<ColumnRow, 8> COLUMNS{{
    {Column::Number, "No.", TitleUnit::None, 24, true},
    {Column::Step, "Step", TitleUnit::None, 46, false},
    {Column::Solid, "Solid", TitleUnit::None, 70, false},
    {Column::Dimensions, "Dimensions", TitleUnit::None, 130, false},
    {Column::Quantity, "Qty", TitleUnit::None, 24, true},
    {Column::Share, "Own volume", TitleUnit::Volume, 72, true},
    {Column::Volume, "Volume after step", TitleUnit::Volume, 72, true},
    {Column::Weight, "Weight after step", TitleUnit::Weight, 72, true},
}};

struct TextStyle {
    double points;
    bool bold = false;
};

constexpr TextStyle TITLE{16, true};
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
        const double natural = std::accumulate(COLUMNS.begin(), COLUMNS.end(), 0.0,
                                               [](double sum, const ColumnRow& row) { return sum + row.width; });
        columnScale_ = page_.width() / Pt(natural);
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

    double ColumnLeft(Column column) const
    {
        double left = 0;
        for (const ColumnRow& row : COLUMNS) {
            if (row.column == column)
                break;
            left += Pt(row.width) * columnScale_;
        }
        return left;
    }

    double ColumnWidth(Column column) const
    {
        for (const ColumnRow& row : COLUMNS) {
            if (row.column == column)
                return Pt(row.width) * columnScale_;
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

    double PlaceHeader()
    {
        const QString date = (input_.date.isValid() ? input_.date : QDate::currentDate()).toString(Qt::ISODate);
        const double title =
            PlaceText(TITLE, INK, 0, 0, page_.width(), QStringLiteral(PONDRIX_CAPTION " — parts list"));
        PlaceText(META, INK, 0, title - TextHeight(META, date), page_.width(), date, true);
        double y = title + Pt(LINE_GAP);
        PlaceText(META, QUIET_INK, 0, y, page_.width(), texts_.fileLine);
        y += TextHeight(META, QStringLiteral("File")) + Pt(4);
        PlaceRule(y, 1.2, INK);
        return y + Pt(4);
    }

    double PlaceTableHeader(double top)
    {
        double height = 0;
        for (const ColumnRow& column : COLUMNS)
            height = std::max(height, LaidHeight(HEAD, InnerWidth(column.column), Title(column)));
        height += 2 * Pt(CELL_PAD);
        if (painter_)
            painter_->fillRect(QRectF(0, top, page_.width(), height), HEADER_GROUND);
        for (const ColumnRow& column : COLUMNS) {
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
        const double wide = SpanWidth(Column::Dimensions, Column::Weight);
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
            const double value = PlaceText(BODY, INK, left, y, letterWidth, DimensionText(dimension));
            const double meaning =
                PlaceText(MEANING, QUIET_INK, left + letterWidth, y + Pt(0.6), meaningWidth, dimension.meaning);
            y += std::max(value, meaning) + Pt(1);
        }
        return y - top;
    }

    double PlaceFigures(const TReportRow& row, double top)
    {
        const auto figure = [&](Column column, const QString& text) {
            return PlaceText(BODY, INK, InnerLeft(column), top, InnerWidth(column), text, true);
        };
        return std::max({figure(Column::Quantity, row.quantity), figure(Column::Share, row.share),
                         figure(Column::Volume, row.volume), figure(Column::Weight, row.weight)});
    }

    // A label and its value, and beside the value an optional note; gives the height.
    double PlaceSummaryLine(double top, const TextStyle& labelStyle, const TextStyle& valueStyle, const char* label,
                            const QString& value, const QString& note = {})
    {
        const double left = Pt(SUMMARY_PAD);
        const double valueLeft = left + Pt(SUMMARY_LABEL);
        const double valueWidth = page_.width() - valueLeft - Pt(SUMMARY_PAD);
        const double labelHeight = PlaceText(labelStyle, INK, left, top, Pt(SUMMARY_LABEL), QString::fromUtf8(label));
        const double valueHeight = PlaceText(valueStyle, INK, valueLeft, top, valueWidth, value);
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

    double PlaceSummary(double top)
    {
        const TReportSummary& summary = texts_.summary;
        const double boxTop = top + Pt(SUMMARY_GAP);
        double y = boxTop + Pt(SUMMARY_PAD);
        if (!summary.material.isEmpty())
            y += PlaceSummaryLine(y, SUMMARY_LABEL_STYLE, SUMMARY, "Material", summary.material) + Pt(2);
        y += PlaceSummaryLine(y, SUMMARY_LABEL_STYLE, SUMMARY, "Density", summary.density) + Pt(LINE_GAP);
        if (painter_) {
            painter_->setPen(QPen(RULE, Pt(0.4)));
            painter_->drawLine(QPointF(Pt(SUMMARY_PAD), y), QPointF(page_.width() - Pt(SUMMARY_PAD), y));
        }
        y += Pt(8);
        y += PlaceSummaryLine(y, BIG, BIG, "Volume", summary.volume, summary.volumeNote) + Pt(LINE_GAP);
        y += PlaceSummaryLine(y, BIG, BIG, "Weight", summary.weight);
        if (!summary.otherShown.isEmpty()) {
            y += Pt(LINE_GAP) + PlaceText(SUMMARY, INK, Pt(SUMMARY_PAD), y + Pt(LINE_GAP),
                                          page_.width() - 2 * Pt(SUMMARY_PAD), summary.otherShown);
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
        double y = top;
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
    double columnScale_ = 1;
    QPainter* painter_ = nullptr;
};

}  // namespace

bool PaintReport(QPrinter& printer, const TReportInput& input) { return TSheetPainter(printer, input).Paint(); }

}  // namespace pondrix
