#include "Quarvel.h"

#include "canvas/items/CanvasItemCast.h"
#include "canvas/scene/CanvasValues.h"
#include "canvas/scene/DrawScene.h"
#include "canvas/scene/DrawView.h"
#include "canvas/scene/SceneNeighbourIndex.h"
#include "canvas/items/GraphicsItem.h"
#include "canvas/tools/PolygonTool.h"
#include "facade/DeviceLogin.h"
#include "facade/FacadeValues.h"
#include "facade/GenerationJob.h"
#include "GenerationFeedback.h"
#include "facade/ItemSummary.h"
#include "facade/SceneEventFilter.h"
#include "markdata/DataGeneration.h"
#include "markdata/FillLimitSettings.h"
#include "markdata/GCode.h"
#include "markdata/GenerationEnvironment.h"
#include "facade/MarkItemAdapter.h"

#include <QDebug>
#include <QFutureWatcher>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>
#include <QQueue>
#include <QThreadPool>
#include <QTimer>
#include <QUndoStack>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

struct Quarvel::Jobs
{
    QQueue<GenerationJob> waiting;
    GenerationJob running;
    // Kinds (mark or not) of the waiting requests a cancel dropped: they
    // report after the running one, in request order.
    QList<bool> dropped;
};

Quarvel::Quarvel(QObject *parent) : QObject(nullptr), m_hostParent(parent), m_jobs(std::make_unique<Jobs>())
{
    fontsRootPath.clear();
    layerColorList << QColor(0, 0, 0) << QColor(0, 0, 255) << QColor(255, 0, 0) << QColor(0, 255, 0)
                   << QColor(208, 208, 0) << QColor(255, 128, 0) << QColor(0, 224, 224) << QColor(255, 0, 255);
    for (int i = 0; i < 260; ++i)
        layerColorList << QColor(255, 0, 255);
    // Shapes fill as they are built and loaded, long before a mark run
    // reads the generation settings again.
    FillLimitSettings::apply();
}

Quarvel::~Quarvel()
{
    // A run reads only its own copy of the job, but it reports progress to
    // this object: it has to end first. Cancelled, it stops at its next
    // item, scan line or image row.
    m_jobs->waiting.clear();
    if (m_watcher) {
        m_watcher->disconnect(this);
        m_runFeedback->cancel();
        m_watcher->waitForFinished();
    }
}

// --- Canvas ------------------------------------------------------------------

QGraphicsView *Quarvel::CreateGraphicsView()
{
    m_scene = new DrawScene(m_hostParent);
    m_scene->setSceneRect(0, 0, sceneRectSize, sceneRectSize);
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);

    auto *view = new DrawView(m_scene);
    // Files imported into the canvas are kept in the project's folder from
    // the moment they are imported.
    view->ensureProjectFolder();
    view->setRenderHint(QPainter::Antialiasing);
    view->setCacheMode(QGraphicsView::CacheBackground);
    view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    view->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);

    m_scene->setView(view);
    m_scene->setBackgroundBrush(QColor(243, 244, 248));

    connect(m_scene, &DrawScene::mouseRelease, this, &Quarvel::itemSelected);
    connect(m_scene, &DrawScene::itemTapAndHold, this, [this] {
        qDebug() << "itemTapAndHold";
        emit itemTapAndHold();
    });
    connect(m_scene, qOverload<QGraphicsItem *, int, double, double>(&DrawScene::itemResize), this,
            [this](QGraphicsItem *item, int, double, double) {
                if (item)
                    restack(item);
            });

    m_view = view;
    m_scene->installEventFilter(new SceneEventFilter(view, view));
    wireCanvas();
    view->setUndoStack(m_undoStack);
    view->newFile();
    connect(view, &DrawView::projectStateChanged, this, &Quarvel::projectStateChanged);
    // Texts and codes that took new parameters keep no undo entry.
    connect(this, &Quarvel::itemEdited, this, &Quarvel::noteEdit);
    return view;
}

