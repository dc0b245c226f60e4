// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/report/report_sheet.h"

#include "window/report/report_drawing.h"
#include "window/report/report_rows.h"

#include "pondrix_config.h"

#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace pondrix {
namespace {

// Every length below is in points (1/72 inch) and turned into device pixels when drawn.
constexpr double PAGE_MARGIN_MM = 15;
// Taken off both sides of a cell's width and added above and below its text in RowHeight.
constexpr double CELL_PAD = 4;
constexpr double LINE_GAP = 3;
constexpr double LETTER_COLUMN = 58;  // "a = 100 mm" beside its meaning
constexpr double SUMMARY_GAP = 16;
constexpr double SUMMARY_LABEL = 92;
// About 0.652, so a drawing 80 points wide is about 52 points high.
constexpr double DRAWING_ASPECT = 375.0 / 575.0;  // the drawings' height to width

const QColor INK(Qt::black);
const QColor QUIET_INK(0x45, 0x45, 0x45);
const QColor ERROR_INK(0xa0, 0x10, 0x10);
const QColor RULE(0x9a, 0x9a, 0x9a);
const QColor HEADER_GROUND(0xe6, 0xe6, 0xe6);

enum class Column { Number, Step, Solid, Dimensions, Quantity, Volume, Weight };

struct ColumnRow {
    Column column;
    const char* title;
    double width;  // at the A4 width; scaled to the page
    bool alignRight;
};

// The order here is the order on the page, since ColumnLeft adds up the widths before a column.
// They sum to 510 points, close to the 180 mm (510.2 points) that A4 leaves between margins of 15
// mm.
constexpr std::array<ColumnRow, 7> COLUMNS{{
    {Column::Number, "No.", 24, true},
    {Column::Step, "Step", 48, false},
    {Column::Solid, "Solid", 88, false},
    {Column::Dimensions, "Dimensions", 180, false},
    {Column::Quantity, "Qty", 26, true},
    {Column::Volume, "Volume, m³", 72, true},
    {Column::Weight, "Weight, kg", 72, true},
}};

struct TextStyle {
    double points;
    bool bold = false;
    bool italic = false;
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
    // The rows are firstRow up to but not including endRow; equal values mean a page without rows,
    // as for an empty list or a summary that did not fit below the last row.
    std::size_t firstRow = 0;
    std::size_t endRow = 0;
    bool summary = false;
};

// Measures first and paints after: Paginate splits the rows by the height methods, then the paint
// methods walk down the same distances. The two sets must agree, so a gap changed in one has to
// change in its partner, or content runs into the footer. The input and printer are held by
// reference and must outlive the object.
class TSheetPainter {
public:
    TSheetPainter(QPrinter& printer, const TReportInput& input)
        : printer_(printer),
          input_(input),
          rows_(ReportRows(input)),
          summary_(ReportSummary(input)),
          dpi_(printer.resolution()),
          page_(printer.pageLayout().paintRectPixels(printer.resolution()))
    {
        const double natural = std::accumulate(COLUMNS.begin(), COLUMNS.end(), 0.0,
                                               [](double sum, const ColumnRow& row) { return sum + row.width; });
        // Stretches or shrinks the column widths alone to fill the printable width; type sizes and
        // padding keep their points. On A4 with 15 mm margins the factor is close to 1.
        columnScale_ = page_.width() / Pt(natural);
    }

    bool Paint()
    {
        QPainter painter;
        if (!painter.begin(&printer_))
            return false;
        // The drawing methods work just while Paint runs, since this points to its local painter.
        // The height methods do not use it.
        painter_ = &painter;
        // All page breaks are settled before anything is drawn, because the footer of the first
        // page already states the page count.
        const std::vector<Page> pages = Paginate();
        for (std::size_t index = 0; index < pages.size(); ++index) {
            // The printer starts on its first page, so a new one is asked for from the second page
            // on.
            if (index > 0 && !printer_.newPage())
                return false;
            PaintPage(pages[index], index + 1, pages.size());
        }
        return painter.end();
    }

private:
    // At 1200 dpi, 72 points give 1200 pixels and 3 points give 50; fractions are kept.
    double Pt(double points) const { return points * dpi_ / 72.0; }

