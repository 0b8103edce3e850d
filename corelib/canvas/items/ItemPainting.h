#pragma once

#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>

#include <QImage>
#include <QTransform>

#include <functional>
#include <memory>
#include <optional>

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

// Paints an array's copies: paintCell draws the cell in item coordinates
// on the painter it is given, once for each copy that can show, with that
// painter moved to the copy; without copies it draws the cell once where
// it is. cell: the cell's bounds in item coordinates. Where many copies
// show a few pixels each, the cell is drawn once into a picture that every
// copy then shows, whole pixels apart.
void paintArrayCopies(QPainter *painter, const QList<QPointF> &copies, const QRectF &cell,
                      const std::function<void(QPainter *)> &paintCell);

// A heavy cell's drawing kept as a picture at one scale (see paintKept).
struct KeptPicture
{
    QImage image;
    QPointF origin; // the picture's top-left pixel from the cell's origin, in device pixels
    QTransform scale;
    quint64 look = 0;
};

// Cells of at least this many points (outline and hatch) are heavy.
constexpr qsizetype HeavyCellPoints = 20000;

// Draws a heavy cell from a picture kept in kept while look (what the cell
// shows) and the painter's scale stay the same: a drawing of tens of
// thousands of outlines then moves and repaints at the cost of one
// picture. Light cells, turned or sheared painters, other devices and
// pictures larger than the screen are drawn directly.
void paintKept(QPainter *painter, std::shared_ptr<KeptPicture> &kept, quint64 look, const QRectF &cell,
               qsizetype points, const std::function<void(QPainter *)> &paintCell);

// The bounds of an item's cell: its marking polygons and hatch points.
QRectF cellBounds(const GraphicsItem &item);

// The part of the item a painter on the screen or an image can show, in
// item coordinates with a margin for the cosmetic pens' antialiasing; none
// for other devices (a recording or a print must hold everything).
std::optional<QRectF> paintableArea(const QPainter *painter);

} // namespace ItemPainting
