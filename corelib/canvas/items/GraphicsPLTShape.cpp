#include "canvas/items/GraphicsPLTShape.h"

#include "canvas/scene/CanvasValues.h"
#include "canvas/items/ItemPainting.h"
#include "canvas/items/ItemXml.h"

#include <QPainter>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
QPainterPath mirroredY(const QPainterPath &path)
{
    return QTransform::fromScale(1, -1).map(path);
}

bool flag(const QXmlStreamAttributes &a, const QString &name)
{
    return ItemXml::toInt(a, name) != 0;
}

// The fill fields written both with an index and, for the first setting,
// without one.
void readFillBasics(const QXmlStreamAttributes &a, const QString &suffix, fillParam &f)
{
    const auto key = [&suffix](const char *name) { return QString::fromLatin1(name) + suffix; };
    f.dist = float(ItemXml::toDouble(a, key("dist")));
    f.type = ItemXml::toInt(a, key("type"));
    f.angle = ItemXml::toDouble(a, key("angle"));
    f.enableFill = flag(a, key("enableFill"));
    f.enableOutline = flag(a, key("enableOutline"));
    f.indent = ItemXml::toDouble(a, key("indent"));
    f.index = ItemXml::toInt(a, key("index"));
    f.useCustom = flag(a, key("useCustom"));
}

QString flagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}
} // namespace

GraphicsPLTShape::GraphicsPLTShape(const QString &fileName, bool build, const QPainterPath &path,
                                   QGraphicsItem *parent)
    : GraphicsBaseShape(parent, QRect(QPoint(-200, -200), QPoint(200, 200)))
{
    shapeId = VectorFileShapeId;
    if (!build)
        return;
    fillParam1.enableFill = false;
    // Drawing files (HPGL, SVG, Illustrator) are read by the importers; here
    // only a given path builds the shape.
    if (!fileName.isEmpty() || path.isEmpty())
        return;
    const QPainterPath drawing = mirroredY(path);
    m_sourcePolygons = drawing.toSubpathPolygons();
    buildFromDrawing(drawing);
}

void GraphicsPLTShape::buildFromDrawing(const QPainterPath &drawing)
{
    const QRectF r = drawing.boundingRect();
    width = r.width();
    height = r.height();
    setPath(mirroredY(drawing));
    rebuild();
}

void GraphicsPLTShape::reloadSourceFile()
{
    if (!m_svgPath.isEmpty() || m_sourcePolygons.isEmpty())
        return;
    QPainterPath drawing;
    for (const QPolygonF &polygon : std::as_const(m_sourcePolygons))
        drawing.addPolygon(polygon);
    buildFromDrawing(drawing);
}

void GraphicsPLTShape::rebuild()
{
    bakeTransform();
    rebuildArray();
}

void GraphicsPLTShape::rebuildArray()
{
    cellPolygons = m_polygons;
    cellFillPoints = fillPoints;
    cellLayers = m_subPathLayers;
    if (arrayCols > 1 || arrayRows > 1)
        buildArray();
    updateHandles();
}

void GraphicsPLTShape::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(ItemPainting::layerPen(layerIndex));
    if (fillParam1.enableOutline) {
        for (const QPolygonF &polygon : std::as_const(m_polygons))
            painter->drawPolyline(polygon);
    }
    ItemPainting::drawFillLines(painter, *this);

    const QPen magenta(QBrush(QColor(255, 0, 255)), 0);
    if (stretched) {
        painter->setPen(magenta);
        painter->drawPath(displayPath);
    } else if (rotating) {
        painter->setPen(magenta);
        painter->drawPath(rotationPreview);
    } else if (isSelected()) {
        ItemPainting::drawSelectionFrame(painter, boundingRect());
    }
}

QGraphicsItem *GraphicsPLTShape::duplicate() const
{
    auto *copy = new GraphicsPLTShape(QString(), true, QPainterPath());
    copyShapeStateTo(copy);
    copy->initialRect = initialRect;
    copy->shapeId = shapeId;
    copy->setProperty("round", property("round"));
    copy->m_commands = m_commands;
    copy->m_svgPath = m_svgPath;
    copy->m_sourcePolygons = m_sourcePolygons;
    copy->rebuild();
    copy->setPos(pos());
    return copy;
}

QString GraphicsPLTShape::elementName(int id)
{
    switch (id) {
    case RectShapeId: return QStringLiteral("rect");
    case RoundRectShapeId: return QStringLiteral("roundrect");
    case EllipseShapeId: return QStringLiteral("ellipse");
    case BezierShapeId: return QStringLiteral("bezier");
    case PolygonShapeId: return QStringLiteral("polygon");
    case PolylineShapeId: return QStringLiteral("polyline");
    default: return QStringLiteral("plt");
    }
}

