/*
 * Arithmetic for contour labels: one function derives a font size from the visible area, the other
 * a label's corner from its centre.
 */
#include "MarkColours/ContourLabelRules.h"

#include <algorithm>
#include <cmath>

namespace ContourLabelRules {

int pointSize(const QRectF &visibleArea)
{
    if (visibleArea.isEmpty())
        return 0;
    const double longer = std::max(visibleArea.width(), visibleArea.height());
    // std::round takes halves away from zero.
    const double size = std::round(longer * 0.03);
    // A 1000 x 400 area gives 30; a 10 x 10 area rounds to 0 and is raised to 1.
    return int(std::clamp(size, 1.0, 400.0));
}

QPointF topLeft(const QPointF &contourCentre, const QSizeF &labelSize, const QPointF &labelOffset)
{
    return contourCentre + labelOffset - QPointF(labelSize.width() / 2, labelSize.height() / 2);
}

} // namespace ContourLabelRules
