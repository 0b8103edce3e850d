#include "canvas/scene/DrawView.h"

#include "canvas/items/CanvasItemCast.h"
#include "canvas/items/GraphicsBaseShape.h"
#include "canvas/items/ItemPainting.h"
#include "canvas/items/SelectionFrameBatch.h"
#include "canvas/scene/CanvasValues.h"
#include "canvas/tools/PolygonTool.h"
#include "canvas/document/PackedSources.h"
#include "canvas/document/ProjectPackage.h"
#include "canvas/document/ProjectReader.h"
#include "canvas/scene/QtCornerBox.h"
#include "canvas/scene/QtRuleBar.h"
#include "UnitHelpers.h"

#include <QCloseEvent>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsRectItem>
#include <QResizeEvent>
#include <QScrollBar>
#include <QUndoStack>
#include <QWheelEvent>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <utility>

DrawView::DrawView(QGraphicsScene *scene)
    : QGraphicsView(scene, nullptr),
      m_package(std::make_unique<ProjectPackage>()),
      m_hRuler(new QtRuleBar(QtRuleBar::Horizontal, this, this)),
      m_vRuler(new QtRuleBar(QtRuleBar::Vertical, this, this)),
      m_corner(new QtCornerBox(this))
{
    setViewport(new QWidget);
    // The position readout and the ruler markers follow the mouse without a
    // button held, whatever the scene's items ask for.
    viewport()->setMouseTracking(true);
    setAttribute(Qt::WA_DeleteOnClose);
    // Saving the whole painter state around each of thousands of items costs
    // more than drawing them; every item's paint() gives back what it changes
    // (see PainterStateKeeper).
    setOptimizationFlag(QGraphicsView::DontSavePainterState);
    Original();
}

DrawView::~DrawView() = default;

double DrawView::fitFactor()
{
    const QSize screen = screenSize();
    const double side = std::trunc(std::min(0.7 * screen.width(), 0.7 * screen.height()) - 30);
    return side * 0.8 / workAreaUnits;
}

void DrawView::Original()
{
    resetTransform();
    const double f = fitFactor();
    // Without a screen (or a tiny one) the factor is not positive; the view
    // then stays unscaled rather than mirrored.
    if (f > 0)
        scale(f, f);
    updateRulers();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum() / 2);
    horizontalScrollBar()->setValue(horizontalScrollBar()->maximum() / 2);
}

void DrawView::adjustZoom()
{
    const double f = fitFactor();
    if (f > 0)
        scale(f, f);
    updateRulers();
}

void DrawView::zoomIn()
{
    scale(1.2, 1.2);
    updateRulers();
}

void DrawView::zoomOut()
{
    scale(1 / 1.2, 1 / 1.2);
    updateRulers();
}

void DrawView::updateRulers()
{
    if (!scene())
        return;
    const QPointF origin = mapFromScene(scene()->sceneRect().topLeft());
    const double s = transform().m11();
    if (s == 0)
        return;
    const double hLower = (0 - origin.x()) / s;
    const double hUpper = (width() - 30 - origin.x()) / s;
    m_hRuler->setRange(hLower, hUpper, hUpper - hLower);
    m_hRuler->update();
    const double vLower = (0 - origin.y()) / s;
    const double vUpper = (height() - 30 - origin.y()) / s;
    m_vRuler->setRange(vLower, vUpper, vUpper - vLower);
    m_vRuler->update();
}

void DrawView::setCurrentProject(const QString &path)
{
    m_filePath = QFileInfo(path).canonicalFilePath();
    m_diskStamp = DiskStamp::of(m_filePath);
    m_untitled = false;
    setWindowTitle(QFileInfo(m_filePath).fileName() + QStringLiteral("[*]"));
    markUnmodified();
}

void DrawView::newFile()
{
    static int sequence = 1;
    m_untitled = true;
    m_filePath = tr("drawing%1.xml").arg(sequence++);
    setWindowTitle(m_filePath + QStringLiteral("[*]"));
    markUnmodified();
}

bool DrawView::isModified() const
{
    return m_modified || (m_undoStack && !m_undoStack->isClean());
}

void DrawView::setUndoStack(QUndoStack *stack)
{
    if (m_undoStack)
        disconnect(m_undoStack, nullptr, this, nullptr);
    m_undoStack = stack;
    if (stack) {
        connect(stack, &QUndoStack::cleanChanged, this, &DrawView::updateModifiedMark);
        connect(stack, &QObject::destroyed, this, [this, stack] {
            if (m_undoStack == stack)
                m_undoStack = nullptr;
        });
    }
    updateModifiedMark();
}

void DrawView::markEdited()
{
    if (m_modified)
        return;
    m_modified = true;
    updateModifiedMark();
}

void DrawView::markUnmodified()
{
    m_modified = false;
    if (m_undoStack)
        m_undoStack->setClean();
    updateModifiedMark();
    // The name may have changed with the mark unchanged.
    emit projectStateChanged();
}

