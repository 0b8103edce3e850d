/*
 * Drops the coordinate along the view axis and keeps the other two.
 */
#include "stl3D/ViewPlane.h"

QSizeF ViewPlane::size(int axisGroup, const QVector3D &size)
{
    switch (axisGroup) {
    case 1:
        return QSizeF(size.x(), size.z());
    case 2:
        return QSizeF(size.z(), size.y());
    default:
        return QSizeF(size.x(), size.y());
    }
}

// Position (2, 3, 4) gives (2, -4) for group 1, (4, -3) for group 2 and (2, -3) otherwise.
QPointF ViewPlane::origin(int axisGroup, const QVector3D &position)
{
    switch (axisGroup) {
    case 1:
        return QPointF(position.x(), -position.z());
    case 2:
        return QPointF(position.z(), -position.y());
    default:
        return QPointF(position.x(), -position.y());
    }
}
