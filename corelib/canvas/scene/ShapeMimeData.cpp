/*
 * Holds duplicates of canvas items for the clipboard until they are taken out or deleted with it.
 */
#include "canvas/scene/ShapeMimeData.h"

#include "canvas/items/CanvasItemCast.h"

ShapeMimeData::ShapeMimeData(const QList<QGraphicsItem *> &items)
{
    for (QGraphicsItem *item : items) {
        if (QGraphicsItem *copy = CanvasItemCast::duplicate(item))
            m_items.append(copy);
    }
}

ShapeMimeData::~ShapeMimeData()
{
    // The member list is emptied before the deletes, so it never holds pointers to deleted items.
    const QList<QGraphicsItem *> held = m_items;
    m_items.clear();
    qDeleteAll(held);
}

QGraphicsItem *ShapeMimeData::takeItem(QGraphicsItem *item)
{
    return m_items.removeOne(item) ? item : nullptr;
}
