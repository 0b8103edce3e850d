#pragma once

#include "../dxf/DxfFixtures.h"

#include "StdoutCapture.h"
#include "canvas/items/CanvasItemCast.h"
#include "imported/GraphicsDXFShape.h"

#include <QGraphicsScene>
#include <QRectF>
#include <QString>

// Drawings for the DXF shape tests, in millimetres with y up as a drawing
// has it; the shape reads them at 50 scene units per millimetre.
namespace DxfShapeTest {

using DxfFixtures::circleText;
using DxfFixtures::group;
using DxfFixtures::lineText;

// A closed outline of straight edges through the given corners.
inline QByteArray loop(const QList<QPointF> &corners)
{
    QByteArray entities;
    for (qsizetype i = 0; i < corners.size(); ++i)
        entities += lineText(corners.at(i), corners.at((i + 1) % corners.size()));
    return DxfFixtures::document(entities);
}

inline QByteArray rectangle(const QRectF &r)
{
    return loop({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
}

// Right angle at (0, 0) with legs of 4 mm along x and 2 mm along y: tells
// which way the drawing was mirrored.
inline QByteArray triangle()
{
    return loop({QPointF(0, 0), QPointF(4, 0), QPointF(0, 2)});
}

inline GraphicsDXFShape *dxfShape(QGraphicsItem *item)
{
    return CanvasItemCast::isShape(item) ? qobject_cast<GraphicsDXFShape *>(static_cast<GraphicsItem *>(item))
                                         : nullptr;
}

inline QList<GraphicsDXFShape *> dxfShapes(const QGraphicsScene &scene)
{
    QList<GraphicsDXFShape *> shapes;
    for (QGraphicsItem *item : scene.items()) {
        if (GraphicsDXFShape *shape = dxfShape(item))
            shapes << shape;
    }
    return shapes;
}


} // namespace DxfShapeTest
