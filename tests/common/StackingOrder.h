#pragma once

// The stacking order of a canvas's top-level items, for tests of
// restacking: the order the canvas keeps, and the one the scene paints.

#include "canvas/scene/DrawOrder.h"
#include "canvas/scene/DrawScene.h"
#include "canvas/scene/SceneNeighbourIndex.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QList>

#include <algorithm>

namespace StackingOrder {

inline QList<QGraphicsItem *> topLevel(const QList<QGraphicsItem *> &items)
{
    QList<QGraphicsItem *> result;
    for (QGraphicsItem *item : items) {
        if (!item->parentItem())
            result.append(item);
    }
    return result;
}

// The top-level items as the scene paints them, bottom first. Only the
// visible ones come back.
inline QList<QGraphicsItem *> painted(QGraphicsScene *scene)
{
    const QRectF everywhere(-1e9, -1e9, 2e9, 2e9);
    return topLevel(scene->items(everywhere, Qt::IntersectsItemBoundingRect, Qt::AscendingOrder));
}

// QGraphicsItem::stackBefore on a bottom-first list of siblings: the item
// goes directly under the sibling if it is above it.
inline void stackBefore(QList<QGraphicsItem *> &order, QGraphicsItem *item, const QGraphicsItem *sibling)
{
    const qsizetype mine = order.indexOf(item);
    const qsizetype theirs = order.indexOf(sibling);
    if (mine > theirs)
        order.move(mine, theirs);
}

// The canvas's own order of its top-level items apart from their z values,
// bottom first: the order the restacking rule works on.
inline QList<QGraphicsItem *> siblings(QGraphicsScene *scene)
{
    auto *canvas = qobject_cast<DrawScene *>(scene);
    return canvas ? canvas->neighbourIndex()->siblingOrder() : QList<QGraphicsItem *>();
}

// Qt paints by z first and by the sibling order among equal z values; the z
// that counts is the one the project file holds.
inline QList<QGraphicsItem *> byZ(QList<QGraphicsItem *> order)
{
    std::stable_sort(order.begin(), order.end(), [](const QGraphicsItem *a, const QGraphicsItem *b) {
        return DrawOrder::fileZ(a) < DrawOrder::fileZ(b);
    });
    return order;
}

// The items of order the scene paints (visible ones), as byZ() puts them.
inline QList<QGraphicsItem *> shown(QGraphicsScene *scene, const QList<QGraphicsItem *> &order)
{
    const QList<QGraphicsItem *> paintedNow = painted(scene);
    QList<QGraphicsItem *> result;
    for (QGraphicsItem *item : byZ(order)) {
        if (paintedNow.contains(item))
            result.append(item);
    }
    return result;
}

} // namespace StackingOrder
