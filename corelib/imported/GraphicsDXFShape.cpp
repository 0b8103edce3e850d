#include "imported/GraphicsDXFShape.h"

#include "GenerationFeedback.h"
#include "canvas/document/ProjectPackage.h"
#include "canvas/items/ItemPainting.h"
#include "canvas/items/ItemXml.h"
#include "canvas/items/PainterStateKeeper.h"
#include "canvas/items/ShapeXmlSections.h"
#include "imported/dx_iface.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QPainter>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

GraphicsDXFShape::GraphicsDXFShape(const QString &path, bool build, QGraphicsItem *parent)
    : GraphicsBaseShape(parent, QRect(QPoint(-200, -200), QPoint(200, 200)))
{
    shapeId = DxfShapeId;
    if (!build)
        return;
    // Read from the project's own copy, which a save packs.
    dxfPath = ProjectPackage::keepSource(path);
    buildFromOutline(readOutline());
}

GraphicsDXFShape::GraphicsDXFShape(const QString &path, const DxfDrawing &drawing, QGraphicsItem *parent)
    : GraphicsBaseShape(parent, QRect(QPoint(-200, -200), QPoint(200, 200)))
{
    shapeId = DxfShapeId;
    dxfPath = path;
    buildFromOutline(takeDrawing(drawing));
}

GraphicsDXFShape::~GraphicsDXFShape() = default;

DxfDrawing GraphicsDXFShape::readDrawing(const QString &path, GenerationFeedback *feedback, bool withShape)
{
    DxfDrawing result;
    dx_iface reader;
    QPainterPath drawing;
    const bool read = reader.readDrawing(path, drawing, feedback);
    if (stopRequested(feedback)) {
        result.cancelled = true;
        return result;
    }
    // Entities past the canvas extent cannot be filled or marked: the reader
    // leaves each out on its own, and the rest of the drawing stays.
    result.leftOut.nonFinite = reader.leftOutNonFinite();
    result.leftOut.beyondExtent = reader.leftOutBeyondExtent();
    result.leftOut.unread = reader.leftOutUnread();
    if (!read) {
        result.error = reader.lastError();
        const QByteArray line = "Error reading file " + path.toUtf8() + '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
        std::fflush(stdout);
        // Standard output is gone in an installed program; the log tells the
        // user why the imported drawing is empty.
        qWarning().noquote() << "DXF drawing" << path << "cannot be read:" << result.error;
        return result;
    }
    if (result.leftOut.beyondExtent > 0)
        qWarning().noquote() << "Drawing of" << path << "reaches beyond" << ItemXml::extentLimit
                             << "units:" << result.leftOut.beyondExtent << "outlines left out";
    // Nothing left is a drawing that reads as nothing, not an empty object.
    // The reason may reach the operator as the import tool's refusal.
    if (drawing.isEmpty() && result.leftOut.any()) {
        if (result.leftOut.nonFinite == 0)
            result.error = tr("图纸的 %1 个轮廓全部超出坐标范围").arg(result.leftOut.beyondExtent);
        else if (result.leftOut.beyondExtent == 0)
            result.error = tr("图纸的 %1 个轮廓全部含有无效数值").arg(result.leftOut.nonFinite);
        else
            result.error = tr("图纸的轮廓全部被略去：%1 个超出坐标范围，%2 个含有无效数值")
                               .arg(result.leftOut.beyondExtent)
                               .arg(result.leftOut.nonFinite);
    }
    // The drawing's y axis points up, the canvas's down.
    result.outline = QTransform::fromScale(1, -1).map(drawing);
    if (withShape && result.error.isEmpty() && !stopRequested(feedback)) {
        auto *shape = new GraphicsDXFShape(path, result);
        if (QCoreApplication *application = QCoreApplication::instance())
            shape->moveToThread(application->thread());
        result.shape = std::make_shared<DxfDrawing::Shape>();
        result.shape->item = shape;
    }
    if (feedback)
        feedback->setProgress(100);
    return result;
}

QPainterPath GraphicsDXFShape::readOutline()
{
    return takeDrawing(readDrawing(dxfPath));
}

QPainterPath GraphicsDXFShape::takeDrawing(const DxfDrawing &drawing)
{
    width = 0;
    height = 0;
    m_leftOut = drawing.leftOut;
    m_readError = drawing.error;
    return drawing.outline;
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
    const QPen pen = ItemPainting::layerPen(layerIndex);
    const QRectF cell = ItemPainting::cellBounds(*this);
    const auto drawCell = [&](QPainter *p) {
        p->setPen(pen);
        if (fillParam1.enableOutline) {
            for (const QPolygonF &polygon : std::as_const(m_polygons))
                p->drawPolyline(polygon);
        }
        ItemPainting::drawFillLines(p, *this);
    };
    ItemPainting::paintArrayCopies(painter, arrayCopies, cell, [&](QPainter *p) { paintCellKept(p, cell, drawCell); });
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