int GraphicsPLTShape::shapeIdOfElement(QStringView name)
{
    for (int id = RectShapeId; id <= PolylineShapeId; ++id) {
        if (name == elementName(id))
            return id;
    }
    return VectorFileShapeId;
}

bool GraphicsPLTShape::saveToXml(QXmlStreamWriter *xml)
{
    using ItemXml::number;
    xml->writeStartElement(elementName(shapeId));
    if (shapeId == RoundRectShapeId)
        xml->writeAttribute(QStringLiteral("round"), number(property("round").toDouble()));
    writeMarkParamXml(xml, true);
    writeTransformXml(xml);
    writeElementBody(xml);
    xml->writeEndElement();
    return true;
}

void GraphicsPLTShape::writeElementBody(QXmlStreamWriter *xml) const
{
    using ItemXml::number;
    xml->writeStartElement(QStringLiteral("property"));
    xml->writeAttribute(QStringLiteral("m_rotate"), number(angle));
    xml->writeAttribute(QStringLiteral("m_shear"), number(shear));
    xml->writeAttribute(QStringLiteral("m_bVmirror"), flagText(vMirror));
    xml->writeAttribute(QStringLiteral("m_bHmirror"), flagText(hMirror));
    xml->writeAttribute(QStringLiteral("m_bPrint"), flagText(print));
    xml->writeAttribute(QStringLiteral("m_bInterval"), flagText(interval));
    xml->writeAttribute(QStringLiteral("m_iInterval"), ItemXml::integer(intervalCount));
    xml->writeAttribute(QStringLiteral("m_indexlayer"), layerIndex);
    xml->writeAttribute(QStringLiteral("m_dx"), number(dx));
    xml->writeAttribute(QStringLiteral("m_dy"), number(dy));
    xml->writeEndElement();

    xml->writeStartElement(QStringLiteral("array"));
    xml->writeAttribute(QStringLiteral("m_array_cols"), ItemXml::integer(arrayCols));
    xml->writeAttribute(QStringLiteral("m_array_rows"), ItemXml::integer(arrayRows));
    xml->writeAttribute(QStringLiteral("m_array_col_margin"), number(arrayColMargin));
    xml->writeAttribute(QStringLiteral("m_array_row_margin"), number(arrayRowMargin));
    xml->writeAttribute(QStringLiteral("m_array_mode"), ItemXml::integer(arrayMode));
    xml->writeStartElement(QStringLiteral("array_offset"));
    for (int c = 0; c < arrayCols; ++c) {
        xml->writeStartElement(QStringLiteral("data%1").arg(c));
        for (int r = 0; r < arrayRows; ++r) {
            const double x = c < arrayOffsetX.size() && r < arrayOffsetX.at(c).size() ? arrayOffsetX.at(c).at(r) : 0;
            const double y = c < arrayOffsetY.size() && r < arrayOffsetY.at(c).size() ? arrayOffsetY.at(c).at(r) : 0;
            xml->writeAttribute(QStringLiteral("x%1").arg(r), number(x));
            xml->writeAttribute(QStringLiteral("y%1").arg(r), number(y));
        }
        xml->writeEndElement();
    }
    xml->writeEndElement();
    xml->writeEndElement();

    xml->writeStartElement(QStringLiteral("param"));
    xml->writeAttribute(QStringLiteral("width"), number(width));
    xml->writeAttribute(QStringLiteral("height"), number(height));
    xml->writeAttribute(QStringLiteral("svgPath"), m_svgPath);
    xml->writeStartElement(QStringLiteral("data"));
    xml->writeAttribute(QStringLiteral("path"), m_commands.join(QLatin1Char('@')));
    xml->writeEndElement();
    xml->writeStartElement(QStringLiteral("data1"));
    xml->writeAttribute(QStringLiteral("len"), ItemXml::integer(m_sourcePolygons.size()));
    for (qsizetype i = 0; i < m_sourcePolygons.size(); ++i) {
        const QPolygonF &polygon = m_sourcePolygons.at(i);
        xml->writeStartElement(QStringLiteral("data%1").arg(i));
        xml->writeAttribute(QStringLiteral("len"), ItemXml::integer(polygon.size()));
        for (qsizetype j = 0; j < polygon.size(); ++j) {
            xml->writeAttribute(QStringLiteral("x%1").arg(j), number(polygon.at(j).x()));
            xml->writeAttribute(QStringLiteral("y%1").arg(j), number(polygon.at(j).y()));
        }
        xml->writeEndElement();
    }
    xml->writeEndElement();
    xml->writeEndElement();

    xml->writeStartElement(QStringLiteral("fill"));
    for (int i = 0; i < 3; ++i) {
        const fillParam f = i < fillParams.size() ? fillParams.at(i) : fillParam();
        const auto key = [i](const char *name) { return QString::fromLatin1(name) + QString::number(i); };
        xml->writeAttribute(key("dist"), number(f.dist));
        xml->writeAttribute(key("type"), ItemXml::integer(f.type));
        xml->writeAttribute(key("angle"), number(f.angle));
        xml->writeAttribute(key("enableFill"), flagText(f.enableFill));
        xml->writeAttribute(key("enableOutline"), flagText(f.enableOutline));
        xml->writeAttribute(key("indent"), number(f.indent));
        xml->writeAttribute(key("index"), ItemXml::integer(f.index));
        xml->writeAttribute(key("useCustom"), flagText(f.useCustom));
        xml->writeAttribute(key("speed"), number(f.speed));
        xml->writeAttribute(key("power"), number(f.power));
        xml->writeAttribute(key("freq"), number(f.freq));
        xml->writeAttribute(key("pulse"), number(f.pulse));
        xml->writeAttribute(key("enbaleindentOutline"), flagText(f.enbaleindentOutline));
        xml->writeAttribute(key("fillLayer"), f.fillLayer);
    }
    const fillParam first = fillParams.isEmpty() ? fillParam() : fillParams.constFirst();
    xml->writeAttribute(QStringLiteral("dist"), number(first.dist));
    xml->writeAttribute(QStringLiteral("type"), ItemXml::integer(first.type));
    xml->writeAttribute(QStringLiteral("angle"), number(first.angle));
    xml->writeAttribute(QStringLiteral("enableFill"), flagText(first.enableFill));
    xml->writeAttribute(QStringLiteral("enableOutline"), flagText(first.enableOutline));
    xml->writeAttribute(QStringLiteral("indent"), number(first.indent));
    xml->writeAttribute(QStringLiteral("index"), ItemXml::integer(first.index));
    xml->writeEndElement();
}

