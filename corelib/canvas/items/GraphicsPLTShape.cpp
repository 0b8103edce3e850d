#include "canvas/items/GraphicsPLTShape.h"

#include "geometry/PathPasses.h"

#include "canvas/items/PainterStateKeeper.h"
#include "canvas/scene/CanvasValues.h"
#include "canvas/items/ItemPainting.h"
#include "canvas/items/ItemXml.h"
#include "canvas/items/ShapeXmlSections.h"
#include "canvas/document/ProjectPackage.h"
#include "imported/HpglReader.h"
#include "imported/SVGModel.h"
#include "imported/VectorFileImporter.h"
#include "GenerationFeedback.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cmath>
#include <memory>

#include <QPainter>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
QPainterPath mirroredY(const QPainterPath &path)
{
    return QTransform::fromScale(1, -1).map(path);
}

// SVG pixels and Illustrator units are drawn at 40 scene units each.
QPainterPath sourceScaled(const QPainterPath &path)
{
    return QTransform::fromScale(40, -40).map(path);
}

QString lowerSuffix(const QString &fileName)
{
    return QFileInfo(fileName).suffix().toLower();
}

// Empty when the file cannot be loaded (the reason is logged and, when
// error is given, kept there). whole: a document the reader could not read
// to its end (an XML error, elements nested too deep) is refused rather
// than drawn in part. leftOut, when given, hears what the document held
// that gives no outline.
QPainterPath svgDrawing(const QString &fileName, bool *loaded, bool whole, QString *error = nullptr,
                        GenerationFeedback *feedback = nullptr, ImportLeftOut *leftOut = nullptr)
{
    SVGModel model;
    *loaded = model.loadFile(fileName, feedback);
    if (error)
        *error = model.lastError();
    if (leftOut)
        *leftOut = model.leftOut();
    if (!*loaded) {
        if (!stopRequested(feedback))
            qWarning().noquote() << "Failed to load SVG file:" << fileName;
        return {};
    }
    if (whole && !model.lastError().isEmpty()) {
        qWarning().noquote() << "SVG file" << fileName << "not read whole:" << model.lastError();
        return {};
    }
    QPainterPath drawing;
    const QList<QPolygonF> polygons = model.getPolygons(feedback);
    for (qsizetype i = 0; i < polygons.size(); ++i) {
        if (stopRequestedAt(feedback, i))
            return {};
        drawing.addPolygon(polygons.at(i));
    }
    // Each pass over the whole outline takes its time on a large drawing.
    if (stopRequested(feedback))
        return {};
    return sourceScaled(drawing);
}

// At construction, paths that cannot make a usable outline (a bare line, a
// non-finite or far-off one) are left out; a reopened project keeps every
// non-empty path so that it shows what was saved. error, when given, says
// why nothing is left.
QPainterPath illustratorDrawing(const QString &fileName, bool checked, QString *error = nullptr,
                                GenerationFeedback *feedback = nullptr)
{
    VectorFileImporter importer;
    const ImportedPathList paths = importer.importVectorFile(fileName, feedback);
    if (error)
        *error = importer.lastError();
    QPainterPath drawing;
    int unusable = 0;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (stopRequestedAt(feedback, i))
            return {};
        const ImportedPath &imported = paths.at(i);
        if (imported.path.isEmpty())
            continue;
        const QRectF r = imported.path.boundingRect();
        const bool usable = r.width() > 0 && r.height() > 0 && std::isfinite(r.x()) && std::isfinite(r.y())
                            && std::isfinite(r.width()) && std::isfinite(r.height()) && std::abs(r.x()) < 1e6
                            && std::abs(r.y()) < 1e6;
        if (checked && !usable) {
            qWarning() << "Skipping invalid polygon";
            ++unusable;
            continue;
        }
        drawing.addPath(imported.path);
    }
    if (error && drawing.isEmpty() && unusable > 0)
        *error = GraphicsPLTShape::tr("文件中的 %1 条路径全部含有无效数值、超出坐标范围或没有面积").arg(unusable);
    return sourceScaled(drawing);
}