    QFont Font(const TextStyle& style) const
    {
        QFont font(QStringLiteral("Liberation Sans"));
        // Steers the substitute towards a sans serif face where the named family is not installed.
        font.setStyleHint(QFont::SansSerif);
        font.setPointSizeF(style.points);
        font.setBold(style.bold);
        font.setItalic(style.italic);
        return font;
    }

    // Solid, for example, starts after Number and Step, at 24 + 48 = 72 points before scaling.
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
        // A column missing from COLUMNS would get no width.
        return 0;
    }

    // The cell's inner box: the column less its padding.
    double InnerLeft(Column column) const { return ColumnLeft(column) + Pt(CELL_PAD); }
    double InnerWidth(Column column) const { return ColumnWidth(column) - 2 * Pt(CELL_PAD); }

    double TextHeight(const TextStyle& style, double width, const QString& text) const
    {
        // Missing values take no room, so callers can add up heights without checking for them
        // first.
        if (text.isEmpty())
            return 0;
        // Measured against the printer, not the screen, so that the height is in the same pixels
        // the painter uses. The box of 1e9 leaves the width as the limit that makes text wrap.
        const QFontMetricsF metrics(Font(style), &printer_);
        return metrics.boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap, text).height();
    }

    // Draws wrapped text from the top of a box and gives the height it took.
    double DrawText(const TextStyle& style, const QColor& ink, double left, double top, double width,
                    const QString& text, bool alignRight = false)
    {
        if (text.isEmpty())
            return 0;
        // The same measure that the page breaks rest on, so a text takes the height that was
        // counted for it.
        const double height = TextHeight(style, width, text);
        painter_->setFont(Font(style));
        painter_->setPen(ink);
        painter_->drawText(QRectF(left, top, width, height),
                           Qt::TextWordWrap | (alignRight ? Qt::AlignRight : Qt::AlignLeft), text);
        return height;
    }

    void DrawRule(double top, double points, const QColor& colour)
    {
        painter_->setPen(QPen(colour, Pt(points)));
        painter_->drawLine(QPointF(0, top), QPointF(page_.width(), top));
    }

    QString ErrorText(const TReportRow& row) const { return QStringLiteral("Failed: ") + row.error; }

    // The same for every drawing, whatever the shape: at scale 1 the column's inner width is 88 -
    // 8 = 80 points, which gives about 52.
    double DrawingHeight() const { return InnerWidth(Column::Solid) * DRAWING_ASPECT; }

    // --- heights, for the page breaks

    double HeaderHeight() const
    {
        // Matches what PaintHeader returns, with title and file taking one line each. The file's
        // line counts even without a file name, and the closing 8 points are the 4 above and 4
        // below the rule.
        double height = TextHeight(TITLE, page_.width(), QStringLiteral(PONDRIX_CAPTION));
        height += Pt(LINE_GAP) + TextHeight(META, page_.width(), QStringLiteral("File"));
        return height + Pt(8);
    }

    double TableHeaderHeight() const
    {
        // Allows for one line, so a column's title has to fit its column without wrapping.
        return TextHeight(HEAD, page_.width(), QStringLiteral("Step")) + 2 * Pt(CELL_PAD);
    }

    // Of the 10 points, 4 lie between the footer's rule and its text, which leaves 6 clear between
    // the rows and the rule.
    double FooterHeight() const { return TextHeight(FOOTER, page_.width(), QStringLiteral("Page")) + Pt(10); }

    // The partner of PaintDimensions: per dimension the taller of value and meaning plus 1 point,
    // then formula and error. The meaning gets what the letter column leaves, 172 - 58 = 114
    // points at scale 1.
    double DimensionsHeight(const TReportRow& row) const
    {
        const double meaningWidth = InnerWidth(Column::Dimensions) - Pt(LETTER_COLUMN);
        double height = 0;
        for (const TReportDimension& dimension : row.dimensions) {
            height += std::max(TextHeight(BODY, Pt(LETTER_COLUMN), DimensionText(dimension)),
                               TextHeight(MEANING, meaningWidth, dimension.meaning)) +
                      Pt(1);
        }
        if (!row.formula.isEmpty())
            height += Pt(LINE_GAP) + TextHeight(FORMULA, InnerWidth(Column::Dimensions), row.formula);
        // A failed step without dimensions starts its error at the top of the cell, so the gap
        // counts just when something stands above it.
        if (!row.error.isEmpty())
            height +=
                (height > 0 ? Pt(LINE_GAP) : 0) + TextHeight(BODY, InnerWidth(Column::Dimensions), ErrorText(row));
        return height;
    }

    double SolidHeight(const TReportRow& row) const
    {
        double height = TextHeight(SUBJECT, InnerWidth(Column::Solid), row.subject);
        if (!row.picture.isEmpty())
            height += Pt(LINE_GAP) + DrawingHeight();
        return height;
    }

    double RowHeight(const TReportRow& row) const
    {
        // The least a row can be, one line of body text; the number, quantity and result cells are
        // counted as that one line. A row with a drawing is at least 52 + 3 + 8 = 63 points high.
        const double line = TextHeight(BODY, page_.width(), QStringLiteral("0"));
        return std::max({line, SolidHeight(row), DimensionsHeight(row),
                         TextHeight(BODY, InnerWidth(Column::Step), row.step)}) +
               2 * Pt(CELL_PAD);
    }

    double SummaryHeight() const
    {
        const double small = TextHeight(SUMMARY, page_.width(), QStringLiteral("Material"));
        const double big = TextHeight(BIG, page_.width(), QStringLiteral("Volume"));
        return Pt(SUMMARY_GAP) + 2 * Pt(10) + 2 * small + Pt(2) + Pt(LINE_GAP) + Pt(8) + 2 * big + Pt(LINE_GAP);
    }

    std::vector<Page> Paginate() const
    {
        const double bodyTop = HeaderHeight();
        const double bodyBottom = page_.height() - FooterHeight();
        // Starts with one page, so that an empty list still gets its table heading and summary.
        std::vector<Page> pages(1);
        double y = bodyTop + TableHeaderHeight();
        for (std::size_t index = 0; index < rows_.size(); ++index) {
            const double height = RowHeight(rows_[index]);
            // Rows are not split. The second condition keeps a row taller than the page on the
            // page it starts, where a break would just leave an empty page before it.
            if (y + height > bodyBottom && pages.back().endRow > pages.back().firstRow) {
                // The range starts empty and takes its row below: if row 10 does not fit, {10, 10}
                // is added and becomes {10, 11}.
                pages.push_back({index, index, false});
                y = bodyTop + TableHeaderHeight();
            }
            pages.back().endRow = index + 1;
            y += height;
        }
        // The summary box is not split either. After 12 rows it moves to a page {12, 12} of its
        // own; with no rows it stays on the first page.
        if (y + SummaryHeight() > bodyBottom && !rows_.empty())
            pages.push_back({rows_.size(), rows_.size(), false});
        pages.back().summary = true;
        return pages;
    }

    // --- painting

    void PaintPage(const Page& page, std::size_t number, std::size_t count)
    {
        double y = PaintHeader();
        // A page with just the summary goes without the table heading, while an empty list shows
        // it, with nothing below.
        if (page.endRow > page.firstRow || rows_.empty()) {
            y = PaintTableHeader(y);
            for (std::size_t index = page.firstRow; index < page.endRow; ++index)
                y = PaintRow(rows_[index], y);
        }
        if (page.summary)
            PaintSummary(y);
        PaintFooter(number, count);
    }

    double PaintHeader()
    {
        const QString date = (input_.date.isValid() ? input_.date : QDate::currentDate()).toString(Qt::ISODate);
        const double title = DrawText(TITLE, INK, 0, 0, page_.width(), QStringLiteral(PONDRIX_CAPTION " — parts list"));
        const double dateHeight = TextHeight(META, page_.width(), date);
        // Shares the title's line at the right, moved down so that both texts end at the same
        // height.
        DrawText(META, INK, 0, title - dateHeight, page_.width(), date, true);
        double y = title + Pt(LINE_GAP);
        const QString file = input_.fileName.isEmpty() ? QString() : QStringLiteral("File: ") + input_.fileName;
        DrawText(META, QUIET_INK, 0, y, page_.width(), file);
        // Moves down by a sample word, not by the drawn text, so that the table starts at the same
        // place when there is no file name.
        y += TextHeight(META, page_.width(), QStringLiteral("File"));
        y += Pt(4);
        DrawRule(y, 1.2, INK);
        return y + Pt(4);
    }

    double PaintTableHeader(double top)
    {
        const double height = TableHeaderHeight();
        // Filled before the titles are drawn, as it would cover them otherwise.
        painter_->fillRect(QRectF(0, top, page_.width(), height), HEADER_GROUND);
        for (const ColumnRow& column : COLUMNS) {
            DrawText(HEAD, INK, InnerLeft(column.column), top + Pt(CELL_PAD), InnerWidth(column.column),
                     QString::fromUtf8(column.title), column.alignRight);
        }
        DrawRule(top + height, 0.8, INK);
        return top + height;
    }

    // Used for both measuring and drawing, so that the two wrap the same text.
    static QString DimensionText(const TReportDimension& dimension)
    {
        return dimension.letter + QStringLiteral(" = ") + dimension.value;
    }

    double PaintRow(const TReportRow& row, double top)
    {
        // Taken from RowHeight, not from what the cells drew, so that the next row starts where
        // Paginate counted it.
        const double height = RowHeight(row);
        const double y = top + Pt(CELL_PAD);
        DrawText(BODY, INK, InnerLeft(Column::Number), y, InnerWidth(Column::Number), row.number, true);
        DrawText(BODY, INK, InnerLeft(Column::Step), y, InnerWidth(Column::Step), row.step);
        PaintSolid(row, y);
        PaintDimensions(row, y);
        DrawText(BODY, INK, InnerLeft(Column::Quantity), y, InnerWidth(Column::Quantity), row.quantity, true);
        DrawText(BODY, INK, InnerLeft(Column::Volume), y, InnerWidth(Column::Volume), row.volume, true);
        DrawText(BODY, INK, InnerLeft(Column::Weight), y, InnerWidth(Column::Weight), row.weight, true);
        DrawRule(top + height, 0.4, RULE);
        return top + height;
    }

    void PaintSolid(const TReportRow& row, double top)
    {
        const double left = InnerLeft(Column::Solid);
        const double width = InnerWidth(Column::Solid);
        const double y = top + DrawText(SUBJECT, INK, left, top, width, row.subject);
        if (row.picture.isEmpty())
            return;
        const QRectF box(left, y + Pt(LINE_GAP), width, DrawingHeight());
        // The resolution passed is at most 600: a printer at 1200 dpi passes 600, one at 300
        // passes 300.
        DrawShapeDrawing(*painter_, box, row.picture, std::min(dpi_, MAX_DRAWING_DPI));
    }

    void PaintDimensions(const TReportRow& row, double top)
    {
        const double left = InnerLeft(Column::Dimensions);
        const double width = InnerWidth(Column::Dimensions);
        const double letterWidth = Pt(LETTER_COLUMN);
        double y = top;
        for (const TReportDimension& dimension : row.dimensions) {
            const double value = DrawText(BODY, INK, left, y, letterWidth, DimensionText(dimension));
            // Set 0.6 points lower, which brings the smaller type nearer to the value's baseline.
            const double meaning =
                DrawText(MEANING, QUIET_INK, left + letterWidth, y + Pt(0.6), width - letterWidth, dimension.meaning);
            y += std::max(value, meaning) + Pt(1);
        }
        // The gap is written twice but counts once: the call reads y before the addition, so the
        // text starts one gap down and y ends at its foot.
        if (!row.formula.isEmpty())
            y += Pt(LINE_GAP) + DrawText(FORMULA, INK, left, y + Pt(LINE_GAP), width, row.formula);
        if (!row.error.isEmpty())
            DrawText(BODY, ERROR_INK, left, y + (y > top ? Pt(LINE_GAP) : 0), width, ErrorText(row));
    }

    void PaintSummary(double top)
    {
        const double boxTop = top + Pt(SUMMARY_GAP);
        // SummaryHeight includes the gap above the box, which the frame must leave out.
        const double boxHeight = SummaryHeight() - Pt(SUMMARY_GAP);
        painter_->setPen(QPen(INK, Pt(1)));
        painter_->setBrush(Qt::NoBrush);
        painter_->drawRect(QRectF(0, boxTop, page_.width(), boxHeight));
        const double left = Pt(10);
        const double valueLeft = left + Pt(SUMMARY_LABEL);
        const double valueWidth = page_.width() - valueLeft - Pt(10);
        double y = boxTop + Pt(10);
        // Draws a label and its value side by side and moves y down by the taller. An empty value
        // still takes the label's height, so the lines below keep their places in the frame.
        const auto line = [&](const TextStyle& labelStyle, const TextStyle& valueStyle, const char* label,
                              const QString& value) {
            DrawText(labelStyle, INK, left, y, Pt(SUMMARY_LABEL), QString::fromUtf8(label));
            y += std::max(TextHeight(labelStyle, Pt(SUMMARY_LABEL), QString::fromUtf8(label)),
                          DrawText(valueStyle, INK, valueLeft, y, valueWidth, value));
        };
        line(SUMMARY_LABEL_STYLE, SUMMARY, "Material", summary_.material);
        y += Pt(2);
        line(SUMMARY_LABEL_STYLE, SUMMARY, "Density", summary_.density);
        y += Pt(LINE_GAP);
        painter_->setPen(QPen(RULE, Pt(0.4)));
        painter_->drawLine(QPointF(left, y), QPointF(page_.width() - left, y));
        y += Pt(8);
        line(BIG, BIG, "Volume", summary_.volume);
        y += Pt(LINE_GAP);
        line(BIG, BIG, "Weight", summary_.weight);
    }

    void PaintFooter(std::size_t number, std::size_t count)
    {
        const QString text = QStringLiteral("Page %1 of %2").arg(number).arg(count);
        const double height = TextHeight(FOOTER, page_.width(), text);
        DrawRule(page_.height() - height - Pt(4), 0.4, RULE);
        DrawText(FOOTER, QUIET_INK, 0, page_.height() - height, page_.width(), text, true);
    }

    static constexpr double MAX_DRAWING_DPI = 600;

    QPrinter& printer_;
    const TReportInput& input_;
    // Made once, as each row is measured for the page breaks and again when painted.
    const std::vector<TReportRow> rows_;
    const TReportSummary summary_;
    const double dpi_;
    // Just its width and height are used: the painter's origin is already the corner of the
    // printable area, so drawing starts at 0, 0 and the margins are not added again.
    const QRectF page_;
    double columnScale_ = 1;
    QPainter* painter_ = nullptr;
};

}  // namespace

bool PaintReport(QPrinter& printer, const TReportInput& input) { return TSheetPainter(printer, input).Paint(); }

// Has to come before PaintReport, which reads the page layout once, when its painter object is
// made; margins set later would not reach the column widths or page breaks.
void PrepareReportPrinter(QPrinter& printer)
{
    printer.setPageMargins(QMarginsF(PAGE_MARGIN_MM, PAGE_MARGIN_MM, PAGE_MARGIN_MM, PAGE_MARGIN_MM),
                           QPageLayout::Millimeter);
    printer.setCreator(QStringLiteral(PONDRIX_CAPTION));
    printer.setDocName(QStringLiteral("Parts list"));
}

// Gives false when painting cannot begin, as with a path that cannot be written, or when a new
// page fails.
bool WriteReportPdf(const QString& path, const TReportInput& input)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    PrepareReportPrinter(printer);
    return PaintReport(printer, input);
}

}  // namespace pondrix
