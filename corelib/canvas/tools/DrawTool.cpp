/*
 * Keeps the list of tools and the editing state they share. Each constructor appends its tool to
 * the list, and findTool walks it in that order, so of two tools with one id the first constructed
 * wins. The event handlers here do nothing, so a tool overrides just those it needs.
 */
#include "canvas/tools/DrawTool.h"

int DrawTool::currentShapeId = 0;
QPointF DrawTool::pressPoint;
QPointF DrawTool::lastPoint;
int DrawTool::activeHandle = 0;
int DrawTool::selectMode = DrawTool::NoMode;

DrawTool::DrawTool(int shapeId) : m_shapeId(shapeId)
{
    // Only the address is stored; the derived part is not built yet, so no virtual method may be
    // relied on here.
    registry().append(this);
}

QList<DrawTool *> &DrawTool::registry()
{
    // A function-local list: tools register from static constructors in
    // other translation units.
    static QList<DrawTool *> tools;
    return tools;
}

DrawTool *DrawTool::findTool(int shapeId)
{
    for (DrawTool *tool : std::as_const(registry())) {
        if (tool->m_shapeId == shapeId)
            return tool;
    }
    return nullptr;
}

void DrawTool::mousePressEvent(QGraphicsSceneMouseEvent *, DrawScene *) {}

void DrawTool::mouseMoveEvent(QGraphicsSceneMouseEvent *, DrawScene *) {}

void DrawTool::mouseReleaseEvent(QGraphicsSceneMouseEvent *, DrawScene *) {}

void DrawTool::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *, DrawScene *) {}

void DrawTool::setToolData(const QByteArray &) {}

void DrawTool::setToolValue(int) {}

void DrawTool::dropUnfinishedItem() {}

void DrawTool::dropUnfinishedItems()
{
    for (DrawTool *tool : std::as_const(registry()))
        tool->dropUnfinishedItem();
}