bool GraphicsPLTShape::loadFromXml(QXmlStreamReader *xml)
{
    shapeId = shapeIdOfElement(xml->name());
    if (shapeId == RoundRectShapeId)
        setProperty("round", ItemXml::toDouble(xml->attributes(), QStringLiteral("round")));
    readMarkParamXml(this, xml);
    readTransformXml(xml);
    while (xml->readNextStartElement()) {
        // Each reader leaves the reader on the end of its element.
        const QString name = xml->name().toString();
        if (name == QLatin1String("property"))
            readProperty(xml);
        else if (name == QLatin1String("fill"))
            readFill(xml);
        else if (name == QLatin1String("array"))
            readArray(xml);
        else if (name == QLatin1String("param"))
            readParam(xml);
        else
            xml->skipCurrentElement();
    }
    // Checked before the outline is baked and filled: a transform can carry
    // in-range points far out of range, where filling takes forever or fails.
    // Every point is mapped: a projective transform (a missing m_m33 reads
    // as 0) can send points to infinity while the corners stay in range.
    bool inRange = true;
    for (const QPolygonF &polygon : std::as_const(m_sourcePolygons)) {
        const QPolygonF mapped = m_transform.map(polygon);
        inRange = inRange && ItemXml::withinExtent(mapped);
    }
    if (!inRange) {
        ItemXml::refuse(tr("its transform carries the outline beyond %1 units").arg(ItemXml::extentLimit));
        m_sourcePolygons.clear();
    }
    reloadSourceFile();
    return true;
}

void GraphicsPLTShape::readProperty(QXmlStreamReader *xml)
{
    const QXmlStreamAttributes a = xml->attributes();
    angle = ItemXml::toDouble(a, QStringLiteral("m_rotate"));
    shear = ItemXml::toDouble(a, QStringLiteral("m_shear"));
    vMirror = flag(a, QStringLiteral("m_bVmirror"));
    hMirror = flag(a, QStringLiteral("m_bHmirror"));
    print = flag(a, QStringLiteral("m_bPrint"));
    interval = flag(a, QStringLiteral("m_bInterval"));
    intervalCount = ItemXml::toInt(a, QStringLiteral("m_iInterval"));
    layerIndex = a.value(QStringLiteral("m_indexlayer")).toString();
    if (layerIndex.isEmpty() || layerIndex == QLatin1String("0"))
        layerIndex = QStringLiteral("1");
    dx = ItemXml::toCoordinate(a, QStringLiteral("m_dx"));
    dy = ItemXml::toCoordinate(a, QStringLiteral("m_dy"));
    xml->skipCurrentElement();
}

