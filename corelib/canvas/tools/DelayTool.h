#pragma once

#include "canvas/tools/PlacingTool.h"

// Shape id 15: places a delay object. It lies far outside the scene
// rectangle, since it marks nothing and must not show in the work area.
class DelayTool : public PlacingTool
{
public:
    DelayTool();
    // 0 time, 1 conveyor distance.
    void setDelay(int kind) { delayKind = kind; }

    unsigned int delayValue = 0;
    int delayKind = 0;

protected:
    QGraphicsItem *createItem() override;
    QPointF placement(const QPointF &scenePos) const override;
};
