#pragma once

#include "canvas/items/GraphicsItem.h"
#include "canvas/items/GraphicsItemGroup.h"

// Canvas items are told apart by type(), then converted statically; these
// helpers call the shape interface on a shape or a group alike and ignore
// every other item (selection handles, plain Qt items).
namespace CanvasItemCast {

inline bool isShape(const QGraphicsItem *item)
{
    return item && item->type() == ShapeItemType;
}

inline bool isGroup(const QGraphicsItem *item)
{
    return item && item->type() == GroupItemType;
}

inline bool isShapeOrGroup(const QGraphicsItem *item)
{
    return isShape(item) || isGroup(item);
}

// Calls f with the item as GraphicsItem* or GraphicsItemGroup*; nothing for
// any other item.
template <typename Function>
void visit(QGraphicsItem *item, Function &&f)
{
    if (isShape(item))
        f(static_cast<GraphicsItem *>(item));
    else if (isGroup(item))
        f(static_cast<GraphicsItemGroup *>(item));
}

inline QGraphicsItem *duplicate(QGraphicsItem *item)
{
    QGraphicsItem *copy = nullptr;
    visit(item, [&copy](auto *shape) { copy = shape->duplicate(); });
    return copy;
}

inline void updateCoordinate(QGraphicsItem *item, bool force)
{
    visit(item, [force](auto *shape) { shape->updateCoordinate(force); });
}

inline void clearStretched(QGraphicsItem *item)
{
    visit(item, [](auto *shape) { shape->stretched = false; });
}

} // namespace CanvasItemCast
