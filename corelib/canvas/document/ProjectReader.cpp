#include "canvas/document/ProjectReader.h"

#include "canvas/document/ProjectPackage.h"
#include "canvas/items/CanvasItemCast.h"
#include "canvas/items/GraphicsDelayShape.h"
#include "canvas/items/GraphicsItemGroup.h"
#include "canvas/items/GraphicsLineItem.h"
#include "canvas/items/GraphicsPLTShape.h"
#include "canvas/items/ItemXml.h"
#include "codes/GraphicsBarcode.h"
#include "codes/GraphicsQRcode.h"
#include "imported/Graphics3DShape.h"
#include "imported/GraphicsImgShape.h"
#include "imported/GraphicsColorImgShape.h"
#include "imported/GraphicsDXFShape.h"
#include "text/GraphicsTextItem.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QThreadPool>
#include <QXmlStreamReader>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <new>

namespace {

int unsignedNumber(const QXmlStreamAttributes &attributes, const QString &name)
{
    bool ok = false;
    const uint value = attributes.value(name).toUInt(&ok, 10);
    return ok && value <= uint(std::numeric_limits<int>::max()) ? int(value) : 0;
}

// Id of an element rebuilt as a vector shape ("rect" ... "polyline", "plt"), or -1.
int vectorShapeId(QStringView name)
{
    const int id = GraphicsPLTShape::shapeIdOfElement(name);
    return id != VectorFileShapeId || name == QLatin1String("plt") ? id : -1;
}

// Whether every point of an array's copies lies within the canvas extent,
// for an item the scene only moves: p + d + pos grows with p and with d, so
// the cell's extremes moved by the copies' extremes and the item's place
// are the extremes of every point. Each point and offset is checked to be
// finite first, as a NaN would drop out of a minimum.
bool movedArrayWithinExtent(const GraphicsItem &shape)
{
    const auto finite = [](const QPointF &p) { return std::isfinite(p.x()) && std::isfinite(p.y()); };
    QList<QPointF> cell = shape.fillPoints;
    for (const QPolygonF &polygon : shape.m_polygons)
        cell += polygon;
    if (cell.isEmpty())
        return true;
    if (!std::all_of(cell.cbegin(), cell.cend(), finite)
        || !std::all_of(shape.arrayCopies.cbegin(), shape.arrayCopies.cend(), finite))
        return false;
    const auto extremes = [](const QList<QPointF> &points, QPointF &low, QPointF &high) {
        low = high = points.first();
        for (const QPointF &p : points) {
            low = QPointF(std::min(low.x(), p.x()), std::min(low.y(), p.y()));
            high = QPointF(std::max(high.x(), p.x()), std::max(high.y(), p.y()));
        }
    };
    QPointF cellLow, cellHigh, copyLow, copyHigh;
    extremes(cell, cellLow, cellHigh);
    extremes(shape.arrayCopies, copyLow, copyHigh);
    const QPointF at = shape.scenePos();
    return ItemXml::withinExtent(QPolygonF({cellLow + copyLow + at, cellHigh + copyHigh + at}));
}

// Whether the item and every point it marks lie within the canvas extent.
// The points are checked one by one: a non-finite point drops out of a
// bounding rectangle instead of widening it.
bool marksWithinExtent(const QGraphicsItem *item)
{
    if (!ItemXml::withinExtent(item->sceneBoundingRect()))
        return false;
    if (!CanvasItemCast::isShape(item))
        return true;
    const auto *shape = static_cast<const GraphicsItem *>(item);
    if (!shape->arrayCopies.isEmpty() && shape->sceneTransform().type() <= QTransform::TxTranslate)
        return movedArrayWithinExtent(*shape);
    const QList<QPolygonF> polygons = shape->arrayPolygons();
    for (const QPolygonF &polygon : polygons) {
        if (!ItemXml::withinExtent(shape->mapToScene(polygon)))
            return false;
    }
    return ItemXml::withinExtent(shape->mapToScene(QPolygonF(shape->arrayFillPoints())));
}

// Items made on the loading task belong to it until handed over.
void moveTree(QGraphicsItem *item, QThread *thread)
{
    CanvasItemCast::visit(item, [thread](auto *shape) { shape->moveToThread(thread); });
    const QList<QGraphicsItem *> children = item->childItems();
    for (QGraphicsItem *child : children)
        moveTree(child, thread);
}

// Installs a record for the attributes of one item on this thread.
class RecordScope
{
public:
    RecordScope() : m_previous(ItemXml::readRecord()) { ItemXml::readRecord() = &record; }
    ~RecordScope() { ItemXml::readRecord() = m_previous; }
    RecordScope(const RecordScope &) = delete;
    RecordScope &operator=(const RecordScope &) = delete;

