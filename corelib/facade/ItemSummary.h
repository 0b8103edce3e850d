#pragma once

#include "canvas/items/ItemRecords.h"

#include <QList>

class QGraphicsItem;
class GraphicsItem;

// The summaries the host's bars and lists show: one s_itemPropety per
// shape or group, lengths in millimetres from the canvas centre.
class ItemSummary
{
public:
    static bool isShape(const QGraphicsItem *item);
    static bool isGroup(const QGraphicsItem *item);
    // Inside a group: its parent is a group.
    static bool isGroupMember(const QGraphicsItem *item);

    // Scene units to millimetres, kept to three decimals at single
    // precision, as the bars show and send them back.
    static double toMm(double sceneUnits);

    // The default record for null, for other kinds and for a group without
    // a shape.
    static s_itemPropety record(const QGraphicsItem *item);
    // Whether record() describes the item (a shape, or a group holding one).
    static bool hasRecord(const QGraphicsItem *item);

    // First shape of a group, depth first in child order; null without one.
    static GraphicsItem *firstShape(const QGraphicsItem *group);
    // Every shape inside a group at any depth, depth first; a shape alone.
    static QList<QGraphicsItem *> shapesOf(QGraphicsItem *item);

private:
    static s_itemPropety shapeRecord(const GraphicsItem *shape);
    static s_itemPropety groupRecord(const QGraphicsItem *group, const GraphicsItem *first);
};
