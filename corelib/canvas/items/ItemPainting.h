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
// Lines closer than the screen shows are thinned (shownHatch).
void drawFillLines(QPainter *painter, const GraphicsItem &item);

// A hatch as one zoom shows it (shownHatch), kept by the item between
// paints.
struct ShownHatch
{
    // Made from: the hatch's points (their buffer, count and three of
    // them), the breaks asked for and the cell's power of two.
    const QPointF *source = nullptr;
    qsizetype count = 0;
    QPointF samples[3];
    QList<qsizetype> breaks;
    int level = 0;
    // Shows: the kept lines and each break's place among them; none kept
    // when every line shows (the hatch itself is drawn then).
    bool whole = true;
    QList<QPointF> points;
    QList<qsizetype> at;
    // A text's hatches, one a character, each shown on its own.
    QList<std::shared_ptr<ShownHatch>> parts;
};

// The lines of a hatch (two points a line) a picture with pixels of about
// cell item units can tell apart: a line is left out when a line kept
// since the last break has both its ends in the same cells of the cell
// grid; within a pixel of each other, the two draw the same pixels, and a
// hatch a hundred lines to the pixel draws as the filled area it marks.
// breaks: ascending even point indices (layer runs) that no line hides
// across; kept: the lines kept; at: each break's place among them.
void thinHatch(const QList<QPointF> &points, double cell, const QList<qsizetype> &breaks, QList<QPointF> &kept,
               QList<qsizetype> &at);

// The hatch as painter can show it on the screen or an image: thinned to
// cells of a quarter to half a device pixel, kept in kept while the hatch,
// its breaks and the zoom's power of two stay. Null when every line shows
// (other devices, a hatch of a few lines, lines a pixel apart): the caller
// draws the hatch itself.
const ShownHatch *shownHatch(const QPainter *painter, const QList<QPointF> &points, const QList<qsizetype> &breaks,
                             std::shared_ptr<ShownHatch> &kept);

// On by default; off, every hatch line is drawn at any zoom, as a
// benchmark or a test compares the two. Any thread.
void setHatchThinning(bool on);
bool hatchThinning();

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