// Outlines past the canvas extent cannot be filled or marked.
bool withinExtent(const QPainterPath &drawing, const QString &fileName)
{
    const QRectF r = drawing.boundingRect();
    if (ItemXml::withinExtent(r) && std::isfinite(r.width()) && std::isfinite(r.height()))
        return true;
    qWarning().noquote() << "Drawing of" << fileName << "reaches beyond" << ItemXml::extentLimit << "units";
    return false;
}
} // namespace

GraphicsPLTShape::GraphicsPLTShape(const QString &fileName, bool build, const QPainterPath &path,
                                   QGraphicsItem *parent)
    : GraphicsBaseShape(parent, QRect(QPoint(-200, -200), QPoint(200, 200)))
{
    shapeId = VectorFileShapeId;
    if (build)
        buildFromFile(fileName, path, true);
}

VectorDrawing GraphicsPLTShape::readDrawing(const QString &path, GenerationFeedback *feedback)
{
    VectorDrawing result;
    auto shape = std::make_unique<GraphicsPLTShape>(QString(), false, QPainterPath());
    shape->buildFromFile(path, QPainterPath(), false, feedback);
    if (stopRequested(feedback)) {
        result.cancelled = true;
        return result;
    }
    result.error = shape->readError();
    result.leftOut = shape->leftOut();
    if (result.error.isEmpty()) {
        if (QCoreApplication *application = QCoreApplication::instance())
            shape->moveToThread(application->thread());
        result.shape = std::make_shared<ReadShape>();
        result.shape->item = shape.release();
    }
    if (feedback)
        feedback->setProgress(100);
    return result;
}

void GraphicsPLTShape::keepSourceCopy()
{
    if (!m_svgPath.isEmpty())
        m_svgPath = ProjectPackage::keepSource(m_svgPath);
}

void GraphicsPLTShape::buildFromFile(const QString &fileName, const QPainterPath &path, bool keepCopy,
                                     GenerationFeedback *feedback)
{
    fillParam1.enableFill = false;
    // The suffix is matched by substring, as the import dialogs have always
    // done, so "plt2" still reads as HPGL.
    const QString suffix = lowerSuffix(fileName);
    QPainterPath drawing;
    if (suffix.contains(QLatin1String("plt"))) {
        HpglReader reader;
        if (!reader.readFile(fileName, feedback)) {
            if (reader.cancelled())
                return;
            qWarning().noquote() << "plt file error :" << reader.errorString();
            m_readError = reader.errorString();
            return;
        }
        m_commands = reader.commands();
        drawing = reader.drawing();
        if (!PathPasses::toSubpathPolygons(drawing, QTransform(), m_sourcePolygons, feedback))
            return;
    } else if (suffix.contains(QLatin1String("svg"))) {
        // Read from the project's own copy, which a save packs.
        m_svgPath = keepCopy ? ProjectPackage::keepSource(fileName) : fileName;
        bool loaded = false;
        drawing = svgDrawing(m_svgPath, &loaded, true, &m_readError, feedback, &m_leftOut);
    } else if (suffix.contains(QLatin1String("ai"))) {
        m_svgPath = keepCopy ? ProjectPackage::keepSource(fileName) : fileName;
        drawing = illustratorDrawing(m_svgPath, true, &m_readError, feedback);
    } else if (fileName.isEmpty() && !path.isEmpty()) {
        drawing = mirroredY(path);
        m_sourcePolygons = drawing.toSubpathPolygons();
    }
    // The outline is built in one go below: a cancel heard in the reading
    // ends here.
    if (stopRequested(feedback))
        return;
    if (feedback)
        feedback->setProgress(80);
    const bool fromFile = !fileName.isEmpty();
    if (drawing.isEmpty()) {
        m_sourcePolygons.clear();
        if (fromFile && m_readError.isEmpty())
            m_readError = tr("文件中没有可添加的图形");
        return;
    }
    if (!withinExtent(drawing, fileName)) {
        m_sourcePolygons.clear();
        m_readError = tr("图形超出 %1 个单位的坐标范围").arg(ItemXml::extentLimit);
        return;
    }
    m_readError.clear();
    buildFromDrawing(drawing, feedback);
}

