// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/model/model_drawing_view.h"

#include "model/drawing_fit.h"

#include <QPainter>
#include <QPalette>

namespace pondrix {

namespace {

// Draws the model's line segments, or the reason there are none, on a framed background.
// ShowDrawing stores both and asks for a repaint; paintEvent then chooses by whether the drawing
// is empty. Nothing fitted is kept, so each paint scales the stored segments to the widget's
// current size. This margin, in pixels, surrounds both lines and text.
constexpr int MARGIN = 8;

}  // namespace

TModelDrawingView::TModelDrawingView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(320, 240);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TModelDrawingView::ShowDrawing(const std::vector<model::TSegment>& drawing, const QString& missing)
{
    drawing_ = drawing;
    missing_ = missing;
    // The painted content is invisible to a screen reader, so the accessible name has to change
    // along with it.
    setAccessibleName(drawing_.empty()
                          ? QStringLiteral("No drawing: %1").arg(missing_)
                          : QStringLiteral("Drawing of the model, seen from the front, the right and above"));
    update();
}

void TModelDrawingView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Painted first, as the fill would cover whatever was drawn before it.
    DrawBackground(painter);
    if (drawing_.empty())
        DrawMissing(painter);
    else
        DrawLines(painter);
}

void TModelDrawingView::DrawBackground(QPainter& painter)
{
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Mid));
    // A one-pixel outline reaches one pixel past the rectangle's width and height; at 320 by 240
    // it is drawn as 319 by 239, which keeps the right and bottom edges visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TModelDrawingView::DrawLines(QPainter& painter)
{
    // Switched on only after the background, so the frame stays sharp.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Text), 1));
    for (const model::TSegment& line : model::FittedDrawing(drawing_, width(), height(), MARGIN))
        painter.drawLine(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2));
}

void TModelDrawingView::DrawMissing(QPainter& painter)
{
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(rect().adjusted(MARGIN, MARGIN, -MARGIN, -MARGIN), Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("No drawing: %1.").arg(missing_));
}

}  // namespace pondrix