void DrawView::updateModifiedMark()
{
    const bool modified = isModified();
    if (modified == isWindowModified())
        return;
    setWindowModified(modified);
    emit projectStateChanged();
}

void DrawView::paintEvent(QPaintEvent *event)
{
    // Thousands of selected items stroke their frames in one call, over
    // the items rather than between them.
    SelectionFrameBatch frames(viewport());
    // A repaint collects about as many frames as the one before.
    frames.reserve(m_lastFrameCount);
    m_frames = &frames;
    QGraphicsView::paintEvent(event);
    m_frames = nullptr;
}

void DrawView::drawForeground(QPainter *painter, const QRectF &rect)
{
    QGraphicsView::drawForeground(painter, rect);
    if (m_frames) {
        m_lastFrameCount = m_frames->frameCount();
        m_frames->draw(painter, ItemPainting::selectionFramePen());
    }
}

void DrawView::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF scenePos = mapToScene(event->position().toPoint());
    m_hRuler->setCursorPos(event->position().toPoint());
    m_vRuler->setCursorPos(event->position().toPoint());
    emit positionChanged(scenePos.x(), scenePos.y());
    QGraphicsView::mouseMoveEvent(event);
}

void DrawView::wheelEvent(QWheelEvent *event)
{
    const QPointF p = event->position();
    const QPoint pixel(static_cast<int>(std::round(p.x())), static_cast<int>(std::round(p.y())));
    const QPointF anchor = mapToScene(pixel);
    const double k = event->angleDelta().y() > 0 ? 1.1 : 0.9;
    // Scale about the scene point under the cursor, so it stays there.
    QTransform about;
    about.translate(anchor.x(), anchor.y());
    about.scale(k, k);
    about.translate(-anchor.x(), -anchor.y());
    setTransform(about * transform());
    // The base view re-centres after a new transform (its anchor), which
    // would drop the translation above: scroll the point back under the cursor.
    const QPoint drift = mapFromScene(anchor) - pixel;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + drift.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + drift.y());
    updateRulers();
}

void DrawView::resizeEvent(QResizeEvent *event)
{
    const QSize size = event->size();
    if (size.width() < 100 || size.height() < 100)
        return;
    // What the operator was looking at stays in the middle when the view
    // is resized once laid out: the scroll bars alone keep the top-left
    // corner, and a window maximised after it was shown showed the
    // canvas's corner instead of the work area. The viewport has its new
    // size already, the scroll bars not yet.
    const QSize old = event->oldSize();
    const bool laidOut = old.width() >= 100 && old.height() >= 100;
    const QPointF oldMiddle((viewport()->width() - (size.width() - old.width())) / 2.0,
                            (viewport()->height() - (size.height() - old.height())) / 2.0);
    const QPointF centre = laidOut ? viewportTransform().inverted().map(oldMiddle) : QPointF();
    if (!laidOut)
        translate(old.width() - size.width(), 0);
    QGraphicsView::resizeEvent(event);
    setViewportMargins(29, 29, 0, 0);
    m_hRuler->setGeometry(30, 0, width() - 31, 30);
    m_vRuler->setGeometry(0, 30, 30, height() - 31);
    m_corner->setGeometry(0, 0, 30, 30);
    if (laidOut)
        centerOn(centre);
    updateRulers();
}

void DrawView::scrollContentsBy(int dx, int dy)
{
    QGraphicsView::scrollContentsBy(dx, dy);
    updateRulers();
}

void DrawView::showEvent(QShowEvent *event)
{
    Q_UNUSED(event)
    qDebug() << "Width: " << width() << " Height: " << height();
}

void DrawView::closeEvent(QCloseEvent *event)
{
    if (maybeSave())
        event->accept();
    else
        event->ignore();
}

// --- Project file --------------------------------------------------------------

namespace {

bool isTopLevelSaved(const QGraphicsItem *item)
{
    // Selection handles and the scene's hover rectangle are plain rectangles;
    // group members are written by their group.
    return item && item->type() != QGraphicsRectItem::Type && !CanvasItemCast::isGroup(item->parentItem());
}

// lostPass: only the file names of sources lost before the project was
// opened, which no packed file may take (the shapes still name them).
void collectSources(QGraphicsItem *item, PackedSources &sources, bool lostPass)
{
    if (CanvasItemCast::isShape(item)) {
        auto *shape = static_cast<GraphicsItem *>(item);
        // A lost source has nothing to pack; the shape's element keeps
        // naming it, and the rest is saved.
        const auto *based = qobject_cast<const GraphicsBaseShape *>(shape);
        const QString lost = based ? based->lostSource() : QString();
        if (lostPass) {
            if (!lost.isEmpty())
                sources.reserve(lost);
            return;
        }
        const QString path = shape->filePath();
        if (lost.isEmpty() && !path.isEmpty())
            sources.add(path);
    } else if (CanvasItemCast::isGroup(item)) {
        const QList<QGraphicsItem *> members = static_cast<GraphicsItemGroup *>(item)->members();
        for (QGraphicsItem *member : members)
            collectSources(member, sources, lostPass);
    }
}

} // namespace