void GraphicsPLTShape::buildFromDrawing(const QPainterPath &drawing, GenerationFeedback *feedback)
{
    const QRectF r = drawing.boundingRect();
    width = r.width();
    height = r.height();
    // Each pass over the whole outline takes its time on a large drawing:
    // a cancel is heard within them, and the shape is then dropped.
    QPainterPath turned;
    if (!PathPasses::map(drawing, QTransform::fromScale(1, -1), turned, feedback))
        return;
    m_buildFeedback = feedback;
    setPath(turned);
    turned = QPainterPath();
    if (!stopRequested(feedback))
        rebuild();
    m_buildFeedback = nullptr;
    if (stopRequested(feedback))
        return;
    m_hasOutline = true;
}

void GraphicsPLTShape::reloadSourceFile()
{
    QPainterPath drawing;
    const QString suffix = lowerSuffix(m_svgPath);
    const bool svg = suffix.contains(QLatin1String("svg"));
    if (svg || suffix.contains(QLatin1String("ai"))) {
        // A saved shape reads the copy its project unpacked; a compiled-in
        // resource is read where it is.
        const QString source =
            m_svgPath.startsWith(QLatin1Char(':')) ? m_svgPath : ProjectPackage::sourcePath(m_svgPath);
        if (source.isEmpty() || !QFileInfo::exists(source)) {
            // Keeps the stored path, which saving writes again.
            noteSourceRead(m_svgPath, false);
            return;
        }
        // From now on the shape names its project copy, so saving again
        // packs a file that exists.
        m_svgPath = source;
        bool loaded = true;
        drawing = svg ? svgDrawing(source, &loaded, false) : illustratorDrawing(source, false);
        noteSourceRead(m_svgPath, loaded);
        if (!loaded)
            return;
    } else if (m_svgPath.isEmpty() && !m_sourcePolygons.isEmpty()) {
        for (const QPolygonF &polygon : std::as_const(m_sourcePolygons))
            drawing.addPolygon(polygon);
    } else {
        return;
    }
    if (drawing.isEmpty() || !withinExtent(drawing, m_svgPath))
        return;
    buildFromDrawing(drawing);
}

void GraphicsPLTShape::rebuild()
{
    rebuildOutline();
}

void GraphicsPLTShape::rebuildArray()
{
    rebuildOutlineArray();
}

void GraphicsPLTShape::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const PainterStateKeeper keeper(painter);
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

    const QPen magenta(QBrush(QColor(255, 0, 255)), 0);
    ItemPainting::drawEditFeedback(painter, *this, magenta);
}

QGraphicsItem *GraphicsPLTShape::duplicate() const
{
    auto *copy = new GraphicsPLTShape(QString(), true, QPainterPath());
    copyShapeStateTo(copy);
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
    ShapeXmlSections::writeProperty(xml, *this);
    ShapeXmlSections::writeArray(xml, *this);

    xml->writeStartElement(QStringLiteral("param"));
    xml->writeAttribute(QStringLiteral("width"), number(width));
    xml->writeAttribute(QStringLiteral("height"), number(height));
    xml->writeAttribute(QStringLiteral("svgPath"), m_svgPath);
    xml->writeStartElement(QStringLiteral("data"));
    xml->writeAttribute(QStringLiteral("path"), m_commands.join(QLatin1Char('@')));
    xml->writeEndElement();
    ShapeXmlSections::writePolygons(xml, QStringLiteral("data1"), m_sourcePolygons);
    xml->writeEndElement();

    ShapeXmlSections::writeFill(xml, *this);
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
        if (ShapeXmlSections::readCommonSection(xml, *this))
            continue;
        if (xml->name() == QLatin1String("param"))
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
        ItemXml::refuse(tr("其变换使轮廓超出 %1 个单位的范围").arg(ItemXml::extentLimit));
        m_sourcePolygons.clear();
    }
    reloadSourceFile();
    return true;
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
            m_sourcePolygons += ShapeXmlSections::readPolygons(xml);
        } else {
            xml->skipCurrentElement();
        }
    }
}
