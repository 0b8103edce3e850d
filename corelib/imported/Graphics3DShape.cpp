/*
 * Holds a model cut into layers of contours and shows it as dots. m_contours is the source that is
 * saved, loaded and copied; rebuild() derives from it the polygons in m_slices for painting, the
 * bounding rectangle used as the shape's path, and the scale and height in m_param. Whatever
 * replaces m_contours therefore has to be followed by rebuild(), as loadFromXml() does. Edits do
 * not alter the layers.
 */
#include "imported/Graphics3DShape.h"

#include "canvas/items/ItemPainting.h"
#include "canvas/items/ItemXml.h"
#include "canvas/items/PainterStateKeeper.h"
#include "canvas/items/ShapeXmlSections.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// One coordinate of a stored dot: false when it is missing or not a finite
// number. One beyond the coordinate limit refuses the item through ItemXml.
bool pointCoordinate(const QXmlStreamAttributes &attributes, const QString &name, double &value)
{
    const QStringView text = attributes.value(name);
    bool ok = false;
    value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return false;
    if (std::abs(value) > ItemXml::coordinateLimit)
        value = ItemXml::parseCoordinate(text, name);
    return true;
}
} // namespace

Graphics3DShape::Graphics3DShape(const Contours &contours, int stepDeep, float sliceSpace, bool build,
                                 QGraphicsItem *parent, const QList<double> &layerValues)
    : GraphicsBaseShape(parent, QRect(QPoint(-200, -200), QPoint(200, 200)))
    , m_contours(contours)
    , m_layerValues(layerValues)
{
    shapeId = Model3DShapeId;
    m_param.step_deep = stepDeep;
    m_param.slice_space = sliceSpace;
    // Without build there are no slices and no outline until rebuild() is called; duplicate() uses
    // this to copy the state first.
    if (build) {
        width = 0;
        height = 0;
        rebuild();
    }
}

void Graphics3DShape::makeHandles()
{
    GraphicsBaseShape::makeHandles();
    // A turn would never reach the layers, so the shape offers none.
    for (SizeHandleRect *handle : std::as_const(m_handles)) {
        if (handle->dir() == SizeHandleRect::Rotate)
            handle->lockHidden();
    }
}

void Graphics3DShape::rebuild()
{
    m_transform.reset();
    // With no layers nothing below runs, so m_slices, the path and m_param keep their values.
    if (m_contours.isEmpty())
        return;

    // The outline bounds the contours that draw a line; a one-point contour
    // is a dot and does not widen it. The built polygons share the points.
    double left = std::numeric_limits<double>::max();
    double top = left;
    // lowest(), not min(), which for a double is the smallest positive number and would spoil the
    // maximum of negative coordinates.
    double right = std::numeric_limits<double>::lowest();
    double bottom = right;
    QList<QList<QPolygonF>> slices;
    slices.reserve(m_contours.size());
    for (const QList<QList<QPointF>> &layer : std::as_const(m_contours)) {
        QList<QPolygonF> polygons;
        polygons.reserve(layer.size());
        for (const QList<QPointF> &contour : layer) {
            // Dots are added before the size check, so they are painted although they do not count
            // for the outline. With a contour from (0,0) to (10,5) and a dot at (50,50), the
            // bounds end at (10,5).
            polygons.append(QPolygonF(contour));
            if (contour.size() < 2)
                continue;
            for (const QPointF &p : contour) {
                left = std::min(left, p.x());
                right = std::max(right, p.x());
                top = std::min(top, p.y());
                bottom = std::max(bottom, p.y());
            }
        }
        slices.append(polygons);
    }
    QPainterPath bounds;
    // The limits start out inverted, so the test fails when no contour has two points, and the
    // path stays empty. Equality passes, because a straight horizontal or vertical line has no
    // extent in one direction.
    if (left <= right && top <= bottom)
        bounds.addRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
    m_slices = slices;

    setPath(bounds);
    bakeTransform();
    // Read once bakeTransform() has run, and set before zheight, which uses it: 20 layers at a
    // spacing of 0.1 and a scale of 2 give a height of 4.
    m_param.scale3D = matrix[0];
    m_param.zheight = double(m_slices.size()) * m_param.slice_space * m_param.scale3D;
    rebuildOutlineArray();
}