    ItemXml::ReadRecord record;

private:
    ItemXml::ReadRecord *m_previous;
};

} // namespace

ProjectReader::ProjectReader() = default;

ProjectReader::~ProjectReader()
{
    clear();
}

void ProjectReader::clear()
{
    qDeleteAll(m_items);
    m_items.clear();
    m_package.reset();
    m_frame = Frame();
    m_error.clear();
    m_repairs.clear();
}

QList<QGraphicsItem *> ProjectReader::takeItems()
{
    return std::exchange(m_items, {});
}

std::unique_ptr<ProjectPackage> ProjectReader::takePackage()
{
    return std::move(m_package);
}

bool ProjectReader::fail(const QString &reason)
{
    if (m_error.isEmpty())
        m_error = reason;
    qWarning().noquote() << "Project not read:" << reason;
    return false;
}

bool ProjectReader::failAt(const QXmlStreamReader &xml, const QString &reason)
{
    return fail(tr("第 %1 行：%2").arg(xml.lineNumber()).arg(reason));
}

QString ProjectReader::xmlError(const QXmlStreamReader &xml)
{
    // Qt's own texts of these errors are English and ship no catalogue with
    // the program; the item loaders raise theirs already translated.
    switch (xml.error()) {
    case QXmlStreamReader::CustomError: return xml.errorString();
    case QXmlStreamReader::PrematureEndOfDocumentError: return tr("文档不完整，在此提前结束");
    case QXmlStreamReader::UnexpectedElementError:
        return tr("文档在第 %1 列含有不应出现的内容").arg(xml.columnNumber());
    default: return tr("文档在第 %1 列格式有误").arg(xml.columnNumber());
    }
}

bool ProjectReader::readPackage(const QString &packagePath)
{
    clear();
    auto package = std::make_unique<ProjectPackage>();
    if (!package->unpackFiles(packagePath))
        return fail(package->errorString());
    const QString documentPath = package->documentPath(packagePath);
    if (documentPath.isEmpty())
        return fail(tr("无法创建工程的临时文件夹"));
    // A package without its canvas document lacks the one entry every
    // project has.
    const QString documentFile = ProjectPackage::documentName(packagePath);
    if (!QFileInfo::exists(documentPath))
        return fail(tr("工程包中没有画布文档 %1").arg(documentFile));
    QFile file(documentPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning().noquote() << "Cannot open" << documentPath << file.errorString();
        return fail(tr("画布文档 %1 无法读取").arg(documentFile));
    }
    const QByteArray document = file.readAll();
    file.close();

    // Long documents must not freeze the user-interface thread's own state;
    // the items are built apart and handed over whole.
    QThread *home = QThread::currentThread();
    const bool read = QtConcurrent::run(QThreadPool::globalInstance(), [this, &document, home] {
                          const bool ok = readDocument(document);
                          for (QGraphicsItem *item : std::as_const(m_items))
                              moveTree(item, home);
                          return ok;
                      }).result();
    if (!read)
        return false;
    m_package = std::move(package);
    return true;
}

bool ProjectReader::readDocument(const QByteArray &document)
{
    clear();
    QXmlStreamReader xml(document);
    bool read = false;
    // The item code and the libraries below it may throw on what a hostile
    // document holds; that ends this read, never the program.
    try {
        read = readCanvas(xml);
    } catch (const std::bad_alloc &) {
        read = failAt(xml, tr("内存不足，文档无法读取"));
    } catch (const std::exception &e) {
        // What the library says is for the log: it is not the operator's language.
        qWarning().noquote() << "Project document threw:" << QString::fromLocal8Bit(e.what());
        read = failAt(xml, tr("文档无法读取"));
    } catch (...) {
        read = failAt(xml, tr("文档无法读取"));
    }
    if (!read) {
        qDeleteAll(m_items);
        m_items.clear();
    }
    return read;
}

bool ProjectReader::readCanvas(QXmlStreamReader &xml)
{
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("canvas"))
        return xml.hasError() ? failAt(xml, xmlError(xml)) : fail(tr("不是工程文档：其中没有画布"));
    const QXmlStreamAttributes attributes = xml.attributes();
    // Whole numbers only: 12.5 or 5e+06 read as 0.
    m_frame.width = ItemXml::toInt(attributes, QStringLiteral("width"));
    m_frame.height = ItemXml::toInt(attributes, QStringLiteral("height"));
    m_frame.mode = unsignedNumber(attributes, QStringLiteral("planeType"));
    m_frame.cycle = unsignedNumber(attributes, QStringLiteral("plate"));
    {
        RecordScope scope;
        m_frame.diameter = ItemXml::toDouble(attributes, QStringLiteral("plateDiam"));
        for (const QString &repair : std::as_const(scope.record.repairs))
            m_repairs << tr("第 %1 行：%2").arg(xml.lineNumber()).arg(repair);
    }
    return readLevel(xml, 0, m_items);
}