void Quarvel::setUndoStack(QUndoStack *stack)
{
    m_undoStack = stack;
    canvasUndoStack = stack;
    if (m_view)
        m_view->setUndoStack(stack);
    if (!stack)
        return;
    // Edits made after the host dropped its stack still happen, unrecorded.
    connect(stack, &QObject::destroyed, this, [this, stack] {
        if (m_undoStack == stack)
            m_undoStack = nullptr;
        if (canvasUndoStack == stack)
            canvasUndoStack = nullptr;
    });
}

void Quarvel::restack(QGraphicsItem *item)
{
    QGraphicsScene *scene = item->scene();
    if (!scene)
        return;
    // Of two overlapping items the taller one goes behind, so a small item
    // drawn on a large one stays reachable. Only items whose bounds meet the
    // item's can overlap it, topmost first as the colliding items come. A
    // top-level shape or group takes them from the canvas's index: the
    // scene would walk every item and handle, and sort every top-level item,
    // for each add.
    const double height = item->boundingRect().height();
    SceneNeighbourIndex *index = SceneNeighbourIndex::of(item);
    const bool indexed = index && index->contains(item);
    const QList<QGraphicsItem *> nearby =
        indexed ? index->neighbours(item)
            : scene->items(item->sceneBoundingRect(), Qt::IntersectsItemBoundingRect, Qt::DescendingOrder);
    // The item's outline is taken once: an outline is a stroked and united
    // path, dear to build again for every neighbour of a crowded area.
    QPainterPath itemShape;
    QList<QGraphicsItem *> colliding;
    for (QGraphicsItem *other : nearby) {
        // Only siblings can change places; Qt refuses the others.
        if (other == item || other->parentItem() != item->parentItem())
            continue;
        const bool clipped = item->isClipped() || other->isClipped();
        if (!clipped && itemShape.isEmpty())
            itemShape = item->sceneTransform().map(item->shape());
        const bool collides = clipped ? item->collidesWithItem(other, Qt::IntersectsItemShape)
                                      : other->sceneTransform().map(other->shape()).intersects(itemShape);
        if (collides)
            colliding.append(other);
    }
    // Going behind one item and then behind another that is lower in the
    // order of siblings ends where going behind the lower one alone ends,
    // the others keeping their order, and going behind a higher one then
    // changes nothing: of such a run only the move behind the lowest is made
    // (without the index each move renumbers every sibling). That order is not the
    // painted one where z values differ, and only the index knows it; without
    // the index every move is made.
    QGraphicsItem *behind = nullptr;
    const auto goBehind = [&] {
        if (behind)
            SceneNeighbourIndex::stackBefore(item, behind);
        behind = nullptr;
    };
    for (QGraphicsItem *other : std::as_const(colliding)) {
        if (other->boundingRect().height() > height) {
            goBehind();
            SceneNeighbourIndex::stackBefore(other, item);
        } else if (!indexed) {
            SceneNeighbourIndex::stackBefore(item, other);
        } else if (!behind || index->isLowerSibling(other, behind)) {
            behind = other;
        }
    }
    goBehind();
}

void Quarvel::sceneOriginal()
{
    if (m_view)
        m_view->Original();
}

void Quarvel::sceneZoom(bool in)
{
    if (!m_view)
        return;
    if (in)
        m_view->zoomIn();
    else
        m_view->zoomOut();
}

void Quarvel::setGrid(bool on)
{
    if (m_scene)
        m_scene->setGrid(on);
}

void Quarvel::setGridSize(double size)
{
    if (size == 0.0)
        size = 1.0;
    if (m_scene)
        m_scene->setGridSize(QSizeF(size, size));
}

void Quarvel::setCrosshair(bool on)
{
    if (m_scene)
        m_scene->setCrosshair(on);
}

void Quarvel::setRotateSceneSize(double size, int mode)
{
    if (m_scene)
        m_scene->setRotateSceneSize(size, mode);
}

void Quarvel::setViewDragMode(DragMode mode)
{
    if (!m_view)
        return;
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    for (QGraphicsItem *item : selected)
        item->setSelected(false);
    emit itemSelected();
    // The selection tool restores the drag mode from this property.
    if (mode == RubberBandDrag) {
        m_view->setDragMode(QGraphicsView::RubberBandDrag);
        m_view->setProperty("DragMode", QStringLiteral("Rubber"));
    } else {
        m_view->setDragMode(QGraphicsView::ScrollHandDrag);
        m_view->setProperty("DragMode", QStringLiteral("Scroll"));
    }
}

