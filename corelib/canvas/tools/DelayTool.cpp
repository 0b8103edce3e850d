/*
 * Builds a delay item from the preset value and kind, and puts it at one fixed point wherever the
 * click was.
 */
#include "canvas/tools/DelayTool.h"

#include "canvas/items/GraphicsDelayShape.h"

namespace {
DelayTool delayTool;
}

DelayTool::DelayTool() : PlacingTool(DelayShapeId) {}

QGraphicsItem *DelayTool::createItem()
{
    if (currentShapeId != DelayShapeId)
        return nullptr;
    auto *delay = new GraphicsDelayShape(int(delayValue), true);
    delay->setDelayType(delayKind);
    return delay;
}

QPointF DelayTool::placement(const QPointF &) const
{
    return QPointF(-100000, -100000);
}