void Graphics3DShape::rebuildAfterEdit(bool shear)
{
    Q_UNUSED(shear)
    // Mirrors and shears, like stretches, leave the sliced layers as they
    // are; the outline follows the layers, not the edit.
    rebuild();
}

void Graphics3DShape::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const PainterStateKeeper keeper(painter);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(ItemPainting::layerPen(layerIndex));
    for (const QList<QPolygonF> &layer : std::as_const(m_slices)) {
        for (const QPolygonF &polygon : layer) {
            // Draws the vertices alone, without lines between them; a contour of one point is
            // painted like the others.
            if (!polygon.isEmpty())
                painter->drawPoints(polygon);
        }
    }
    // option may be null, in which case no frame is drawn.
    if (option && (option->state & QStyle::State_Selected))
        ItemPainting::drawSelectionFrame(painter, boundingRect());
}

QGraphicsItem *Graphics3DShape::duplicate() const
{
    // The spacing passes through a float here, so 0.1 would arrive as about 0.10000000149;
    // assigning m_param below brings back the exact value. The copy has no parent, so it belongs
    // to the caller until it is added somewhere.
    auto *copy = new Graphics3DShape(m_contours, m_param.step_deep, float(m_param.slice_space), false, nullptr,
                                     m_layerValues);
    // Has to come before rebuild(), which works on the copied state and would otherwise derive the
    // outline from the defaults.
    copyShapeStateTo(copy);
    copy->rebuild();
    // The source's record as it stands, even where a rebuild would change it.
    copy->m_param = m_param;
    copy->setPos(pos());
    return copy;
}

void Graphics3DShape::writeMarkParamXml(QXmlStreamWriter *xml) const
{
    using ItemXml::number;
    // Adds to the element the caller has just opened. QXmlStreamWriter takes attributes only until
    // content or a child element follows, so this must run before any child is written.
    GraphicsBaseShape::writeMarkParamXml(xml);
    xml->writeAttribute(QStringLiteral("refractive"), number(m_param.refractive));
    xml->writeAttribute(QStringLiteral("scale3D"), number(m_param.scale3D));
    xml->writeAttribute(QStringLiteral("slice_space"), number(m_param.slice_space));
    xml->writeAttribute(QStringLiteral("step_deep"), ItemXml::integer(m_param.step_deep));
    xml->writeAttribute(QStringLiteral("zheight"), number(m_param.zheight));
}

// The leading :: below selects the free function; the bare name would find this member, which
// takes one argument.
void Graphics3DShape::readMarkParamXml(QXmlStreamReader *xml)
{
    ::readMarkParamXml(this, xml);
    // Reads the same start element again, so the reader must not have moved on since the call
    // above.
    const QXmlStreamAttributes a = xml->attributes();
    m_param.refractive = ItemXml::toDouble(a, QStringLiteral("refractive"));
    m_param.scale3D = ItemXml::toDouble(a, QStringLiteral("scale3D"));
    m_param.slice_space = ItemXml::toDouble(a, QStringLiteral("slice_space"));
    m_param.step_deep = ItemXml::toInt(a, QStringLiteral("step_deep"));
    m_param.zheight = ItemXml::toDouble(a, QStringLiteral("zheight"));
}