void GraphicsPLTShape::readFill(QXmlStreamReader *xml)
{
    const QXmlStreamAttributes a = xml->attributes();
    QList<fillParam> settings;
    for (int i = 0; i < 3; ++i) {
        const auto key = [i](const char *name) { return QString::fromLatin1(name) + QString::number(i); };
        fillParam f;
        readFillBasics(a, QString::number(i), f);
        f.speed = ItemXml::toDouble(a, key("speed"));
        f.power = ItemXml::toDouble(a, key("power"));
        f.freq = ItemXml::toDouble(a, key("freq"));
        f.pulse = ItemXml::toDouble(a, key("pulse"));
        f.enbaleindentOutline = flag(a, key("enbaleindentOutline"));
        f.fillLayer = a.value(key("fillLayer")).toString();
        settings.append(f);
    }
    if (settings.at(0).dist == 0) {
        // The older single-fill form.
        fillParam &f = settings[0];
        readFillBasics(a, QString(), f);
        settings[1] = f;
        settings[2] = f;
        settings[1].enableFill = false;
        settings[2].enableFill = false;
    }
    fillParams = settings;
    fillParam1 = settings.at(0);
    fillParam1.enableOutline = false;
    fillParam1.enableFill = false;
    for (const fillParam &f : std::as_const(settings)) {
        fillParam1.enableOutline = fillParam1.enableOutline || f.enableOutline;
        fillParam1.enableFill = fillParam1.enableFill || f.enableFill;
    }
    fillParam2 = settings.at(1);
    fillParam3 = settings.at(2);
    xml->skipCurrentElement();
}

void GraphicsPLTShape::readArray(QXmlStreamReader *xml)
{
    const QXmlStreamAttributes a = xml->attributes();
    arrayCols = ItemXml::toInt(a, QStringLiteral("m_array_cols"));
    arrayRows = ItemXml::toInt(a, QStringLiteral("m_array_rows"));
    arrayColMargin = ItemXml::toCoordinate(a, QStringLiteral("m_array_col_margin"));
    arrayRowMargin = ItemXml::toCoordinate(a, QStringLiteral("m_array_row_margin"));
    arrayMode = ItemXml::toInt(a, QStringLiteral("m_array_mode"));
    // Checked before the offset tables are made: they hold a number per cell.
    if (!arrayCellsAllowed(arrayCols, arrayRows)) {
        ItemXml::refuse(tr("an array of %1 x %2 cells is more than the %3 a shape may have")
                            .arg(arrayCols)
                            .arg(arrayRows)
                            .arg(maxArrayCells));
        arrayCols = 1;
        arrayRows = 1;
    }
    if (!xml->readNextStartElement())
        return; // no offsets child: the element has ended
    if (xml->name() == QLatin1String("array_offset") && arrayCols >= 1 && arrayRows >= 0) {
        arrayOffsetX = QList<QList<double>>(arrayCols, QList<double>(arrayRows, 0.0));
        arrayOffsetY = arrayOffsetX;
        int c = 0;
        while (xml->readNextStartElement()) {
            if (c < arrayCols && xml->name() == QStringLiteral("data%1").arg(c)) {
                // A column written short keeps zeros for the rows it lacks.
                const QList<QPointF> offsets =
                    ItemXml::indexedPoints(xml->attributes(), arrayRows, xml->name().toString(), false);
                for (int r = 0; r < offsets.size(); ++r) {
                    arrayOffsetX[c][r] = offsets.at(r).x();
                    arrayOffsetY[c][r] = offsets.at(r).y();
                }
            }
            ++c;
            xml->skipCurrentElement();
        }
    } else {
        xml->skipCurrentElement();
    }
    xml->skipCurrentElement();
}

void GraphicsPLTShape::readParam(QXmlStreamReader *xml)
{
    const QXmlStreamAttributes a = xml->attributes();
    width = ItemXml::toCoordinate(a, QStringLiteral("width"));
    height = ItemXml::toCoordinate(a, QStringLiteral("height"));
    m_svgPath = a.value(QStringLiteral("svgPath")).toString();
    m_sourcePolygons.clear();
    while (xml->readNextStartElement()) {
        if (xml->name() == QLatin1String("data")) {
            const QString path = xml->attributes().value(QStringLiteral("path")).toString();
            m_commands = path.split(QLatin1Char('@'));
            xml->skipCurrentElement();
        } else if (xml->name() == QLatin1String("data1")) {
            const int count = ItemXml::toInt(xml->attributes(), QStringLiteral("len"));
            int i = 0;
            while (xml->readNextStartElement()) {
                if (i < count && xml->name() == QStringLiteral("data%1").arg(i)) {
                    const QXmlStreamAttributes p = xml->attributes();
                    const int points = ItemXml::toInt(p, QStringLiteral("len"));
                    m_sourcePolygons.append(QPolygonF(ItemXml::indexedPoints(p, points, xml->name().toString())));
                }
                ++i;
                xml->skipCurrentElement();
            }
        } else {
            xml->skipCurrentElement();
        }
    }
}
