#pragma once

#include "canvas/tools/DrawTool.h"
#include "canvas/items/ItemRecords.h"

#include <QByteArray>

class QGraphicsItem;

// Base of the tools that place a ready item with one click (text, codes,
// images, vector files, drawings, delays, 3D contours, colour images): the
// press builds the item at the click and announces it through
// DrawScene::itemAdded; the receiver puts it into the scene. The facade
// places items this way with a synthetic press and release.
class PlacingTool : public DrawTool
{
public:
    explicit PlacingTool(int shapeId);

    void mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;

    QGraphicsItem *item = nullptr;

protected:
    ~PlacingTool() = default;
    // The new item, in no scene, or null when the tool has nothing to place.
    virtual QGraphicsItem *createItem() = 0;
    // Where the item goes for a click at the scene point.
    virtual QPointF placement(const QPointF &scenePos) const { return scenePos; }
    // Tools that read a file or a parameter record need a scene to place in.
    virtual bool needsScene() const { return false; }
};
