#pragma once

#include <QPointF>
#include <QSizeF>
#include <QVector3D>

// The plane the 3D pages mark in, seen along the tool bar's view axis
// (1 front/back, 2 left/right, anything else top/bottom). Scene y grows
// downwards, so the model's upward axis is negated.
class ViewPlane
{
public:
    // Width and height of a box of `size` as seen along the axis.
    static QSizeF size(int axisGroup, const QVector3D &size);
    // Where a point at `position` lies in that plane.
    static QPointF origin(int axisGroup, const QVector3D &position);
};