void Quarvel::setSceneBackground(const QImage &image, double opacity)
{
    if (!m_scene)
        return;
    QImage background(image.size(), QImage::Format_ARGB32);
    background.fill(Qt::transparent);
    if (!background.isNull()) {
        QPainter painter(&background);
        painter.setOpacity(opacity);
        painter.drawImage(0, 0, image);
    }
    m_scene->setSceneBackground(background);
}

void Quarvel::setSceneSize(int millimetres)
{
    if (millimetres == getSceneSize())
        return;
    if (runActive())
        m_pendingSceneSize = millimetres;
    else
        applySceneSize(millimetres);
}

void Quarvel::applySceneSize(int millimetres)
{
    if (millimetres == workAreaSize)
        return;
    setWorkAreaSize(millimetres);
    if (m_view) {
        m_scene->setSceneRect(0, 0, sceneRectSize, sceneRectSize);
        m_view->Original();
    }
}

int Quarvel::getSceneSize() const
{
    return m_pendingSceneSize.value_or(workAreaSize);
}

void Quarvel::setDataParam(s_genDataParam param)
{
    if (!m_view)
        return;
    m_view->setDataCycle(param.cycle);
    m_view->setDataDiam(param.diam);
    m_view->setDataMode(param.mode);
}

s_genDataParam Quarvel::getDataParam() const
{
    s_genDataParam param;
    if (!m_view)
        return param;
    param.mode = m_view->dataMode();
    param.diam = m_view->dataDiam() == 0.0 ? 14.0 : m_view->dataDiam();
    param.cycle = m_view->dataCycle() == 0 ? 1 : m_view->dataCycle();
    return param;
}

void Quarvel::setSelected(QGraphicsItem *item, bool selected)
{
    if (!m_scene)
        return;
    m_scene->clearSelection();
    const QList<QGraphicsItem *> still = m_scene->selectedItems();
    for (QGraphicsItem *other : still)
        other->setSelected(false);
    if (item)
        item->setSelected(selected);
    emit itemSelected();
}

void Quarvel::setSelecteds(QList<QGraphicsItem *> items, bool)
{
    if (!m_scene)
        return;
    m_scene->clearSelection();
    const QList<QGraphicsItem *> still = m_scene->selectedItems();
    for (QGraphicsItem *other : still)
        other->setSelected(false);
    for (QGraphicsItem *item : std::as_const(items)) {
        if (item)
            item->setSelected(true);
    }
    emit itemSelected();
}

void Quarvel::genItemByParam(QGraphicsItem *item)
{
    if (ItemSummary::isShape(item))
        static_cast<GraphicsItem *>(item)->rebuild();
}

// --- Device parameters and power maps ------------------------------------------

const QMap<QString, QVariant> &Quarvel::currentDevParams() const
{
    return m_pendingDevParams ? *m_pendingDevParams : GenerationEnvironment::deviceParams();
}

void Quarvel::setGlobaDevParam(const QMap<QString, QVariant> &params)
{
    if (runActive())
        m_pendingDevParams = params;
    else
        GenerationEnvironment::setDeviceParams(params);
    // The work area follows the controller's field size.
    double field = params.value(QStringLiteral("$130")).toDouble();
    if (field < 1)
        field = 110;
    setSceneSize(int(field));
}

void Quarvel::setSource1PM(QMap<int, double> map)
{
    if (map.size() <= 10)
        return;
    if (runActive())
        m_pendingSource1Map = map;
    else
        GenerationEnvironment::setSource1PowerMap(map);
}

void Quarvel::setSource2PM(QMap<int, double> map)
{
    if (map.size() <= 10)
        return;
    if (runActive())
        m_pendingSource2Map = map;
    else
        GenerationEnvironment::setSource2PowerMap(map);
}

