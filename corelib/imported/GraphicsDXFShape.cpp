#include "imported/GraphicsDXFShape.h"

#include "canvas/document/ProjectPackage.h"
#include "canvas/items/ItemPainting.h"
#include "canvas/items/ItemXml.h"
#include "canvas/items/PainterStateKeeper.h"
#include "canvas/items/ShapeXmlSections.h"
#include "imported/dx_iface.h"

#include <QDebug>
#include <QFileInfo>
#include <QPainter>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

GraphicsDXFShape::GraphicsDXFShape(const QString &path, bool build, QGraphicsItem *parent)
    : GraphicsBaseShape(parent, QRect(QPoint(-200, -200), QPoint(200, 200)))
    , m_reader(std::make_unique<dx_iface>())
{
    shapeId = DxfShapeId;
    if (!build)
        return;
    // Read from the project's own copy, which a save packs.
    dxfPath = ProjectPackage::keepSource(path);
    buildFromOutline(readOutline());
}

GraphicsDXFShape::~GraphicsDXFShape() = default;

QPainterPath GraphicsDXFShape::readOutline()
{
    width = 0;
    height = 0;
    m_leftOut = {};
    QPainterPath drawing;
    const bool read = m_reader->readDrawing(dxfPath, drawing);
    // Entities past the canvas extent cannot be filled or marked: the reader
    // leaves each out on its own, and the rest of the drawing stays.
    m_leftOut.nonFinite = m_reader->leftOutNonFinite();
    m_leftOut.beyondExtent = m_reader->leftOutBeyondExtent();
    if (!read) {
        m_readError = m_reader->lastError();
        const QByteArray line = "Error reading file " + dxfPath.toUtf8() + '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
        std::fflush(stdout);
        // Standard output is gone in an installed program; the log tells the
        // user why the imported drawing is empty.
        qWarning().noquote() << "DXF drawing" << dxfPath << "cannot be read:" << m_readError;
        return {};
    }
    m_readError.clear();
    if (m_leftOut.beyondExtent > 0)
        qWarning().noquote() << "Drawing of" << dxfPath << "reaches beyond" << ItemXml::extentLimit << "units:"
                             << m_leftOut.beyondExtent << "outlines left out";
    // Nothing left is a drawing that reads as nothing, not an empty object.
    // The reason may reach the operator as the import tool's refusal.
    if (drawing.isEmpty() && m_leftOut.any()) {
        if (m_leftOut.nonFinite == 0)
            m_readError = tr("图纸的 %1 个轮廓全部超出坐标范围").arg(m_leftOut.beyondExtent);
        else if (m_leftOut.beyondExtent == 0)
            m_readError = tr("图纸的 %1 个轮廓全部含有无效数值").arg(m_leftOut.nonFinite);
        else
            m_readError = tr("图纸的轮廓全部被略去：%1 个超出坐标范围，%2 个含有无效数值")
                              .arg(m_leftOut.beyondExtent)
                              .arg(m_leftOut.nonFinite);
    }
    // The drawing's y axis points up, the canvas's down.
    return QTransform::fromScale(1, -1).map(drawing);
}

void GraphicsDXFShape::buildFromOutline(const QPainterPath &drawing)
{
    const QRectF r = drawing.boundingRect();
    width = r.width();
    height = r.height();
    setPath(drawing);
    rebuild();
}

void GraphicsDXFShape::reloadSourceFile()
{
    // Only the file name of the stored path counts: a path from the file
    // must not reach outside the project's own folder.
    const QString copy = ProjectPackage::sourcePath(dxfPath);
    QPainterPath drawing;
    if (copy.isEmpty() || !QFileInfo::exists(copy)) {
        // A drawing the package lacks keeps the path it was stored with, so
        // that saving writes the same reference again; only the package's
        // own copy is looked for, and its absence is the read error.
        const QString stored = dxfPath;
        dxfPath = copy;
        readOutline();
        dxfPath = stored;
        noteSourceRead(dxfPath, false);
    } else {
        dxfPath = copy;
        drawing = readOutline();
        // A drawing whose outlines were all left out was read; one the
        // reader could not make sense of gave the shape nothing.
        noteSourceRead(dxfPath, m_readError.isEmpty() || m_leftOut.any());
    }
    // Checked before baking and filling: the stored transform can carry an
    // in-range drawing far out of range, where filling takes forever.
    bool inRange = true;
    for (const QPolygonF &polygon : drawing.toSubpathPolygons(m_transform))
        inRange = inRange && ItemXml::withinExtent(polygon);
    if (!inRange) {
        ItemXml::refuse(tr("其变换使图纸超出 %1 个单位的范围").arg(ItemXml::extentLimit));
        drawing = QPainterPath();
    }
    buildFromOutline(drawing);
}

void GraphicsDXFShape::rebuild()
{
    rebuildOutline();
}

void GraphicsDXFShape::rebuildArray()
{
    rebuildOutlineArray();
}

void GraphicsDXFShape::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const PainterStateKeeper keeper(painter);
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter->setPen(ItemPainting::layerPen(layerIndex));
    if (fillParam1.enableOutline) {
        for (const QPolygonF &polygon : std::as_const(m_polygons))
            painter->drawPolyline(polygon);
    }
    ItemPainting::drawFillLines(painter, *this);
    paintPreviews(painter);
    if (isSelected())
        ItemPainting::drawSelectionFrame(painter, boundingRect());
}

QGraphicsItem *GraphicsDXFShape::duplicate() const
{
    auto *copy = new GraphicsDXFShape(QString(), false);
    copyShapeStateTo(copy);
    copy->dxfPath = dxfPath;
    copy->rebuild();
    copy->setPos(pos());
    return copy;
}

bool GraphicsDXFShape::saveToXml(QXmlStreamWriter *xml)
{
    using ItemXml::number;
    xml->writeStartElement(QStringLiteral("dxf"));
    writeMarkParamXml(xml);
    writeTransformXml(xml);
    ShapeXmlSections::writeProperty(xml, *this);
    ShapeXmlSections::writeArray(xml, *this);
    xml->writeStartElement(QStringLiteral("param"));
    xml->writeAttribute(QStringLiteral("width"), number(width));
    xml->writeAttribute(QStringLiteral("height"), number(height));
    xml->writeAttribute(QStringLiteral("dxfPath"), dxfPath);
    xml->writeEndElement();
    ShapeXmlSections::writeFill(xml, *this);
    xml->writeEndElement();
    return true;
}

bool GraphicsDXFShape::loadFromXml(QXmlStreamReader *xml)
{
    readMarkParamXml(this, xml);
    readTransformXml(xml);
    while (xml->readNextStartElement()) {
        // Each reader leaves the stream on the end of its element.
        if (ShapeXmlSections::readCommonSection(xml, *this))
            continue;
        if (xml->name() == QLatin1String("param"))
            readParam(xml);
        else
            xml->skipCurrentElement();
    }
    reloadSourceFile();
    return true;
}

void GraphicsDXFShape::readParam(QXmlStreamReader *xml)
{
    const QXmlStreamAttributes a = xml->attributes();
    width = ItemXml::toCoordinate(a, QStringLiteral("width"));
    height = ItemXml::toCoordinate(a, QStringLiteral("height"));
    dxfPath = a.value(QStringLiteral("dxfPath")).toString();
    xml->skipCurrentElement();
}