bool ProjectReader::readLevel(QXmlStreamReader &xml, int depth, QList<QGraphicsItem *> &items)
{
    try {
        while (xml.readNextStartElement()) {
            if (m_stop && m_stop->load()) {
                fail(tr("工程的读取已中止"));
                break;
            }
            QGraphicsItem *item = xml.name() == QLatin1String("group") ? readGroup(xml, depth + 1) : readItem(xml);
            if (!m_error.isEmpty()) {
                delete item;
                break;
            }
            if (item)
                items.append(item);
        }
    } catch (...) {
        // Each level frees what it read; readDocument says why.
        qDeleteAll(items);
        items.clear();
        throw;
    }
    if (m_error.isEmpty() && xml.hasError())
        failAt(xml, xmlError(xml));
    if (m_error.isEmpty())
        return true;
    qDeleteAll(items);
    items.clear();
    return false;
}

QGraphicsItem *ProjectReader::readGroup(QXmlStreamReader &xml, int depth)
{
    // Refused before going deeper: each level is a frame on this stack.
    if (depth > maxGroupDepth) {
        failAt(xml, tr("组的嵌套超过 %1 层").arg(maxGroupDepth));
        return nullptr;
    }
    // The stored x, y and rotate are not applied: the members place the group.
    const bool keep = ItemXml::toInt(xml.attributes(), QStringLiteral("keep")) != 0;
    QList<QGraphicsItem *> members;
    if (!readLevel(xml, depth, members) || members.isEmpty())
        return nullptr;
    auto group = std::make_unique<GraphicsItemGroup>();
    group->addMembers(GraphicsItemGroup::inMarkingOrder(members));
    // Nested groups were finished when they were read.
    group->updateRect();
    group->setProperty("keep", keep);
    return group.release();
}

QGraphicsItem *ProjectReader::readItem(QXmlStreamReader &xml)
{
    const QString name = xml.name().toString();
    const qint64 line = xml.lineNumber();
    std::unique_ptr<QGraphicsItem> item;
    if (const int id = vectorShapeId(name); id >= 0) {
        auto shape = std::make_unique<GraphicsPLTShape>(QString(), false, QPainterPath());
        shape->shapeId = id;
        item = std::move(shape);
    } else if (name == QLatin1String("model3D")) {
        // A point that does not parse raises the stream's error, which ends
        // the reading of the whole document.
        item = std::make_unique<Graphics3DShape>(Graphics3DShape::Contours(), 0, 0.0f, false);
    } else if (name == QLatin1String("img")) {
        item = std::make_unique<GraphicsImgShape>(QString(), false);
    } else if (name == QLatin1String("ColorImg")) {
        item = std::make_unique<GraphicsColorImgShape>(QString(), false);
    } else if (name == QLatin1String("dxf")) {
        // Reads its drawing from the project's folder once its element is read.
        item = std::make_unique<GraphicsDXFShape>(QString(), false);
    } else if (name == QLatin1String("text")) {
        item = std::make_unique<GraphicsTextItem>(s_textParam());
    } else if (name == QLatin1String("barcode")) {
        item = std::make_unique<GraphicsBarcode>(s_barCodeParam());
    } else if (name == QLatin1String("qrcode")) {
        item = std::make_unique<GraphicsQRcode>(qrCodeParam());
    } else if (name == QLatin1String("delay")) {
        item = std::make_unique<GraphicsDelayShape>(0, true);
    } else if (name == QLatin1String("line")) {
        auto lineItem = std::make_unique<GraphicsLineItem>();
        lineItem->shapeId = LineShapeId;
        item = std::move(lineItem);
    } else {
        xml.skipCurrentElement();
        return nullptr;
    }

    RecordScope scope;
    bool ok = false;
    CanvasItemCast::visit(item.get(), [&xml, &ok](auto *shape) { ok = shape->loadFromXml(&xml); });
    for (const QString &repair : std::as_const(scope.record.repairs))
        m_repairs << tr("第 %1 行：%2").arg(line).arg(repair);
    QString refusal = scope.record.refusal;
    if (refusal.isEmpty() && ok && !marksWithinExtent(item.get()))
        refusal = tr("其轮廓超出画布 %1 个单位的范围").arg(ItemXml::extentLimit);
    if (!refusal.isEmpty()) {
        fail(tr("第 %1 行：“%2”元素无法使用：%3").arg(line).arg(name, refusal));
        return nullptr;
    }
    return ok ? item.release() : nullptr;
}