void Quarvel::applyPendingValues()
{
    if (m_pendingDevParams) {
        GenerationEnvironment::setDeviceParams(*m_pendingDevParams);
        m_pendingDevParams.reset();
    }
    if (m_pendingSource1Map) {
        GenerationEnvironment::setSource1PowerMap(*m_pendingSource1Map);
        m_pendingSource1Map.reset();
    }
    if (m_pendingSource2Map) {
        GenerationEnvironment::setSource2PowerMap(*m_pendingSource2Map);
        m_pendingSource2Map.reset();
    }
    if (m_pendingSceneSize) {
        const int size = *m_pendingSceneSize;
        m_pendingSceneSize.reset();
        applySceneSize(size);
    }
}

QList<int> Quarvel::getLaserSources() const
{
    const QMap<QString, QVariant> &params = currentDevParams();
    if (params.isEmpty())
        return {1, 0};
    // "$LATY" bits in the order the sources are offered.
    static const QList<QPair<int, int>> bits = {{0x001, 1}, {0x100, 0}, {0x002, 2}, {0x200, 3},
                                                 {0x004, 4}, {0x400, 5}, {0x800, 7}};
    const int types = params.value(QStringLiteral("$LATY")).toInt();
    QList<int> sources;
    for (const auto &bit : bits) {
        if (types & bit.first)
            sources.append(bit.second);
    }
    return sources;
}

void Quarvel::setMarkParams(int source, QMap<PrintParamType, double> params, QString &lines)
{
    lines.clear();
    const QString prefix = source == 2 ? QStringLiteral("$L2") : source == 3 ? QStringLiteral("$L3")
                                                                            : QStringLiteral("$L1");
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        lines += prefix
            + QStringLiteral("%1=%2\r\n")
                  .arg(int(it.key()), 2, 10, QLatin1Char('0'))
                  .arg(QString::number(it.value(), 'g', QLocale::FloatingPointShortest));
    }
}

// --- Item queries ----------------------------------------------------------------

s_itemPropety Quarvel::getItemPropety(QGraphicsItem *item)
{
    return ItemSummary::record(item);
}

QList<QMap<QGraphicsItem *, s_itemPropety>> Quarvel::allGraphicsItems() const
{
    QList<QMap<QGraphicsItem *, s_itemPropety>> all;
    if (!m_scene)
        return all;
    const QList<QGraphicsItem *> items = m_scene->items(Qt::AscendingOrder);
    for (QGraphicsItem *item : items) {
        if (item->type() == QGraphicsRectItem::Type || ItemSummary::isGroupMember(item))
            continue;
        if (ItemSummary::hasRecord(item))
            all.append({{item, ItemSummary::record(item)}});
    }
    return all;
}

QMap<QGraphicsItem *, s_itemPropety> Quarvel::selectedItems() const
{
    if (!m_scene)
        return {};
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    if (selected.isEmpty())
        return {};
    QGraphicsItem *first = selected.first();
    const bool reported = ItemSummary::isShape(first) ? !ItemSummary::isGroupMember(first)
                                                       : ItemSummary::isGroup(first) && ItemSummary::hasRecord(first);
    if (!reported)
        return {};
    return {{first, ItemSummary::record(first)}};
}

QList<QGraphicsItem *> Quarvel::getGraphicsItems() const
{
    QList<QGraphicsItem *> shapes;
    if (!m_scene)
        return shapes;
    const QList<QGraphicsItem *> items = m_scene->items();
    for (QGraphicsItem *item : items) {
        if (ItemSummary::isShape(item))
            shapes.append(item);
    }
    return shapes;
}

QList<QGraphicsItem *> Quarvel::getGroupItems(QGraphicsItem *item) const
{
    QList<QGraphicsItem *> children;
    if (!ItemSummary::isGroup(item))
        return children;
    const QList<QGraphicsItem *> all = item->childItems();
    for (QGraphicsItem *child : all) {
        if (child->type() != QGraphicsRectItem::Type)
            children.append(child);
    }
    return children;
}

QList<QGraphicsItem *> Quarvel::getGroupSingleItems(QGraphicsItem *item) const
{
    return ItemSummary::shapesOf(item);
}

// --- Job data ----------------------------------------------------------------------

