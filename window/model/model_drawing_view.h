// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A model's line drawing on the screen: its visible edges, fitted to the view.
#pragma once

#include "model/model_entry.h"

#include <QWidget>

#include <vector>

namespace pondrix {

class TModelDrawingView : public QWidget {
    Q_OBJECT
public:
    explicit TModelDrawingView(QWidget* parent = nullptr);

    // The lines to draw; without them, why there are none, said in the view.
    void ShowDrawing(const std::vector<model::TSegment>& drawing, const QString& missing);
    const std::vector<model::TSegment>& Drawing() const { return drawing_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawBackground(QPainter& painter);
    void DrawLines(QPainter& painter);
    void DrawMissing(QPainter& painter);

    std::vector<model::TSegment> drawing_;
    QString missing_;
};

}  // namespace pondrix