bool Graphics3DShape::saveToXml(QXmlStreamWriter *xml)
{
    using ItemXml::number;
    xml->writeStartElement(QStringLiteral("model3D"));
    writeMarkParamXml(xml);
    writeTransformXml(xml);
    ShapeXmlSections::writeProperty(xml, *this);
    ShapeXmlSections::writeArray(xml, *this);

    xml->writeStartElement(QStringLiteral("param"));
    xml->writeAttribute(QStringLiteral("width"), number(width));
    xml->writeAttribute(QStringLiteral("height"), number(height));
    xml->writeStartElement(QStringLiteral("contourGroups"));
    // Writes the source layers, not m_slices. Empty layers and contours get an element too, so the
    // layer count survives a reload.
    for (qsizetype k = 0; k < m_contours.size(); ++k) {
        xml->writeStartElement(QStringLiteral("contourGroup"));
        xml->writeAttribute(QStringLiteral("index"), ItemXml::integer(k));
        const QList<QList<QPointF>> &layer = m_contours.at(k);
        for (qsizetype c = 0; c < layer.size(); ++c) {
            xml->writeStartElement(QStringLiteral("contour"));
            xml->writeAttribute(QStringLiteral("index"), ItemXml::integer(c));
            const QList<QPointF> &contour = layer.at(c);
            for (qsizetype i = 0; i < contour.size(); ++i) {
                // An empty element closes itself: the attributes that follow belong to it, and it
                // needs no writeEndElement().
                xml->writeEmptyElement(QStringLiteral("point"));
                xml->writeAttribute(QStringLiteral("index"), ItemXml::integer(i));
                xml->writeAttribute(QStringLiteral("x"), number(contour.at(i).x()));
                xml->writeAttribute(QStringLiteral("y"), number(contour.at(i).y()));
            }
            xml->writeEndElement();
        }
        xml->writeEndElement();
    }
    // Closes contourGroups, then param, so that the fill section becomes a sibling of param.
    xml->writeEndElement();
    xml->writeEndElement();

    ShapeXmlSections::writeFill(xml, *this);
    xml->writeEndElement();
    return true;
}

bool Graphics3DShape::loadFromXml(QXmlStreamReader *xml)
{
    // The attributes belong to the start element and are gone once the loop below moves to the
    // first child.
    readMarkParamXml(xml);
    readTransformXml(xml);
    while (xml->readNextStartElement()) {
        // Each section leaves the stream on its own end tag.
        if (ShapeXmlSections::readCommonSection(xml, *this))
            continue;
        if (xml->name() != QLatin1String("param")) {
            xml->skipCurrentElement();
        } else if (!readParam(xml)) {
            // Leaves without a rebuild; the attributes read so far stay set.
            return false;
        }
    }
    // Replaces the scale3D and zheight just read with derived values if there are layers.
    rebuild();
    return true;
}

bool Graphics3DShape::readParam(QXmlStreamReader *xml)
{
    const QXmlStreamAttributes a = xml->attributes();
    width = ItemXml::toCoordinate(a, QStringLiteral("width"));
    height = ItemXml::toCoordinate(a, QStringLiteral("height"));
    bool read = false;
    while (xml->readNextStartElement()) {
        // Only the first contourGroups counts; a later one is skipped and cannot replace the
        // layers.
        if (!read && xml->name() == QLatin1String("contourGroups")) {
            read = true;
            if (!readContourGroups(xml))
                return false;
        } else {
            xml->skipCurrentElement();
        }
    }
    return true;
}

bool Graphics3DShape::readContourGroups(QXmlStreamReader *xml)
{
    // The order of the elements decides; their "index" attributes are not
    // trusted.
    Contours layers;
    while (xml->readNextStartElement()) {
        if (xml->name() != QLatin1String("contourGroup")) {
            xml->skipCurrentElement();
            continue;
        }
        QList<QList<QPointF>> layer;
        while (xml->readNextStartElement()) {
            if (xml->name() != QLatin1String("contour")) {
                xml->skipCurrentElement();
                continue;
            }
            QList<QPointF> contour;
            while (xml->readNextStartElement()) {
                if (xml->name() == QLatin1String("point")) {
                    const QXmlStreamAttributes a = xml->attributes();
                    double x = 0;
                    double y = 0;
                    if (!pointCoordinate(a, QStringLiteral("x"), x) || !pointCoordinate(a, QStringLiteral("y"), y)) {
                        // The layers read so far are in a local list, so m_contours is still
                        // unchanged when this fails.
                        xml->raiseError(tr("点坐标解析错误"));
                        return false;
                    }
                    contour.append(QPointF(x, y));
                }
                // Moves past the end tag of the point or unknown element. Without it the next
                // readNextStartElement() would meet that end tag, return false and end the contour
                // after one point.
                xml->skipCurrentElement();
            }
            layer.append(std::move(contour));
        }
        // Empty layers are kept, since their number enters the height that rebuild() computes.
        layers.append(std::move(layer));
    }
    m_contours = std::move(layers);
    return true;
}
