/*
 * Implements the state and edits shared by canvas shapes. A mirror, shear or rotation first
 * changes mappedCornerPolygon, then derives m_transform from the two corner polygons, and only
 * then calls rebuildAfterEdit, where subclasses refresh their geometry. Mirrors and rotations
 * finish by shifting the item, because the corner maths works about the item origin. Array getters
 * expand one stored cell on demand, and the XML methods store placement and the baked matrix as
 * attributes. Scene changes pass through itemChange, which keeps the draw order, neighbour index
 * and handles informed.
 */
#include "canvas/items/GraphicsItem.h"

#include "canvas/items/ItemXml.h"
#include "canvas/scene/DrawOrder.h"
#include "canvas/scene/SceneNeighbourIndex.h"
#include "geometry/ArrayPlacement.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtMath>

#include <algorithm>
#include <cmath>

GraphicsItem::GraphicsItem(QGraphicsItem *parent) : QObject(nullptr), AbstractShapeType<QGraphicsItem>(parent)
{
    fillParam1.enableFill = false;
    fillParam1.enableOutline = true;
    fillParam1.type = 0;
    fillParam1.dist = 2.0f;
    fillParam1.angle = 90.0;
    fillParam1.indent = 0.0;
    fillParam1.index = 0;
    fillParam1.enbaleindentOutline = false;
    fillParam1.useCustom = false;
    // The list holds copies, so a later change to fillParam1 does not reach fillParams by itself.
    fillParams = {fillParam1, fillParam1, fillParam1};
    resetArrayOffsets();
    // Without ItemSendsGeometryChanges, Qt would not report position changes to itemChange.
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
}

GraphicsItem::~GraphicsItem()
{
    // Runs while this class's members still exist; the base destructors follow afterwards.
    SceneNeighbourIndex::noteDestroyed(this);
}

// Builds zeroed tables indexed [column][row]: 3 columns and 2 rows give three lists of two zeros.
// Negative counts are clamped to 0, since a list cannot have a negative size.
void GraphicsItem::resetArrayOffsets()
{
    const QList<double> column(std::max(arrayRows, 0), 0.0);
    arrayOffsetX = QList<QList<double>>(std::max(arrayCols, 0), column);
    arrayOffsetY = arrayOffsetX;
}

QList<QPolygonF> GraphicsItem::arrayPolygons() const
{
    if (arrayCopies.isEmpty())
        return m_polygons;
    // A cell without outline keeps the item's (empty) list.
    const QList<QPolygonF> all = ArrayPlacement::polygons(m_polygons, arrayCopies, arrayMode != 0);
    return all.isEmpty() ? m_polygons : all;
}

QList<QPointF> GraphicsItem::arrayFillPoints() const
{
    if (arrayCopies.isEmpty())
        return fillPoints;
    const QList<QPointF> all = ArrayPlacement::points(fillPoints, arrayCopies);
    return all.isEmpty() ? fillPoints : all;
}

QMap<int, QString> GraphicsItem::arrayLayers() const
{
    // Runs move with the points: a cell without hatch keeps its runs.
    if (arrayCopies.isEmpty() || fillPoints.isEmpty() || m_subPathLayers.isEmpty())
        return m_subPathLayers;
    // Layer keys are point indexes within one cell, so the cell's point count is passed along with
    // the number of copies.
    return ArrayPlacement::layers(m_subPathLayers, fillPoints.size(), arrayCopies.size());
}

QPixmap GraphicsItem::image()
{
    QPixmap pixmap(64, 64);
    // A new QPixmap has undefined contents, so it is cleared before painting.
    pixmap.fill(Qt::transparent);
    pen = QPen(QBrush(Qt::black), 1);
    brush = QBrush(Qt::white);
    QPainter painter(&pixmap);
    QStyleOptionGraphicsItem option;
    paint(&painter, &option, nullptr);
    return pixmap;
}

void GraphicsItem::setIndexLayer(const QString &layer)
{
    layerIndex = layer;
    update();
}

void GraphicsItem::setItemWidth(qreal value)
{
    propertyWidth = value;
    updateCoordinate(false);
}

void GraphicsItem::setItemHeight(qreal value)
{
    propertyHeight = value;
    updateCoordinate(false);
}

QVariant GraphicsItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Handled first and returned at once: DrawOrder may replace the proposed z value, and the base
    // class must receive that result instead of the raw value.
    if (change == ItemZValueChange)
        return QGraphicsItem::itemChange(change, DrawOrder::zValueChange(this, value));
    SceneNeighbourIndex::noteItemChange(this, change);
    handlesFollowScene(change, value);
    if (change == ItemSelectedHasChanged) {
        QGraphicsItem *parent = parentItem();
        // Items inside a group are edited through the group only.
        if (parent && (parent->type() == QGraphicsItemGroup::Type || parent->type() == GroupItemType)) {
            setSelected(false);
            return QVariant(false);
        }
        handlesFollowSelection(value.toBool());
    }
    return QGraphicsItem::itemChange(change, value);
}

