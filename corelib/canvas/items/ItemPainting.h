#pragma once

#include <QPainterPath>
#include <QPen>

class GraphicsItem;
class QPainter;

// Drawing helpers shared by the canvas items.
namespace ItemPainting {

// The path widened by the pen's outline the way Qt's own shape items do it;
// the path alone when it is empty or the pen has no style.
QPainterPath shapeFromPath(const QPainterPath &path, const QPen &pen);

// Cosmetic solid pen (square cap, bevel join) in the colour of layer n
// (entry n - 1 of the layer colour list); black when the list has no entry.
QPen layerPen(int layer);
QPen layerPen(const QString &layerIndex);

// The item's bounding rectangle grown by 10 scene units, in "lightskyblue";
// collected into the open SelectionFrameBatch when a view repaint has one.
void drawSelectionFrame(QPainter *painter, const QRectF &boundingRect);
QPen selectionFramePen();

// The item's hatch lines, two fill points a line, in its layer colour; with
// a fill setting on a custom layer, each run in the colour of its layer.
void drawFillLines(QPainter *painter, const GraphicsItem &item);

// What a shape shows while it is edited: the stretched outline or the
// rotation preview in pen, else the selection frame when it is selected.
void drawEditFeedback(QPainter *painter, const GraphicsItem &item, const QPen &pen);

} // namespace ItemPainting
