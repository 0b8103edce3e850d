#pragma once

// The stacking order of a scene's top-level items, read from the scene
// itself, for tests of restacking.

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

// The order Qt keeps among the top-level items apart from their z values,
// bottom first: every item is shown at z 0 for a moment. (items() without a
// rectangle gives the order the items were indexed in, not this one.)
inline QList<QGraphicsItem *> siblings(QGraphicsScene *scene)
{
    const QList<QGraphicsItem *> all = topLevel(scene->items());
    struct State
    {
        qreal z;
        qreal opacity;
        bool visible;
    };
    QList<State> states;
    for (QGraphicsItem *item : all) {
        states.append({item->zValue(), item->opacity(), item->isVisible()});
        item->setZValue(0);
        item->setOpacity(1);
        item->setVisible(true);
    }
    const QList<QGraphicsItem *> order = painted(scene);
    for (qsizetype i = 0; i < all.size(); ++i) {
        all.at(i)->setZValue(states.at(i).z);
        all.at(i)->setOpacity(states.at(i).opacity);
        all.at(i)->setVisible(states.at(i).visible);
    }
    return order;
}

// Qt paints by z first and by the sibling order among equal z values.
inline QList<QGraphicsItem *> byZ(QList<QGraphicsItem *> order)
{
    std::stable_sort(order.begin(), order.end(),
                     [](const QGraphicsItem *a, const QGraphicsItem *b) { return a->zValue() < b->zValue(); });
    return order;
}

} // namespace StackingOrder