void GraphicsItem::makeHandles()
{
    for (int code = SizeHandleRect::LeftTop; code <= SizeHandleRect::Left; ++code)
        m_handles.append(new SizeHandleRect(this, code, 0));
}

// Solves the whole transform afresh from the original and edited corners instead of multiplying
// another step onto it. On failure m_transform stays as it was, so the caller chooses the
// fallback.
bool GraphicsItem::mapCornersQuad()
{
    QTransform mapped;
    if (cornerPolygon.size() != 4 || mappedCornerPolygon.size() != 4
        || !QTransform::quadToQuad(cornerPolygon, mappedCornerPolygon, mapped))
        return false;
    m_transform = mapped;
    return true;
}

// Each call flips the geometry, whatever the value of on, which is only recorded; call it only
// when the state really changes.
void GraphicsItem::setHMirror(bool on, double cx, double cy)
{
    Q_UNUSED(cy)
    qDebug() << "pos:" << pos();
    mappedCornerPolygon = QTransform::fromScale(-1, 1).map(mappedCornerPolygon);
    if (!mapCornersQuad())
        m_transform.scale(-1, 1);
    hMirror = on;
    rebuildAfterEdit(false);
    qDebug() << "pos:" << pos();
    // The flip ran about x = 0, so a shift of 2 * cx turns it into a flip about cx. With cx = 50,
    // a point at 10 goes to -10 and then to 90, as far from 50 as before.
    move(QPointF(2 * cx, 0));
}

void GraphicsItem::setVMirror(bool on, double cx, double cy)
{
    Q_UNUSED(cx)
    mappedCornerPolygon = QTransform::fromScale(1, -1).map(mappedCornerPolygon);
    if (!mapCornersQuad())
        m_transform.scale(1, -1);
    vMirror = on;
    rebuildAfterEdit(false);
    move(QPointF(0, 2 * cy));
}

void GraphicsItem::setShear(double factor)
{
    QTransform shearing;
    // Corners already carry the old shear, so only the difference is applied: going from 0.2 to
    // 0.5 shears by 0.3.
    shearing.shear(factor - shear, 0);
    mappedCornerPolygon = shearing.map(mappedCornerPolygon);
    mapCornersQuad();
    shear = factor;
    rebuildAfterEdit(true);
}

void GraphicsItem::rotateTo(double newAngle, double cx, double cy)
{
    rotating = false;
    handleAngle = 0;
    QTransform turn;
    turn.rotate(newAngle - angle);
    mappedCornerPolygon = turn.map(mappedCornerPolygon);
    const QRectF corners = cornerPolygon.boundingRect();
    // A box without width or height has no solvable quad mapping, so it is matched along its
    // longest edge instead.
    if (corners.width() != 0 && corners.height() != 0)
        mapCornersQuad();
    else
        m_transform = lineTransform(cornerPolygon, mappedCornerPolygon);

    // Must be taken before angle is overwritten; the shift at the end needs the turn, not the new
    // angle.
    const double delta = newAngle - angle;
    angle = newAngle;
    dx = cx;
    dy = cy;
    rebuildAfterEdit(false);

    // The outline turned about the item origin; move the item so that it
    // turned about (cx, cy) instead.
    const double theta = qDegreesToRadians(delta);
    const QPointF c(cx, cy);
    const QPointF turned(cx * std::cos(theta) - cy * std::sin(theta), cx * std::sin(theta) + cy * std::cos(theta));
    // For a 90 degree turn about (10, 0), that point lands on (0, 10); moving by (10, -10) brings
    // it back to (10, 0).
    moveBy(c.x() - turned.x(), c.y() - turned.y());
    updateHandles();
}

bool GraphicsItem::writeGeometryXml(QXmlStreamWriter *xml) const
{
    xml->writeAttribute(QStringLiteral("rotate"), ItemXml::number(rotation()));
    xml->writeAttribute(QStringLiteral("x"), ItemXml::number(pos().x()));
    xml->writeAttribute(QStringLiteral("y"), ItemXml::number(pos().y()));
    xml->writeAttribute(QStringLiteral("z"), ItemXml::number(DrawOrder::fileZ(this)));
    xml->writeAttribute(QStringLiteral("width"), ItemXml::number(width));
    xml->writeAttribute(QStringLiteral("height"), ItemXml::number(height));
    return true;
}

