/*
 * Turns one click into a placed item: the press creates, positions, selects and announces it, and
 * the release makes the select tool current again. Moves and the release also run through the
 * select tool, which works on the scene's selection.
 */
#include "canvas/tools/PlacingTool.h"

#include "canvas/scene/DrawScene.h"
#include "canvas/tools/SelectTool.h"

#include <QGraphicsItem>
#include <QGraphicsSceneMouseEvent>

PlacingTool::PlacingTool(int shapeId) : DrawTool(shapeId) {}

void PlacingTool::mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    if (event->button() != Qt::LeftButton || (needsScene() && !scene))
        return;
    pressPoint = lastPoint = event->scenePos();
    item = createItem();
    // A refused file leaves the canvas as it was, its selection included.
    if (!item)
        return;
    if (scene)
        scene->clearSelection();
    // Position and selection are set before the signal, so its receiver gets a finished item.
    item->setPos(placement(event->scenePos()));
    item->setSelected(true);
    if (scene)
        emit scene->itemAdded(item);
}

void PlacingTool::mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    SelectTool::setCursor(scene, Qt::CrossCursor);
    SelectTool::instance()->mouseMoveEvent(event, scene);
}

void PlacingTool::mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    SelectTool::instance()->mouseReleaseEvent(event, scene);
    // The pointer is only forgotten; the item is not deleted.
    item = nullptr;
    selectMode = NoMode;
    currentShapeId = SelectShapeId;
}