QList<QGraphicsItem *> Quarvel::collectItems(const QList<QGraphicsItem *> &items, bool fromScene) const
{
    QList<QGraphicsItem *> source = items;
    if (fromScene && source.isEmpty() && m_scene) {
        // Top-level items only: a group brings its shapes below, so each
        // shape is taken once.
        const QList<QGraphicsItem *> all = m_scene->items();
        for (QGraphicsItem *item : all) {
            if (!ItemSummary::isGroupMember(item))
                source.append(item);
        }
    }
    QList<QGraphicsItem *> collected;
    for (QGraphicsItem *item : std::as_const(source)) {
        if (item && item->type() != QGraphicsRectItem::Type)
            collected.append(ItemSummary::shapesOf(item));
    }
    return collected;
}

void Quarvel::requestMark(int kind, const s_genDataParam &param, const QList<QGraphicsItem *> &items, bool asGiven)
{
    commitPendingEdits();
    const QList<QGraphicsItem *> collected = asGiven ? items : collectItems(items, true);
    // Without items no run starts and no finish signal follows.
    if (collected.isEmpty())
        return;
    GenerationJob job;
    job.kind = GenerationJob::Kind(kind);
    job.mode = param.mode == 4 ? 0 : param.mode;
    job.diam = param.diam;
    job.cycle = param.cycle;
    job.takeItems(collected);
    enqueue(std::move(job));
}

void Quarvel::commitPendingEdits()
{
    emit pendingEditsWanted();
}

void Quarvel::genMarkData(s_genDataParam param, QList<QGraphicsItem *> items, bool asGiven)
{
    requestMark(GenerationJob::MarkData, param, items, asGiven);
}

void Quarvel::genMarkProject(s_genDataParam param, QList<QGraphicsItem *> items, bool asGiven)
{
    requestMark(GenerationJob::MarkProject, param, items, asGiven);
}

void Quarvel::requestPreview(int kind, int mode, const s_genDataParam &param, const QList<QGraphicsItem *> &items,
                             bool outline)
{
    commitPendingEdits();
    // A preview runs even without items: the host always gets its answer.
    GenerationJob job;
    job.kind = GenerationJob::Kind(kind);
    job.mode = mode;
    job.diam = param.diam;
    job.cycle = param.cycle;
    job.outline = outline;
    job.takeItems(collectItems(items, true));
    enqueue(std::move(job));
}

void Quarvel::genPreviewData(s_genDataParam param, QList<QGraphicsItem *> items, bool outline)
{
    requestPreview(GenerationJob::PreviewData, param.mode == 4 ? 0 : param.mode, param, items, outline);
}

void Quarvel::genPreviewProject(s_genDataParam param, QList<QGraphicsItem *> items, bool outline)
{
    // The pointer runs rotary mode 4 as it is; 5 is traced flat.
    requestPreview(GenerationJob::PreviewProject, param.mode == 5 ? 0 : param.mode, param, items, outline);
}

void Quarvel::enqueue(GenerationJob &&job)
{
    ++m_generationRequests;
    m_jobs->waiting.enqueue(std::move(job));
    startNext();
}

void Quarvel::startNext()
{
    if (runActive() || m_jobs->waiting.isEmpty())
        return;
    applyPendingValues();
    m_jobs->running = m_jobs->waiting.dequeue();

    // The worker gets the views alone; the item handles stay on this thread.
    GenerationJob work = m_jobs->running;
    work.items.clear();
    work.fieldSize = workAreaSize;
    const auto progress = work.isMark() ? &Quarvel::genMDataProgress : &Quarvel::genPDataProgress;

    m_runFeedback = std::make_shared<GenerationFeedback>();
    m_watcher = new QFutureWatcher<GenerationResult>(this);
    connect(m_watcher, &QFutureWatcherBase::finished, this, &Quarvel::handBack);
    m_watcher->setFuture(
        QtConcurrent::run(QThreadPool::globalInstance(), [this, work, progress, feedback = m_runFeedback]() mutable {
            DataGeneration gen;
            gen.setFeedback(feedback.get());
            connect(&gen, &DataGeneration::updateProgress, this, progress);
            return GenerationTask::run(std::move(work), gen);
        }));
}

void Quarvel::cancelGeneration()
{
    if (!runActive())
        return;
    m_runFeedback->cancel();
    while (!m_jobs->waiting.isEmpty())
        m_jobs->dropped.append(m_jobs->waiting.dequeue().isMark());
}

