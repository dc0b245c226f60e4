// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/drawing_fit.h"

#include <algorithm>
#include <limits>

namespace pondrix::model {

// Finds the bounding box of all endpoints in one pass, then maps every segment with one common
// scale and an offset per axis, keeping their number and order.
std::vector<TSegment> FittedDrawing(const std::vector<TSegment>& drawing, double width, double height, double margin)
{
    double left = std::numeric_limits<double>::infinity(), bottom = left;
    double right = -left, top = -left;
    for (const TSegment& segment : drawing) {
        left = std::min({left, segment.x1, segment.x2});
        right = std::max({right, segment.x1, segment.x2});
        bottom = std::min({bottom, segment.y1, segment.y2});
        top = std::max({top, segment.y1, segment.y2});
    }
    const double spanX = right - left;
    const double spanY = top - bottom;
    const double roomX = width - 2 * margin;
    const double roomY = height - 2 * margin;
    // Past this check at least one span is positive, which the divisions below rely on; the
    // negated form also refuses a NaN room.
    if (drawing.empty() || !(std::max(spanX, spanY) > 0) || !(roomX > 0) || !(roomY > 0))
        return {};
    // An axis without extent borrows the other's ratio instead of dividing by zero: spans 10 and 0
    // in a room of 100 by 50 give scale 10.
    const double scale = std::min(spanX > 0 ? roomX / spanX : roomY / spanY, spanY > 0 ? roomY / spanY : roomX / spanX);
    const double offsetX = (width - spanX * scale) / 2;
    const double offsetY = (height - spanY * scale) / 2;
    std::vector<TSegment> fitted;
    fitted.reserve(drawing.size());
    // Subtracting from top flips y, so the highest point lands at offsetY.
    for (const TSegment& segment : drawing)
        fitted.push_back({offsetX + (segment.x1 - left) * scale, offsetY + (top - segment.y1) * scale,
                          offsetX + (segment.x2 - left) * scale, offsetY + (top - segment.y2) * scale});
    return fitted;
}

}  // namespace pondrix::model
