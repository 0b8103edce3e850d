/*
 * Finds the shapes that take their marking values from a layer and lays those values over a
 * shape's own parameters. byLayer groups the shapes, marked builds the parameters such a shape
 * gets, and sameMarking compares two sets on the same five fields that marked writes, leaving
 * differences in other fields unnoticed.
 */
#include "CommonPropertyBar/LayerUsers.h"

#include "CommonPropertyBar/LayerEditorValues.h"
#include "CommonPropertyBar/LightSourceRules.h"
#include "facade/Quarvel.h"

namespace LayerUsers {

QMap<int, QList<QGraphicsItem *>> byLayer(Quarvel *facade)
{
    QMap<int, QList<QGraphicsItem *>> users;
    if (!facade)
        return users;
    // Shapes only: a group carries no marking parameters of its own, its
    // members are listed among the shapes.
    for (QGraphicsItem *shape : facade->getGraphicsItems()) {
        const s_itemPropety record = facade->getItemPropety(shape);
        bool numbered = false;
        // Text that is no integer leaves numbered false, so the shape is left out instead of
        // landing under index 0.
        const int index = record.layer.toInt(&numbered);
        if (record.useLayer && numbered && !LightSourceRules::isDefaultLayer(index))
            users[index].append(shape);
    }
    return users;
}

MARK_PARAM marked(MARK_PARAM own, const LayerEditorValues &layer, std::optional<int> boardCount)
{
    own.SPEED = layer.speed;
    own.POWER_MIN = layer.power;
    own.FREQ = layer.frequency;
    own.PLUSE = layer.pulse;
    own.REPEAT = boardCount ? double(*boardCount) : layer.count;
    return own;
}

bool sameMarking(const MARK_PARAM &a, const MARK_PARAM &b)
{
    return a.SPEED == b.SPEED && a.POWER_MIN == b.POWER_MIN && a.FREQ == b.FREQ && a.PLUSE == b.PLUSE
        && a.REPEAT == b.REPEAT;
}

} // namespace LayerUsers
