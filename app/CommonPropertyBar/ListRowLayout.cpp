/*
 * Splits a row rectangle into icon, name and light-text areas. compute places the lock icon and
 * light text inward from the right edge, and the name takes what lies between them and the type
 * icon.
 */
#include "CommonPropertyBar/ListRowLayout.h"

#include <algorithm>
#include <cmath>

int ListRowLayout::scaled(int size, double scale)
{
    return int(std::lround(size * scale));
}

int ListRowLayout::rowHeight(double verticalScale)
{
    return scaled(RowHeight, verticalScale);
}

ListRowLayout ListRowLayout::compute(const QRect &row, double horizontalScale,
                                     double verticalScale, int lightTextWidth)
{
    ListRowLayout layout;
    const int m = scaled(Margin, horizontalScale);
    const int t = scaled(IconSize, verticalScale);
    layout.margin = m;
    layout.iconEdge = t;
    layout.fontPointSize = scaled(FontPointSize, verticalScale);

    const int iconTop = row.top() + (row.height() - t) / 2;
    layout.lockIcon = QRect(row.right() - m - t, iconTop, t, t);
    // One margin lies right of the lock icon and two between it and the text. At scale 1, a
    // 163-wide row from x 0 with a 24-wide text has right() 162: lock at 134, text at 90, name at
    // 38 and 42 wide.
    const int lightX = row.right() - 3 * m - t - lightTextWidth;
    layout.lightText = QRect(lightX, row.top(), lightTextWidth, row.height());
    layout.typeIcon = QRect(row.left() + m, iconTop, t, t);
    const int nameX = row.left() + 2 * m + t;
    // A row narrower than its fixed parts leaves the name no room rather
    // than a rectangle of negative width.
    layout.name = QRect(nameX, row.top(), std::max(0, lightX - m - nameX), row.height());
    return layout;
}
