/*
 * Computes panel sizes and positions from drag coordinates and view sizes, keeping no state.
 */
#include "SidePanelGeometry.h"

#include <QtGlobal>

int SidePanelGeometry::propertyBarWidth(int startWidth, int startX, int globalX, int viewWidth)
{
    int width = startWidth + startX - globalX;
    if (width < 100)
        width = 100;
    // Tested last so that it wins: a view of 150 gives 75.
    if (width > viewWidth / 2)
        width = viewWidth / 2;
    return width;
}

int SidePanelGeometry::propertyBarX(int viewWidth, int barWidth)
{
    return viewWidth - (barWidth + anchorGap);
}

int SidePanelGeometry::libraryWidth(int startWidth, int startX, int globalX, int viewWidth)
{
    int width = startWidth + globalX - startX;
    if (width > viewWidth / 2)
        width = viewWidth / 2;
    // Here the minimum comes last: a view of 300 allows 150, raised to 200.
    if (width < 200)
        width = 200;
    return width;
}

QPoint SidePanelGeometry::zoomWidgetPosition(const QSize &window, const QSize &widget)
{
    const int room = window.width() - widget.width();
    // Normally 130, less when room is short, 0 when the widget is wider than the window.
    const int x = (room >= 0 && qMin(room, 130) != 0) ? qMin(room, 130) : 0;
    int y = window.height() - widget.height() - 80;
    if (y < 1)
        y = 0;
    return QPoint(x, y);
}
