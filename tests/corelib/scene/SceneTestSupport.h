#pragma once

#include "../items/ItemTestSupport.h"
#include "canvas/scene/DrawScene.h"
#include "canvas/items/GraphicsItemGroup.h"

// A w x h shape placed at pos in the scene.
inline BakedShape *addSquare(DrawScene &scene, const QPointF &pos, double w = 100, double h = 100,
                             int id = VectorFileShapeId)
{
    auto *shape = new BakedShape(BakedShape::rectPath(w, h), id);
    shape->setPos(pos);
    scene.addItem(shape);
    return shape;
}

// Top-level selection handles: handles that fell out of their item.
inline int strayHandles(const QGraphicsScene &scene)
{
    int count = 0;
    const QList<QGraphicsItem *> items = scene.items();
    for (const QGraphicsItem *item : items) {
        if (!item->parentItem() && dynamic_cast<const SizeHandleRect *>(item))
            ++count;
    }
    return count;
}