void Quarvel::releaseMarkData()
{
    m_markData = QByteArray();
#ifdef __GLIBC__
    malloc_trim(0);
    // The events that end a run still drop copies of its data (queued
    // signals carry them); their heap goes back once they have run.
    QTimer::singleShot(0, this, [] { malloc_trim(0); });
#endif
}

void Quarvel::reportNotDone(bool mark, const GenerationResult &result)
{
    const QString &reason = result.reason;
    m_lastGenerationError = reason;
    m_lastGenerationCancelled = result.outcome == GenerationResult::Cancelled;
    // No stale job may be taken for this one's.
    if (mark) {
        m_markData.clear();
        m_markTime = 0.0;
        emit genMDataFailed(reason);
    } else {
        m_previewData.clear();
        emit genPDataFailed(reason);
    }
}

void Quarvel::handBack()
{
    GenerationResult result = m_watcher->result();
    m_watcher->deleteLater();
    m_watcher = nullptr;
    // A cancel that came while the result was on its way still counts:
    // the caller has been told the request ends without data.
    if (m_runFeedback->isCanceled() && result.done())
        result = GenerationResult::cancelled();
    m_runFeedback.reset();
    const GenerationJob job = std::exchange(m_jobs->running, GenerationJob());
    const QList<bool> dropped = std::exchange(m_jobs->dropped, {});

    if (result.done()) {
        m_lastGenerationError.clear();
        m_lastGenerationCancelled = false;
        if (job.isMark()) {
            m_markData = result.bytes;
            m_markTime = result.time;
            MarkItemAdapter::writePowerWords(job.liveItems(), result.views);
            MarkItemAdapter::writeImageResults(job.liveItems(), result.views);
        } else {
            m_previewData = result.bytes;
        }
    }
    applyPendingValues();
    if (!result.done())
        reportNotDone(job.isMark(), result);
    else if (job.isMark())
        emit genMDataFinish();
    else
        emit genPDataFinish();
    for (bool mark : dropped)
        reportNotDone(mark, GenerationResult::cancelled());
    startNext();
}

// --- Project ------------------------------------------------------------------------

void Quarvel::closeProject()
{
    // The history goes first, while the items are still in the scene: its
    // commands delete only the items they hold out of the scene.
    if (m_undoStack)
        m_undoStack->clear();
    m_view->setSaveItems({});
    m_view->setUntitled(true);
    m_view->setFilePath(QString());
    // Children leave (and go) with their group, so only the top level is taken.
    QList<QGraphicsItem *> topLevel;
    const QList<QGraphicsItem *> items = m_scene->items();
    for (QGraphicsItem *item : items) {
        if (!item->parentItem())
            topLevel.append(item);
    }
    for (QGraphicsItem *item : std::as_const(topLevel)) {
        m_scene->removeItem(item);
        // Helper items stay with their owners, and so does an outline a
        // tool is still drawing.
        if (CanvasItemCast::isShapeOrGroup(item) && !item->data(PolygonTool::UnderConstructionKey).isValid())
            delete item;
    }
}

void Quarvel::newProject()
{
    if (!m_view)
        return;
    closeProject();
    m_view->newFile();
    m_view->viewport()->update();
}

bool Quarvel::openProject(QString path)
{
    if (!m_view)
        return false;
    // The current project is closed only once the new one has been read.
    const QMetaObject::Connection replacing =
        connect(m_view, &DrawView::projectReplacing, this, [this] { closeProject(); });
    m_view->setStopFlag(m_openStopFlag);
    const bool opened = m_view->openFile(path);
    m_projectOpenError = m_view->lastReadError();
    disconnect(replacing);
    // A refused project leaves the view and the selection as the operator
    // had them.
    if (!opened)
        return false;
    m_view->Original();
    m_scene->clearSelection();
    m_view->viewport()->update();
    emit itemSelected();
    return true;
}

bool Quarvel::saveProject(QString path, QList<QGraphicsItem *> items)
{
    if (!m_view)
        return false;
    commitPendingEdits();
    m_view->setSaveItems(items);
    return m_view->saveFile(path);
}

QString Quarvel::projectSaveError() const
{
    return m_view ? m_view->lastSaveError() : QString();
}

