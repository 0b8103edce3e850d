#pragma once

#include "imported/Graphics3DShape.h"

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

namespace Contour3DTest {

using Contours = Graphics3DShape::Contours;

// A closed square contour of side 2 * half around centre.
inline QList<QPointF> square(const QPointF &centre, double half)
{
    const double x = centre.x();
    const double y = centre.y();
    return {QPointF(x - half, y - half), QPointF(x + half, y - half), QPointF(x + half, y + half),
            QPointF(x - half, y + half), QPointF(x - half, y - half)};
}

// count layers, layer k one square of half side 100 + 20 k about the origin:
// the widest (the last) bounds them all.
inline Contours squareLayers(int count)
{
    Contours layers;
    for (int k = 0; k < count; ++k)
        layers.append({square(QPointF(0, 0), 100 + 20 * k)});
    return layers;
}

// The built layers as point lists, to compare with what went in.
inline Contours pointsOf(const QList<QList<QPolygonF>> &slices)
{
    Contours layers;
    for (const QList<QPolygonF> &layer : slices) {
        QList<QList<QPointF>> contours;
        for (const QPolygonF &polygon : layer)
            contours.append(polygon);
        layers.append(contours);
    }
    return layers;
}

// The record on one line, so a failing comparison shows every field.
inline QString recordText(const s_image3DParam &p)
{
    return QStringLiteral("step_deep %1, slice_space %2, scale3D %3, zheight %4, refractive %5, move_time %6")
        .arg(p.step_deep)
        .arg(p.slice_space, 0, 'g', 12)
        .arg(p.scale3D, 0, 'g', 12)
        .arg(p.zheight, 0, 'g', 12)
        .arg(p.refractive, 0, 'g', 12)
        .arg(p.move_time, 0, 'g', 12);
}

} // namespace Contour3DTest