bool GraphicsItem::readGeometryXml(QXmlStreamReader *xml)
{
    const QXmlStreamAttributes attributes = xml->attributes();
    const double x = ItemXml::toCoordinate(attributes, QStringLiteral("x"));
    const double y = ItemXml::toCoordinate(attributes, QStringLiteral("y"));
    width = ItemXml::toCoordinate(attributes, QStringLiteral("width"));
    height = ItemXml::toCoordinate(attributes, QStringLiteral("height"));
    setZValue(ItemXml::toDouble(attributes, QStringLiteral("z")));
    setRotation(ItemXml::toDouble(attributes, QStringLiteral("rotate")));
    setPos(x, y);
    return true;
}

namespace {
// Order matches matrix[], row by row. The names are also the attribute names in project files, so
// renaming one stops existing files from being read.
const char *const matrixKeys[9] = {"m_m11", "m_m12", "m_m13", "m_m21", "m_m22", "m_m23", "m_m31", "m_m32", "m_m33"};
}

// Writes the stored matrix, not m_transform, so an edit reaches the file only after matrix has
// been refreshed.
void GraphicsItem::writeTransformXml(QXmlStreamWriter *xml) const
{
    // In full: a scale or shift cut to six digits moves the outline by a
    // galvo step here and there, and the project opened again would mark
    // other words than the one saved.
    for (int i = 0; i < 9; ++i)
        xml->writeAttribute(QLatin1String(matrixKeys[i]), ItemXml::number(matrix[i], ItemXml::NumberForm::Shortest));
    xml->writeAttribute(QStringLiteral("bVarText"), ItemXml::integer(varText ? 1 : 0));
    xml->writeAttribute(QStringLiteral("useLayer"), ItemXml::integer(property("useLayer").toBool() ? 1 : 0));
}

void GraphicsItem::readTransformXml(QXmlStreamReader *xml)
{
    const QXmlStreamAttributes attributes = xml->attributes();
    // m_m31 and m_m32 are the translation, in scene units.
    for (int i = 0; i < 9; ++i) {
        const QString key = QLatin1String(matrixKeys[i]);
        matrix[i] = i == 6 || i == 7 ? ItemXml::toCoordinate(attributes, key) : ItemXml::toDouble(attributes, key);
    }
    m_transform.reset();
    m_transform.setMatrix(matrix[0], matrix[1], matrix[2], matrix[3], matrix[4], matrix[5], matrix[6], matrix[7],
                          matrix[8]);
    varText = ItemXml::toInt(attributes, QStringLiteral("bVarText")) != 0;
    setProperty("useLayer", QVariant(ItemXml::toInt(attributes, QStringLiteral("useLayer"))));
}

QTransform lineTransform(const QPolygonF &from, const QPolygonF &to)
{
    struct Edge
    {
        bool valid = false;
        QPointF s;
        QPointF e;
    };
    // Compares squared lengths. The strict test keeps the first of equally long edges, so a flat
    // box uses the same side each time.
    const auto longestEdge = [](const QPolygonF &polygon) {
        Edge edge;
        if (polygon.size() != 4)
            return edge;
        double best = -1;
        for (int i = 0; i < 4; ++i) {
            const QPointF a = polygon.at(i);
            const QPointF b = polygon.at((i + 1) % 4);
            const double length = QPointF::dotProduct(b - a, b - a);
            if (length > best) {
                best = length;
                edge.s = a;
                edge.e = b;
            }
        }
        // The limit is on the squared length, so edges shorter than 1e-6 count as a point.
        edge.valid = best >= 1e-12;
        return edge;
    };

    // An outline without corners (the delay object) has nothing to map.
    if (from.isEmpty() || to.isEmpty())
        return QTransform();

    const Edge p = longestEdge(from);
    const Edge q = longestEdge(to);
    QTransform result;
    if (p.valid && q.valid) {
        const double turn = std::atan2(q.s.y() - q.e.y(), q.s.x() - q.e.x())
                            - std::atan2(p.s.y() - p.e.y(), p.s.x() - p.e.x());
        const double factor = QLineF(q.s, q.e).length() / QLineF(p.s, p.e).length();
        // Qt applies the last call first: a point moves to the origin, is scaled and turned, then
        // moves to q.s. Mapping (0,0)-(10,0) onto (5,5)-(5,25) gives factor 2 and a quarter turn,
        // so (10,0) becomes (20,0), (0,20) and finally (5,25).
        result.translate(q.s.x(), q.s.y());
        result.rotateRadians(turn);
        result.scale(factor, factor);
        result.translate(-p.s.x(), -p.s.y());
    } else if (p.valid) {
        result.translate(to.at(0).x() - p.s.x(), to.at(0).y() - p.s.y());
    } else if (q.valid) {
        result.translate(q.s.x() - from.at(0).x(), q.s.y() - from.at(0).y());
    } else {
        // Reading the first corners is valid because empty polygons returned earlier.
        result.translate(to.at(0).x() - from.at(0).x(), to.at(0).y() - from.at(0).y());
    }
    return result;
}
