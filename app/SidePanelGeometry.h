#pragma once

#include <QPoint>
#include <QSize>

// Where the panels floating over the canvas view go, and how far their
// handles may resize them. Widths and positions in view pixels.
class SidePanelGeometry
{
public:
    static constexpr int anchorGap = 7;  // from the view's right edge
    static constexpr int anchorTop = -5; // anchored panels sit this high

    // The property bar, dragged by the handle on its left: wider when the
    // mouse goes left, at least 100 pixels and at most half the view (half
    // the view wins when it is narrower than 100).
    static int propertyBarWidth(int startWidth, int startX, int globalX, int viewWidth);
    // Left edge of a bar of the given width anchored to the view's right edge.
    static int propertyBarX(int viewWidth, int barWidth);

    // The resource library, dragged by the strip on its right: at most half
    // the view, but never below 200 pixels.
    static int libraryWidth(int startWidth, int startX, int globalX, int viewWidth);

    // The zoom widget near the lower left of the window.
    static QPoint zoomWidgetPosition(const QSize &window, const QSize &widget);
};
