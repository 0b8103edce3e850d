#pragma once

#include "canvas/tools/PlacingTool.h"

#include <QList>
#include <QPointF>

// Places 3D contour stacks (id 19) from the contour layers (scene units,
// centred on the item origin), step count, layer spacing and per-layer
// values the caller sets; the shape is built at once.
class Model3DTool : public PlacingTool
{
public:
    Model3DTool();

    QList<QList<QList<QPointF>>> layers;
    int stepCount = 0;
    float layerSpacing = 0;
    QList<double> layerValues;

protected:
    QGraphicsItem *createItem() override;
};