bool DrawView::saveFile(const QString &path)
{
    m_lastSaveError.clear();
    const QString documentPath = m_package->documentPath(path);
    qDebug().noquote() << "tempPath:" << m_package->folder();
    qDebug().noquote() << "prjPath:" << documentPath;
    if (documentPath.isEmpty()) {
        m_lastSaveError =
            FileWriter::Result(path, FileWriter::Cause::Refused, ProjectPackage::tr("无法创建工程的临时文件夹"))
                .message();
        return false;
    }
    PackedSources sources(QFileInfo(documentPath).fileName());
    const FileWriter::Result document = writeDocument(documentPath, sources);
    if (!document) {
        // Told of the project's file: the document is only its working copy.
        m_lastSaveError = FileWriter::Result(path, document.cause(), document.detail()).message();
        return false;
    }
    const QStringList files = sources.files() << documentPath;
    const QStringList names = sources.entryNames() << QFileInfo(documentPath).fileName();
    // A package that was not written whole is not the project's file.
    const FileWriter::Result packed = ProjectPackage::packFiles(files, path, names);
    if (!packed) {
        m_lastSaveError = packed.message();
        return false;
    }
    setCurrentProject(path);
    return true;
}

FileWriter::Result DrawView::writeDocument(const QString &documentPath, PackedSources &sources)
{
    if (m_saveItems.isEmpty() && scene())
        m_saveItems = scene()->items();
    return FileWriter::write(documentPath, [&](QIODevice &file) -> FileWriter::Result {
        QXmlStreamWriter xml(&file);
        xml.setAutoFormatting(true);
        xml.writeStartDocument();
        xml.writeDTD(QStringLiteral("<!DOCTYPE Laser>"));
        xml.writeStartElement(QStringLiteral("canvas"));
        const QRectF rect = scene() ? scene()->sceneRect() : QRectF();
        xml.writeAttribute(QStringLiteral("width"), QString::number(rect.width(), 'g', 6));
        xml.writeAttribute(QStringLiteral("height"), QString::number(rect.height(), 'g', 6));
        xml.writeAttribute(QStringLiteral("planeType"), QString::number(m_dataMode));
        xml.writeAttribute(QStringLiteral("plate"), QString::number(m_dataCycle));
        xml.writeAttribute(QStringLiteral("plateDiam"), QString::number(m_dataDiam, 'g', 6));

        for (const bool lostPass : {true, false}) {
            for (QGraphicsItem *item : std::as_const(m_saveItems)) {
                if (isTopLevelSaved(item))
                    collectSources(item, sources, lostPass);
            }
        }
        for (QGraphicsItem *item : std::as_const(m_saveItems)) {
            if (isTopLevelSaved(item))
                sources.writeElement(xml, [item](QXmlStreamWriter *writer) {
                    CanvasItemCast::visit(item, [writer](auto *shape) { shape->saveToXml(writer); });
                });
        }
        xml.writeEndElement();
        xml.writeEndDocument();
        // A failed write of the device is the writer's to tell.
        return {};
    });
}

bool DrawView::ensureProjectFolder()
{
    return m_package->ensureFolder();
}

FileWriter::Result DrawView::packFiles(const QStringList &files, const QString &path)
{
    return ProjectPackage::packFiles(files, path);
}

bool DrawView::openFile(const QString &path)
{
    if (!scene())
        return false;
    ProjectReader reader;
    reader.setStopFlag(m_stopFlag);
    const bool read = reader.readPackage(path);
    m_lastReadError = reader.errorString();
    m_lastReadRepairs = reader.repairs();
    if (!read) {
        // Whatever failed, the project that is open stays the current one.
        m_package->makeCurrent();
        return false;
    }
    replaceItems(reader.takeItems());

    const ProjectReader::Frame &frame = reader.frame();
    m_dataMode = frame.mode;
    m_dataCycle = frame.cycle;
    m_dataDiam = frame.diameter;
    scene()->setSceneRect(0, 0, frame.width, frame.height);
    scene()->update();
    Original();
    // The previous project's folder stays: the clipboard may hold a copy
    // of one of its items, naming a file there.
    m_earlierPackages.push_back(std::exchange(m_package, reader.takePackage()));
    setCurrentProject(path);
    return true;
}

void DrawView::replaceItems(const QList<QGraphicsItem *> &items)
{
    emit projectReplacing();
    // The canvas items still in the scene go with the old project; helper
    // items and an outline a tool is still drawing stay with their owners.
    QList<QGraphicsItem *> old;
    const QList<QGraphicsItem *> all = scene()->items();
    for (QGraphicsItem *item : all) {
        if (!item->parentItem() && CanvasItemCast::isShapeOrGroup(item)
            && !item->data(PolygonTool::UnderConstructionKey).isValid())
            old.append(item);
    }
    for (QGraphicsItem *item : std::as_const(old)) {
        scene()->removeItem(item);
        delete item;
    }
    for (QGraphicsItem *item : items)
        scene()->addItem(item);
}
