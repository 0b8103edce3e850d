/*
 * Reads shapes and groups into flat property records for display. record chooses by item type: a
 * shape is described by its own fields, a group by its bounds together with the settings of the
 * first shape found inside it. The type tests accept null, and they guard each downcast, so
 * callers may pass any item. Nothing here changes an item.
 */
#include "ItemSummary.h"

#include "canvas/scene/CanvasValues.h"
#include "canvas/items/GraphicsItem.h"
#include "canvas/items/GraphicsItemGroup.h"

#include <QDebug>

bool ItemSummary::isShape(const QGraphicsItem *item)
{
    return item && item->type() == ShapeItemType;
}

bool ItemSummary::isGroup(const QGraphicsItem *item)
{
    return item && item->type() == GroupItemType;
}

bool ItemSummary::isGroupMember(const QGraphicsItem *item)
{
    return item && isGroup(item->parentItem());
}

double ItemSummary::toMm(double sceneUnits)
{
    // Rounds by way of text, then narrows to float: 1000.03 units are 20.0006 mm, which becomes
    // 20.001.
    return QString::number(sceneUnits / 50.0, 'f', 3).toFloat();
}

GraphicsItem *ItemSummary::firstShape(const QGraphicsItem *group)
{
    if (!group)
        return nullptr;
    const QList<QGraphicsItem *> children = group->childItems();
    for (QGraphicsItem *child : children) {
        if (isShape(child))
            return static_cast<GraphicsItem *>(child);
        // A nested group is searched fully before the next sibling. If it holds no shape, the
        // search goes on with that sibling.
        if (isGroup(child)) {
            if (GraphicsItem *found = firstShape(child))
                return found;
        }
    }
    return nullptr;
}

QList<QGraphicsItem *> ItemSummary::shapesOf(QGraphicsItem *item)
{
    // A shape is returned as a list of one, while null or any other kind gives an empty list, so
    // callers need no test of their own.
    if (isShape(item))
        return {item};
    QList<QGraphicsItem *> shapes;
    if (!isGroup(item))
        return shapes;
    const QList<QGraphicsItem *> children = item->childItems();
    for (QGraphicsItem *child : children) {
        if (isShape(child))
            shapes.append(child);
        else if (isGroup(child))
            shapes.append(shapesOf(child));
    }
    return shapes;
}

bool ItemSummary::hasRecord(const QGraphicsItem *item)
{
    return isShape(item) || (isGroup(item) && firstShape(item));
}

s_itemPropety ItemSummary::record(const QGraphicsItem *item)
{
    if (isShape(item))
        return shapeRecord(static_cast<const GraphicsItem *>(item));
    if (isGroup(item)) {
        if (const GraphicsItem *first = firstShape(item))
            return groupRecord(item, first);
    }
    return s_itemPropety();
}

s_itemPropety ItemSummary::shapeRecord(const GraphicsItem *shape)
{
    s_itemPropety r;
    r.id = shape->shapeId;
    qDebug() << "baseitem type " << r.id;
    r.layer = shape->indexLayer();
    r.print = shape->print;
    r.hMirror = shape->hMirror;
    r.vMirror = shape->vMirror;
    r.lock = shape->keepRatio;
    const double centre = sceneRectSize / 2;
    // Positions count from the middle of the scene, with y still growing downwards: a shape 100
    // units right of the centre and 50 below it gives (2, 1).
    r.pos = QPointF(toMm(shape->pos().x() - centre), toMm(shape->pos().y() - centre));
    r.width = toMm(shape->width);
    r.height = toMm(shape->height);
    r.angle = shape->angle;
    r.fill = shape->fillParam1;
    r.markParam = shape->baseParam();
    r.varText = shape->varText;
    r.useLayer = shape->property("useLayer").toBool();
    return r;
}

s_itemPropety ItemSummary::groupRecord(const QGraphicsItem *group, const GraphicsItem *first)
{
    s_itemPropety r;
    r.id = GroupShapeId;
    // One record has room for one set of settings, so the first shape speaks for the group even
    // where other members differ.
    r.layer = first->indexLayer();
    r.print = first->print;
    r.hMirror = first->hMirror;
    r.vMirror = first->vMirror;
    r.lock = first->keepRatio;
    r.fill = first->fillParam1;
    r.markParam = first->baseParam();
    const QRectF bounds = group->boundingRect();
    const double centre = sceneRectSize / 2;
    r.pos = QPointF(toMm(bounds.center().x() - centre), toMm(bounds.center().y() - centre));
    r.width = toMm(bounds.width());
    r.height = toMm(bounds.height());
    r.angle = 0;
    // QGraphicsItem is not a QObject, so the property can be read only if the group's class also
    // derives from QObject. Otherwise keep stays at its default.
    if (const auto *object = dynamic_cast<const QObject *>(group))
        r.keep = object->property("keep").toBool();
    return r;
}
