#pragma once

#include "QuarvelGlobal.h"

#include <QByteArray>
#include <QList>
#include <QPointF>

class DrawScene;
class QGraphicsSceneMouseEvent;

// Root of the canvas tools: one static tool object per shape id enters
// itself in the registry when the library loads and lives for the process.
// The scene hands each mouse event to the tool of the current shape id.
class DrawTool
{
public:
    enum SelectMode { NoMode = 0, RubberBand = 1, MoveMode = 2, ResizeMode = 3, RotateMode = 4, VertexEdit = 5 };

    explicit DrawTool(int shapeId);

    virtual void mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene);
    virtual void mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene);
    virtual void mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene);
    virtual void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene);
    virtual void setToolData(const QByteArray &data);
    virtual void setToolValue(int value);
    // Takes an item still being drawn off its scene; a tool that draws in
    // several presses keeps one, the others have nothing to drop.
    virtual void dropUnfinishedItem();

    // The first tool registered for the shape id, or null (1, 17, 18 have none).
    static DrawTool *findTool(int shapeId);
    static QList<DrawTool *> &registry();
    // dropUnfinishedItem of every tool, so that the next press starts anew.
    static void dropUnfinishedItems();

    int shapeId() const { return m_shapeId; }

    // Editing state shared by all tools; user-interface thread only.
    static int currentShapeId;
    static QPointF pressPoint;
    static QPointF lastPoint;
    static int activeHandle;
    static int selectMode;

    bool hover = false;

protected:
    // Tools are static objects that are never deleted through the base.
    ~DrawTool() = default;

private:
    int m_shapeId;
};
