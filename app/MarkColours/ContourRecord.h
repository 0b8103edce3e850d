#pragma once

#include <QPointF>

class CustomTextItem;
class QGraphicsPathItem;

// One contour of the colour-marking page, indexed by contour index. The page
// owns both items.
struct ContourRecord
{
    QGraphicsPathItem *pathItem = nullptr;
    CustomTextItem *labelItem = nullptr;
    bool deleted = false;
    bool labelVisible = true;
    // Label centre minus the centre of the contour's bounding box.
    QPointF labelOffset;
};
