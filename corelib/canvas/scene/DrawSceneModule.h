#pragma once

#include "QuarvelGlobal.h"

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class GraphicsBaseShape;
class QGraphicsItem;

// The canvas-wide editing operations the facade calls: they act on
// canvasScene and canvasView and push their undo commands onto
// canvasUndoStack (CanvasValues.h), all set before the first call. Lengths
// handed in are in the user's unit; positions are relative to the work-area
// centre. User-interface thread only.
class DrawSceneModule
{
public:
    // A process-wide object; it carries no data.
    static DrawSceneModule *instance();

    static QList<GraphicsBaseShape *> getSelectedItems();

    static QGraphicsItem *itemCopy(QGraphicsItem *item);
    static void copySelected();
    static void paste(QGraphicsItem *referenceItem);
    static void deleteSelected();

    static void centerSelected();
    static void setSelectedXY(double x, double y, bool setX, bool setY);
    static void itemLocateXYAngleChanged(QGraphicsItem *item, double x, double y, bool setX, bool setY, double angle);
    static QGraphicsItem *pushMove(QGraphicsItem *item, const QPointF &offset);
    // One undo step moving every selected shape and group by the offset;
    // alreadyMoved when the keys have moved them (see DrawScene::isReportingNudge).
    static void pushSelectionMove(const QPointF &offset, bool alreadyMoved);

    static void rotateSelected(double angle);
    static void setSelectedWH(double w, double h, QGraphicsItem *item);
    static void mirrorH(bool mirrored);
    static void mirrorV(bool mirrored);
    static void alignSelected(int kind);

    static void groupSelected(bool keep);
    static void unGroup();
    static void unGroupSelected();

    static void itemToCombile();
    static void unCombile();
    static void convertToPathItem(QGraphicsItem *item);
    static QGraphicsItem *addScenePathItem(const QPainterPath &path, bool announce);
    // The same for a path in scene coordinates: the item lies where the
    // path does rather than at the work-area centre.
    static QGraphicsItem *addScenePathItemInPlace(const QPainterPath &scenePath, bool announce);
    static void setRectRoundRatio(QGraphicsItem *item, double ratio);
    // Crops the image among the two shapes (id 12) to the other one's
    // outline, which leaves the canvas; undoable.
    static void imageCrop(QGraphicsItem *first, QGraphicsItem *second);

    // Contour offsets of an outline (item coordinates) at a distance in the
    // user's unit. joinKind 0 square, 1 round (polygon offsetting), 2 the
    // bounding rectangle grown. mode 0 inner, 1 outer, 2 inner and outer,
    // 3 two outer (the second at distance + extra). The new vector item is
    // placed at position and added to the canvas; null when nothing results.
    static QGraphicsItem *itemOffset(const QPainterPath &outline, const QPointF &position, double distance,
                                     int joinKind, QGraphicsItem *previous, int mode, double extraDistance);
    static void removeItem(QGraphicsItem *item);

private:
    DrawSceneModule() = default;
    // With announce, the item alone selected and announced as added.
    static QGraphicsItem *announced(QGraphicsItem *item, bool announce);
};

QRectF itemBoundingRect(QGraphicsItem *item);
double groupFirstShapeAngle(QGraphicsItem *item);
