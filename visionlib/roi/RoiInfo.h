#pragma once

#include <QRectF>

// A template region as the window stores it in a model file: the shape code
// (0 rectangle, 1 circle, 2 ellipse, 4 none) and its rectangle in image pixels.
struct RoiInfo
{
    int type = 4;
    QRectF rect;
};