bool Quarvel::projectChangedOnDisk() const
{
    return m_view && m_view->changedOnDisk();
}

QString Quarvel::getProjectFile() const
{
    // An untitled project's path is only its name: saving it asks for a file.
    return m_view && !m_view->isUntitled() ? m_view->filePath() : QString();
}

bool Quarvel::isProjectModified() const
{
    return m_view && m_view->isModified();
}

QString Quarvel::projectTitle() const
{
    return m_view ? m_view->windowTitle() : QString();
}

void Quarvel::noteEdit()
{
    if (m_view)
        m_view->markEdited();
}

QImage Quarvel::getProjectImage()
{
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::transparent);
    if (!m_view)
        return image;
    m_scene->clearSelection();
    // The scene lists group members itself, so every shape counts once.
    QRectF source;
    bool found = false;
    const QList<QGraphicsItem *> items = m_scene->items();
    for (QGraphicsItem *item : items) {
        if (!ItemSummary::isShape(item))
            continue;
        const QRectF bounds = item->boundingRect().translated(item->pos());
        source = found ? source.united(bounds) : bounds;
        found = true;
    }
    if (found) {
        const double side = std::max(source.width(), source.height());
        const QPointF centre = source.center();
        // 4 mm of margin around the shapes.
        source = QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side).adjusted(-200, -200, 200, 200);
    }
    QPainter painter(&image);
    m_scene->render(&painter, QRectF(image.rect()), found ? source : m_scene->sceneRect(), Qt::KeepAspectRatio);
    return image;
}

// --- Test patterns and login -----------------------------------------------------------

int Quarvel::patternFieldSize() const
{
    const int field = int(currentDevParams().value(QStringLiteral("$130")).toDouble());
    return field == 0 ? 110 : field;
}

namespace {
GCodePatternParams patternParams(int mode, int power, int speed, int frequency, int pulse, int field)
{
    GCodePatternParams p;
    p.laserMode = mode;
    p.power = power;
    p.speed = speed;
    p.frequency = frequency;
    p.pulseWidth = pulse;
    p.fieldWidth = float(field);
    p.fieldHeight = float(field);
    return p;
}

QByteArray joined(const QList<QByteArray> &lines)
{
    QByteArray out;
    for (const QByteArray &line : lines)
        out += line;
    return out;
}
} // namespace

QByteArray Quarvel::genGRBLCircle81(int mode, int size, int power, int speed, int frequency, int pulse)
{
    return joined(GCode::genCircle81Commands(
        patternParams(mode, power, speed, frequency, pulse, patternFieldSize()), size));
}

QByteArray Quarvel::genGRBLCircle9(int mode, int size, int power, int speed, int frequency, int pulse)
{
    return joined(GCode::genCircle9Commands(
        patternParams(mode, power, speed, frequency, pulse, patternFieldSize()), size));
}

QByteArray Quarvel::genGRBLRect(int mode, int size, int power, int speed, int frequency, int pulse)
{
    return joined(GCode::genRectCommands(patternParams(mode, power, speed, frequency, pulse, patternFieldSize()),
                                         float(size)));
}

QByteArray Quarvel::genGRBLText(int mode, int, int power, int speed, int frequency, int pulse)
{
    return joined(GCode::genTextCommands(patternParams(mode, power, speed, frequency, pulse, patternFieldSize())));
}

QByteArray Quarvel::genGRBLDot(int mode, int, int power, int speed, unsigned int dwell, int frequency, int pulse)
{
    return joined(GCode::genDotCommands(patternParams(mode, power, speed, frequency, pulse, patternFieldSize()),
                                        dwell));
}

QByteArray Quarvel::grblLogin(QString text)
{
    if (text.isEmpty())
        return {};
    const QByteArray key = DeviceLogin::configuredKey();
    if (!DeviceLogin::isValidKey(key)) {
        qWarning() << "Device login refused: no valid \"LoginKey\" in" << DeviceLogin::settingsFileName();
        return {};
    }
    return DeviceLogin::loginCommand(text, key);
}

QByteArray Quarvel::grblLogout()
{
    return DeviceLogin::logoutCommand();
}
