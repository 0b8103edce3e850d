/*
 * Adds a baked outline and a fill preview to the rectangle geometry. While a drag runs, stretch()
 * changes only localRect and displayPath; updateCoordinate() then recentres the rectangle and
 * calls bakeTransform(), which renews the polygons and the fill that paint() shows. The ellipse
 * reuses all of this and swaps in its own bakedOutline().
 */
#include "canvas/items/GraphicsShapeRectItem.h"

#include "canvas/items/ItemPainting.h"
#include "canvas/items/PainterStateKeeper.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <climits>
#include <cmath>

GraphicsShapeRectItem::GraphicsShapeRectItem(const QRect &rect, bool round, QGraphicsItem *parent)
    : GraphicsBaseShape(parent, QRect(QPoint(-200, -200), QPoint(200, 200)))
{
    this->round = round;
    ryRatio = 0.2;
    rxRatio = 0.2;
    shapeId = RectShapeId;
    keepRatio = false;
    width = rect.width();
    height = rect.height();
    // Replaces the placeholder rectangle given to the base constructor. The outline and fill for
    // it come only with bakeTransform().
    initialRect = localRect = QRectF(rect);
    stretchOrigin = QPointF();
    setProperty("round", 0.2);
    updateHandles();
}

void GraphicsShapeRectItem::stretch(int handle, double sx, double sy, const QPointF &origin)
{
    if (!sideFactors(handle, sx, sy))
        return;
    stretched = true;
    stretchOrigin = origin;
    const QTransform t = stretchTransform(sx, sy, origin, keepRatio);
    prepareGeometryChange();
    localRect = t.mapRect(initialRect);
    width = localRect.width();
    height = localRect.height();
    displayPath = QPainterPath();
    // A plain rectangle stands in for a rounded or elliptical outline until the next bake sets
    // displayPath again.
    displayPath.addRect(localRect);
    updateHandles();
}

void GraphicsShapeRectItem::updateCoordinate(bool force)
{
    // Taken before localRect is recentred, as it becomes the new position and keeps the shape in
    // place. A child item is recentred only when force is set.
    const QPointF c = mapToScene(localRect.center());
    if (!parentItem() || force) {
        prepareGeometryChange();
        localRect = QRectF(-width / 2, -height / 2, width, height);
        width = localRect.width();
        height = localRect.height();
        // Needs the new localRect, since bakedOutline() is built on it.
        bakeTransform();
        setPos(c);
        updateHandles();
    }
    initialRect = localRect;
}

void GraphicsShapeRectItem::bakeTransform()
{
    displayPath = bakedOutline();
    bakedPath = displayPath;
    // Flattens curves into line segments. Each outline ends on its first point, so drawPolyline()
    // in paint() shows it closed.
    m_polygons = bakedPath.toSubpathPolygons();
    restartFillSources();
    generateFill();
}

QGraphicsItem *GraphicsShapeRectItem::duplicate() const
{
    auto *copy = new GraphicsShapeRectItem(rect().toRect(), round, nullptr);
    copyRectStateTo(copy);
    return copy;
}

void GraphicsShapeRectItem::paintFillPreview(QPainter *painter) const
{
    // Lines closer than the screen shows: the kept ones, without the turns
    // of a serpentine, which lie within the same pixels.
    if (const ItemPainting::ShownHatch *shown = ItemPainting::shownHatch(painter, fillPoints, {}, m_shownHatch)) {
        painter->drawLines(shown->points.constData(), int(std::min<qsizetype>(shown->points.size() / 2, INT_MAX)));
        return;
    }
    const fillParam &fill = fillParam1;
    const bool serpentine = fill.index == 2 || fill.index == 4 || fill.index == 5;
    const auto rotated = [&fill](const QPointF &p) {
        QTransform turn;
        turn.rotate(-fill.angle);
        return turn.map(p);
    };
    int g = 0;
    // Points 2k and 2k + 1 are the ends of line k; an odd point left over is ignored.
    for (qsizetype k = 0; 2 * k + 1 < fillPoints.size(); ++k) {
        const QPointF a = fillPoints.at(2 * k);
        const QPointF b = fillPoints.at(2 * k + 1);
        if (serpentine && 2 * k + 3 < fillPoints.size()) {
            const QPointF c = fillPoints.at(2 * k + 2);
            const QPointF d = fillPoints.at(2 * k + 3);
            // The difference of the two lines' y-intercepts: close to zero means they lie on one
            // line, and then no turn is drawn.
            const double v = (a.y() - a.x() * (b.y() - a.y()) / (b.x() - a.x()))
                             - (c.y() - c.x() * (d.y() - c.y()) / (d.x() - c.x()));
            if (std::abs(v) > 1e-12) {
                // Turns switch ends from line to line. For (0, 0)-(10, 0) and (0, 1)-(10, 1) with
                // g = 0, the right ends (10, 0) and (10, 1) are joined if fill.dist is 1; with g =
                // 1 it would be the left ends.
                const bool odd = g % 2 == 1;
                const QPointF p = odd ? a : b;
                const QPointF q = odd ? c : d;
                // A turn of a serpentine hatch joins two lines one line distance apart.
                const float distance = float(QLineF(rotated(p), rotated(q)).length());
                if (std::abs(distance - fill.dist) < 1e-4)
                    painter->drawLine(p, q);
            }
        }
        painter->drawLine(a, b);
        // Counts lines within a group, so each group starts again with an even turn: a size of 3
        // gives 0, 1, 2, 0. With -1 the count just runs on.
        g = (fillGroupSize != -1 && fillGroupSize == g + 1) ? 0 : g + 1;
    }
}

void GraphicsShapeRectItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const PainterStateKeeper keeper(painter);
    // Every change of the hints makes the engine set up its pen again, which
    // thousands of items pay for twice each. The view smooths already, and
    // lines in plain colours look the same with or without smooth pixmaps;
    // only the previews fill, with whatever brush the painter holds.
    if (!painter->testRenderHint(QPainter::Antialiasing))
        painter->setRenderHint(QPainter::Antialiasing, true);
    if (stretched || rotating)
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    paintPreviews(painter);
    // Serves both the outline and the fill, which sets no pen itself. The cross switches to blue
    // and so is drawn after them.
    painter->setPen(ItemPainting::layerPen(layerIndex));
    if (fillParam1.enableOutline) {
        for (const QPolygonF &polygon : std::as_const(m_polygons))
            painter->drawPolyline(polygon);
    }
    // The fill belongs to the last bake and wouldn't match a localRect that is being stretched.
    if (!stretched)
        paintFillPreview(painter);
    drawStretchCross(painter);
    if (option && (option->state & QStyle::State_Selected))
        ItemPainting::drawSelectionFrame(painter, boundingRect());
}
