// Adding items and the item parameter exports of the facade.
#include "Quarvel.h"

#include "canvas/items/CanvasItemCast.h"
#include "canvas/items/GraphicsBaseShape.h"
#include "canvas/items/GraphicsDelayShape.h"
#include "canvas/items/GraphicsItem.h"
#include "canvas/items/GraphicsPLTShape.h"
#include "canvas/items/ItemRecords.h"
#include "canvas/items/ShapeFill.h"
#include "facade/ColourContourJob.h"
#include "facade/FillBatch.h"
#include "facade/MarkItemAdapter.h"
#include "canvas/scene/CanvasValues.h"
#include "canvas/scene/DrawScene.h"
#include "canvas/scene/DrawSceneModule.h"
#include "canvas/scene/DrawView.h"
#include "canvas/tools/DXFTool.h"
#include "canvas/tools/DelayTool.h"
#include "canvas/tools/DrawTool.h"
#include "canvas/tools/PLTTool.h"
#include "canvas/tools/FileTool.h"
#include "canvas/tools/PolygonTool.h"
#include "geometry/PixelOutline.h"
#include "imported/GraphicsColorImgShape.h"
#include "imported/GraphicsDXFShape.h"
#include "imported/GraphicsImgShape.h"
#include "imported/ImageAdjustment.h"
#include "imported/RasterProcessing.h"
#include "markdata/ReliefLayers.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QGraphicsSceneMouseEvent>
#include <QThread>
#include <QtMath>

#include <memory>
#include <utility>

namespace {

// After a fill edit, a fill setting the rebuild left out is told, so that
// the host can say so on screen: the item now shows without it.
void tellFillLeftOut(Quarvel *facade, QGraphicsItem *item, GraphicsItem *shape)
{
    // Only a GraphicsBaseShape can report a left-out setting; for other shapes, or an empty
    // report, no signal is sent. The report is that of the last build, so call this after the
    // rebuild.
    if (const auto *base = qobject_cast<const GraphicsBaseShape *>(shape); base && !base->fillLeftOut().isEmpty())
        emit facade->fillLeftOut(item, base->fillLeftOut());
}

// The fill settings with setting `index` (1 to 3) set to `param`; the list
// always holds the three settings the fill dialog and panel address.
QList<fillParam> withFillSetting(QList<fillParam> settings, const fillParam &param, int index)
{
    // Shorter lists are filled up with default settings; longer ones keep their extra entries.
    // With one setting and index 3, the result is the old first, a default second and param third.
    // An index outside 1 to 3 only fills up the list.
    while (settings.size() < 3)
        settings.append(fillParam());
    if (index >= 1 && index <= 3)
        settings[index - 1] = param;
    return settings;
}

void putFillSetting(GraphicsItem *shape, const fillParam &param, int index)
{
    // A shape holds its settings twice, in the list and in three numbered fields. Both are written
    // here so that code reading either one sees the same setting.
    shape->fillParams = withFillSetting(shape->fillParams, param, index);
    switch (index) {
    case 1: shape->fillParam1 = param; break;
    case 2: shape->fillParam2 = param; break;
    case 3: shape->fillParam3 = param; break;
    default: break;
    }
}

GraphicsItem *shapeOf(QGraphicsItem *item)
{
    // Gives null for anything that is not a canvas shape, and callers rely on that instead of
    // testing the type themselves.
    return CanvasItemCast::isShape(item) ? static_cast<GraphicsItem *>(item) : nullptr;
}

template<typename Kind>
Kind *kindOf(QGraphicsItem *item)
{
    // qobject_cast passes null through, so a non-shape and a shape of another kind both end as
    // null.
    return qobject_cast<Kind *>(shapeOf(item));
}

double canvasCentre()
{
    // Halved before the conversion, so an odd whole side loses its half: 5001 would give 2500, not
    // 2500.5. Items placed here and the galvo extents must use the same centre.
    return double(sceneRectSize / 2);
}

void deselectAll(DrawScene *scene)
{
    if (!scene)
        return;
    // Works on a copy of the selection, since each setSelected(false) changes the scene's own.
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    for (QGraphicsItem *item : selected)
        item->setSelected(false);
}

// Lower-cased suffix after the last dot; passes when it contains a word.
bool suffixPasses(const QString &path, const QStringList &words)
{
    // "Plan.DXF" gives the suffix "dxf". The test is contains, not equality, so "svgz" passes for
    // the word "svg". A name without a dot has an empty suffix and passes no word.
    const QString lower = path.toLower();
    const int dot = lower.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot < 0 ? QString() : lower.mid(dot + 1);
    for (const QString &word : words) {
        if (suffix.contains(word))
            return true;
    }
    return false;
}

} // namespace

// --- Adding items -------------------------------------------------------------------

void Quarvel::selectTool(int shapeId)
{
    // Half-drawn items are dropped before the current tool changes, while the old tool is still
    // the current one. Nothing is placed here: the user's next mouse action on the canvas goes to
    // the chosen tool.
    DrawTool::dropUnfinishedItems();
    deselectAll(m_scene);
    DrawTool::currentShapeId = shapeId;
    if (m_scene)
        m_scene->clearSelection();
}

void Quarvel::placeWithTool(int shapeId)
{
    // Places an item by playing one click at the canvas centre to the tool. What the tool is to
    // place, such as a record, points or a file path, must be set on it beforehand. Without a
    // tool, scene or view nothing happens and the caller is not told.
    DrawTool *tool = DrawTool::findTool(shapeId);
    if (!tool || !m_scene || !m_view)
        return;
    DrawTool::currentShapeId = shapeId;
    // No real mouse input may come between the press and the release.
    m_view->setEnabled(false);
    const QPointF centre(canvasCentre(), canvasCentre());
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setButton(Qt::LeftButton);
    press.setButtons(Qt::LeftButton);
    press.setScenePos(centre);
    // The event goes straight to the tool and not through the scene, so only the fields set here
    // carry meaning.
    tool->mousePressEvent(&press, m_scene);
    // A release of its own: the select tool hands it on to the scene, where
    // a press would select whatever lies on top at the centre in place of
    // the new item.
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    // button names the button let go, while buttons lists those still held, hence none.
    release.setButton(Qt::LeftButton);
    release.setButtons(Qt::NoButton);
    release.setScenePos(centre);
    tool->mouseReleaseEvent(&release, m_scene);
    m_view->setEnabled(true);
}

void Quarvel::addRectToScene()
{
    selectTool(3);
}

void Quarvel::addRectRoundToScene()
{
    selectTool(4);
}

void Quarvel::addEllipseToScene()
{
    selectTool(5);
}

void Quarvel::addBezierToScene(bool snap)
{
    // The snap setting is put on the tool before it is selected, so it already holds for the first
    // point the user draws.
    if (auto *tool = dynamic_cast<PolygonTool *>(DrawTool::findTool(6)))
        tool->snapToGrid = snap;
    selectTool(6);
}

void Quarvel::addPLineToScene(bool snap)
{
    if (auto *tool = dynamic_cast<PolygonTool *>(DrawTool::findTool(8)))
        tool->snapToGrid = snap;
    selectTool(8);
}

void Quarvel::addPolygonToScene(bool draw, int count)
{
    DrawTool::dropUnfinishedItems();
    // With draw set the user draws the polygon and count is ignored. Otherwise a regular polygon
    // with count corners is placed at once.
    if (draw) {
        if (m_scene)
            m_scene->clearSelection();
        deselectAll(m_scene);
        emit itemSelected();
        DrawTool::currentShapeId = 7;
        return;
    }
    auto *tool = dynamic_cast<PolygonTool *>(DrawTool::findTool(7));
    // Fewer than three corners enclose no area.
    if (!tool || count < 3)
        return;
    deselectAll(m_scene);
    QList<QPointF> vertices;
    for (int i = 0; i < count; ++i) {
        // The starting angle puts a level side at the bottom, as scene y grows downwards. For 3
        // corners the angles are 150, 270 and 390 degrees: (-693, 400), (0, -800) and (693, 400),
        // a triangle standing on its base. For 4 they start at 135 degrees and give an upright
        // square.
        const double a = M_PI / count + M_PI / 2 + i * 2 * M_PI / count;
        vertices << QPointF(800 * qCos(a), 800 * qSin(a));
    }
    // The tool takes these points during the click that placeWithTool plays, so they must be set
    // first. They lie around the origin, 800 scene units out, or 16 mm at 50 units per millimetre.
    tool->presetPoints = vertices;
    placeWithTool(7);
    emit itemSelected();
}

void Quarvel::addLineToScene()
{
    DrawTool::dropUnfinishedItems();
    QPainterPath path(QPointF(-1000, 0));
    path.lineTo(1000, 0);
    DrawSceneModule::instance();
    DrawSceneModule::addScenePathItem(path, true);
    emit itemSelected();
}

void Quarvel::placeFile(int shapeId, const QString &path)
{
    auto *fileTool = dynamic_cast<FileTool *>(DrawTool::findTool(shapeId));
    // The path must reach the tool before the click, which makes the tool take the file. Callers
    // run fileTaken first, which clears the old report and checks the path.
    if (DrawTool *tool = DrawTool::findTool(shapeId))
        tool->setToolData(path.toUtf8());
    placeWithTool(shapeId);
    if (fileTool) {
        // Copied only after the click, when the tool has dealt with this file; earlier the values
        // would be those of the file before.
        m_importRefusal = fileTool->refusal;
        m_importLeftOut = fileTool->leftOut;
    }
}

// The checks before a tool reads the file: a file that is not there, or
// whose suffix the tool does not read, is refused here with the reason.
bool Quarvel::fileTaken(const QString &path, const QStringList &suffixes)
{
    // The last report is cleared before any check, so a refusal or a list of left-out parts
    // belongs to this file alone.
    m_importRefusal.clear();
    m_importLeftOut = {};
    DrawTool::dropUnfinishedItems();
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        m_importRefusal = tr("文件不存在");
        return false;
    }
    // An empty suffix list skips this check. The two image imports use that and leave it to the
    // tool to judge the file.
    if (!suffixes.isEmpty() && !suffixPasses(path, suffixes)) {
        m_importRefusal = tr("不支持的文件类型");
        return false;
    }
    return true;
}

void Quarvel::addImgToScene(QString path)
{
    if (fileTaken(path, {}))
        placeFile(ImageShapeId, path);
}

void Quarvel::addCImgToScene(QString path)
{
    if (fileTaken(path, {}))
        placeFile(ColorImageShapeId, path);
}

void Quarvel::addDxfToScene(QString path)
{
    // A file the tool never reads must not carry the last drawing's report.
    if (auto *tool = dynamic_cast<FileTool *>(DrawTool::findTool(DxfShapeId))) {
        tool->refusal.clear();
        tool->leftOut = {};
    }
    if (fileTaken(path, {QStringLiteral("dwg"), QStringLiteral("dxf")}))
        placeFile(DxfShapeId, path);
}

void Quarvel::addDxfToScene(QString path, const DxfDrawing &drawing)
{
    auto *tool = dynamic_cast<DXFTool *>(DrawTool::findTool(DxfShapeId));
    // Hands the tool a drawing that has already been read, together with its path, and then takes
    // the ordinary import route with the same checks and reports.
    if (tool)
        tool->setReadDrawing(path, drawing);
    addDxfToScene(path);
    // Not placed (a path the tool refuses): no later placement takes it.
    if (tool)
        tool->forgetReadDrawing();
}

DxfDrawing Quarvel::readDxfDrawing(const QString &path, GenerationFeedback *feedback)
{
    // The result can be handed to the addDxfToScene overload that takes a drawing, which separates
    // reading from placing.
    return GraphicsDXFShape::readDrawing(path, feedback, true);
}

QString Quarvel::dxfRefusal() const
{
    // Asks the tool and not m_importRefusal. A file that fileTaken turns away never reaches the
    // tool, so for a missing file this is empty and the reason is in m_importRefusal.
    const auto *tool = dynamic_cast<const FileTool *>(DrawTool::findTool(DxfShapeId));
    return tool ? tool->refusal : QString();
}

ImportLeftOut Quarvel::dxfLeftOut() const
{
    const auto *tool = dynamic_cast<const FileTool *>(DrawTool::findTool(DxfShapeId));
    return tool ? tool->leftOut : ImportLeftOut();
}

void Quarvel::addShapeToScene(QString path)
{
    if (fileTaken(path, {QStringLiteral("plt"), QStringLiteral("svg"), QStringLiteral("ai")}))
        placeFile(VectorFileShapeId, path);
}

void Quarvel::addShapeToScene(QString path, const VectorDrawing &drawing)
{
    auto *tool = dynamic_cast<PLTTool *>(DrawTool::findTool(VectorFileShapeId));
    // Works as the DXF overload does: the drawing is lent to the tool for this one import and
    // taken back afterwards if it was not used.
    if (tool)
        tool->setReadDrawing(path, drawing);
    addShapeToScene(path);
    // Not placed (a path the tool refuses): no later placement takes it.
    if (tool)
        tool->forgetReadDrawing();
}

VectorDrawing Quarvel::readShapeFile(const QString &path, GenerationFeedback *feedback)
{
    return GraphicsPLTShape::readDrawing(path, feedback);
}

void Quarvel::addDelayToScene(unsigned int delay)
{
    DrawTool::dropUnfinishedItems();
    auto *tool = dynamic_cast<DelayTool *>(DrawTool::findTool(15));
    if (!tool)
        return;
    tool->delayValue = delay;
    tool->setDelay(0);
    placeWithTool(15);
}

void Quarvel::addPhoneToScene()
{
    DrawTool::dropUnfinishedItems();
}

QGraphicsItem *Quarvel::addScenePathItem(QPainterPath path, bool announce)
{
    if (path.isEmpty())
        return nullptr;
    DrawSceneModule::instance();
    // The new item is announced only if asked for and if there is a scene to take it.
    return DrawSceneModule::addScenePathItem(path, announce && m_scene);
}

void Quarvel::addSceneItem(QGraphicsItem *item)
{
    if (!item)
        return;
    DrawSceneModule::instance();
    DrawSceneModule::convertToPathItem(item);
}

// --- Item parameters ---------------------------------------------------------------

MARK_PARAM Quarvel::getBaseParam(QGraphicsItem *item)
{
    if (GraphicsItem *shape = shapeOf(item))
        return shape->baseParam();
    // Only an item that is not a shape is logged; a null item quietly gets the default record.
    if (item)
        qDebug() << "getBaseParam error";
    return MARK_PARAM();
}

QList<fillParam> Quarvel::getFillParam(QGraphicsItem *item)
{
    GraphicsItem *shape = shapeOf(item);
    return shape ? shape->fillParams : QList<fillParam>();
}

QList<fillParam> Quarvel::getFillParam()
{
    // For a mixed selection the first shape's settings stand for all.
    const QList<GraphicsBaseShape *> selected = DrawSceneModule::getSelectedItems();
    return selected.isEmpty() ? QList<fillParam>() : selected.first()->fillParams;
}

namespace {

// The colour-marking page calls the colour-image exports from its worker.
// A colour image is read and changed on the user-interface thread only, so
// paint never meets a list or image being replaced: from another thread, f
// runs there while the caller waits, and that thread must not be waiting
// for the caller.
template<typename Function>
void onInterfaceThread(Function &&f)
{
    // A blocking call queued to the caller's own thread would wait for itself forever, so on the
    // interface thread f runs directly. Because the caller waits otherwise, f may capture local
    // variables by reference and return its results through them.
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        f();
    else
        QMetaObject::invokeMethod(app, std::forward<Function>(f), Qt::BlockingQueuedConnection);
}

} // namespace

QList<int> Quarvel::getCIMGParam(QGraphicsItem *item)
{
    QList<int> numbers;
    onInterfaceThread([&] {
        if (auto *image = kindOf<GraphicsColorImgShape>(item))
            numbers = image->colorNumbers();
    });
    return numbers;
}

QImage Quarvel::getCQImage(QGraphicsItem *item)
{
    QImage turned;
    onInterfaceThread([&] {
        // QImage shares its pixels until one side changes them, so the caller's copy stays as it
        // was when the shape later replaces or alters its own.
        if (auto *image = kindOf<GraphicsColorImgShape>(item))
            turned = image->transformedImage();
    });
    return turned;
}

QList<QList<QList<QPointF>>> Quarvel::getCIMGContours(QGraphicsItem *item, bool recompute)
{
    QImage working;
    bool found = false;
    // Works in three steps: fetch the working image on the interface thread, trace it on the
    // caller's, then store the groups and read the scene contours on the interface thread again.
    onInterfaceThread([&] {
        auto *image = kindOf<GraphicsColorImgShape>(item);
        found = image != nullptr;
        if (!image)
            return;
        // The turned image is brought up to date first, so that the working image fetched next
        // matches the item as it stands.
        image->refreshTransformedImage();
        working = image->workingImage();
    });
    if (!found)
        return {};
    // The tracing, the slow part, runs on the caller's thread.
    ContourGroups traced;
    if (recompute)
        traced = ColorClusterContours().extract(working);
    ContourGroups result;
    onInterfaceThread([&] {
        auto *image = kindOf<GraphicsColorImgShape>(item);
        if (!image)
            return;
        // Without recompute the stored groups stay as they are, and only their place in the scene
        // is worked out.
        if (recompute)
            image->setContourGroups(traced);
        result = image->contoursInScene(false);
    });
    return result;
}

ColourContourJob Quarvel::takeCIMGContourJob(QGraphicsItem *item)
{
    ColourContourJob job;
    // First half of the split form of getCIMGContours: take the job, trace job.working elsewhere,
    // then call finishCIMGContours. The shape is read directly here, so call this on the interface
    // thread.
    auto *image = kindOf<GraphicsColorImgShape>(item);
    if (!image)
        return job;
    job.shape = image;
    image->refreshTransformedImage();
    job.working = image->workingImage();
    // Tracing is asked for only while the image has no colour numbers yet; otherwise the finish
    // step uses the groups already stored.
    job.recompute = image->colorNumbers().isEmpty();
    return job;
}

QList<QList<QList<QPointF>>> Quarvel::finishCIMGContours(const ColourContourJob &job,
                                                         const QList<QList<QList<QPointF>>> &traced)
{
    // The shape is looked up again because it may have gone during the tracing. In that case, or
    // when the job was cancelled, nothing is stored and the result is empty.
    auto *image = qobject_cast<GraphicsColorImgShape *>(job.shape.data());
    if (!image || job.cancelled())
        return {};
    if (job.recompute)
        image->setContourGroups(traced);
    return image->contoursInScene(false);
}

QImage Quarvel::getItemImage(QGraphicsItem *item)
{
    const auto *image = kindOf<GraphicsImgShape>(item);
    // copy makes the pixels the caller's own, so drawing on the result cannot touch the item.
    return image ? image->sourceImage().copy() : QImage();
}

s_imageParam Quarvel::getImgParam(QGraphicsItem *item)
{
    const auto *image = kindOf<GraphicsImgShape>(item);
    return image ? image->imageParam() : s_imageParam();
}

int Quarvel::reliefLayerCount(QGraphicsItem *item, int layers)
{
    if (!kindOf<GraphicsImgShape>(item))
        return 0;
    // The picture processed as the job processes it, on this thread.
    MarkItemView view = MarkItemAdapter::view(item);
    // Fills view.image.processed, which the count below reads, so it must come first.
    ImageAdjustment::processView(view);
    return ReliefLayers::layerCount(view.image.processed, layers);
}

void Quarvel::setImgParam(QGraphicsItem *item, s_imageParam param)
{
    if (auto *image = kindOf<GraphicsImgShape>(item)) {
        image->setImageParam(param);
        noteEdit();
    }
}

void Quarvel::setCIMGParam(QGraphicsItem *item, QList<int> params)
{
    onInterfaceThread([&] {
        if (auto *image = kindOf<GraphicsColorImgShape>(item)) {
            // The change and its note both run on the interface thread, even when a worker calls.
            image->setColorNumbers(params);
            noteEdit();
        }
    });
}

QList<QPointF> Quarvel::getItemFillPoints(QGraphicsItem *item)
{
    GraphicsItem *shape = shapeOf(item);
    return shape ? shape->arrayFillPoints() : QList<QPointF>();
}

QList<QPolygonF> Quarvel::getItemPolygons(QGraphicsItem *item)
{
    GraphicsItem *shape = shapeOf(item);
    return shape ? shape->arrayPolygons() : QList<QPolygonF>();
}

unsigned int Quarvel::getDelay(QGraphicsItem *item)
{
    auto *delay = kindOf<GraphicsDelayShape>(item);
    return delay ? unsigned(delay->delayTime()) : 0u;
}

bool Quarvel::getHMirror(QGraphicsItem *item)
{
    GraphicsItem *shape = shapeOf(item);
    return shape && shape->hMirror;
}

bool Quarvel::getVMirror(QGraphicsItem *item)
{
    GraphicsItem *shape = shapeOf(item);
    return shape && shape->vMirror;
}

bool Quarvel::getItemWHLock(QGraphicsItem *item)
{
    GraphicsItem *shape = shapeOf(item);
    return shape && shape->keepRatio;
}

double Quarvel::getRectRoundRatio(QGraphicsItem *item)
{
    GraphicsItem *shape = shapeOf(item);
    // A shape without the property yields an invalid variant, which converts to 0.0, the same
    // answer as for a non-shape.
    return shape ? shape->property("round").toDouble() : 0.0;
}

void Quarvel::setBaseParam(QGraphicsItem *item, MARK_PARAM param)
{
    if (GraphicsItem *shape = shapeOf(item)) {
        shape->setBaseParam(param);
        noteEdit();
    } else if (item)
        qDebug() << "setBaseParam error";
}

void Quarvel::setBaseParam(MARK_PARAM param)
{
    const QList<GraphicsBaseShape *> selected = DrawSceneModule::getSelectedItems();
    for (GraphicsBaseShape *shape : selected)
        setBaseParam(shape, param);
}

void Quarvel::setFillParam(QGraphicsItem *item, fillParam param, bool rebuild, int index)
{
    GraphicsItem *shape = shapeOf(item);
    if (!shape)
        return;
    // The setting is stored before the rebuild, which works from it. With rebuild false it is only
    // stored and the old fill stays on show until something rebuilds the shape.
    putFillSetting(shape, param, index);
    noteEdit();
    if (rebuild) {
        shape->rebuild();
        tellFillLeftOut(this, item, shape);
    }
    shape->update();
}

std::shared_ptr<FillBatch> Quarvel::fillRequest(const QList<QGraphicsItem *> &items, const fillParam &param,
                                                int index)
{
    // First of three steps for a fill worked out apart from the items: collect the sources here,
    // run makeFill on the batch, then pass it to the setFillParam overload that takes it. The
    // items are not changed yet.
    auto batch = std::make_shared<FillBatch>();
    for (QGraphicsItem *item : items) {
        auto *shape = qobject_cast<GraphicsBaseShape *>(shapeOf(item));
        if (!shape)
            continue;
        FillBatch::Entry entry;
        entry.item = item;
        // withFillSetting works on a copy of the list, so the sources describe the new setting
        // while the shape still holds the old one.
        for (ShapeFill &part : shape->fillSources(withFillSetting(shape->fillParams, param, index)))
            entry.parts.append(std::make_shared<ShapeFill>(std::move(part)));
        batch->entries.append(std::move(entry));
    }
    return batch;
}

void Quarvel::makeFill(FillBatch &batch, GenerationFeedback *feedback)
{
    batch.make(feedback);
}

void Quarvel::setFillParam(QGraphicsItem *item, fillParam param, int index, const std::shared_ptr<const FillBatch> &made)
{
    // Without a batch, or for a shape that is no GraphicsBaseShape and so was skipped by
    // fillRequest, the ordinary route with a full rebuild is taken.
    auto *shape = qobject_cast<GraphicsBaseShape *>(shapeOf(item));
    if (!shape || !made) {
        setFillParam(item, param, true, index);
        return;
    }
    // Handed over before the fill is rebuilt, so that the rebuild can take the finished fills in
    // place of working them out.
    shape->useMadeFills(made->madeFillsOf(item));
    putFillSetting(shape, param, index);
    noteEdit();
    // Only the fill changed: a drawing of many outlines is not baked again,
    // which held the canvas longer than taking the fill in.
    if (!shape->rebuildFill())
        shape->rebuild();
    // The finished fills fit this one setting. They are taken away again so that a later rebuild
    // does not use them for another.
    shape->useMadeFills({});
    tellFillLeftOut(this, item, shape);
    shape->update();
}

void Quarvel::setFillParam(fillParam param, bool rebuild, int index)
{
    const QList<GraphicsBaseShape *> selected = DrawSceneModule::getSelectedItems();
    for (GraphicsBaseShape *shape : selected)
        setFillParam(shape, param, rebuild, index);
}

void Quarvel::setFillParams(QGraphicsItem *item, QList<fillParam> params, bool rebuild)
{
    GraphicsItem *shape = shapeOf(item);
    // An empty list has no first setting to take.
    if (!shape || params.isEmpty())
        return;
    shape->fillParam1 = params.first();
    // A short list is filled up to three with copies of its first entry, with fill and outline
    // off. fillParam1 then gets each switch that any entry has on: with the fill off in the first
    // entry and on in the second, fillParam1.enableFill becomes true. Lists of three or more skip
    // this.
    if (params.size() < 3) {
        fillParam added = params.first();
        added.enableFill = false;
        added.enableOutline = false;
        while (params.size() < 3)
            params.append(added);
        for (const fillParam &entry : std::as_const(params)) {
            shape->fillParam1.enableOutline = shape->fillParam1.enableOutline || entry.enableOutline;
            shape->fillParam1.enableFill = shape->fillParam1.enableFill || entry.enableFill;
        }
    }
    shape->fillParams = params;
    noteEdit();
    if (rebuild) {
        shape->rebuild();
        tellFillLeftOut(this, item, shape);
    }
    shape->update();
}

void Quarvel::setDelay(QGraphicsItem *item, unsigned int delay)
{
    // Compared as int, the form the shape keeps, so setting the same delay again is no edit.
    if (auto *shape = kindOf<GraphicsDelayShape>(item); shape && shape->delayTime() != int(delay)) {
        shape->setDelayTime(int(delay));
        noteEdit();
    }
}

void Quarvel::setVarText(QGraphicsItem *item, bool on)
{
    GraphicsItem *shape = shapeOf(item);
    if (!shape)
        return;
    // The switch is set first, then the text built from it, then the outline from the text;
    // another order would show the old text.
    shape->varText = on;
    shape->buildVarText();
    shape->rebuild();
    noteEdit();
}

void Quarvel::setUseLayer(QGraphicsItem *item, bool on)
{
    // Panels hand the shown state back while they fill in: only a change
    // is an edit.
    GraphicsItem *shape = shapeOf(item);
    // A shape never given the property counts as off, so switching it off is no edit.
    if (shape && shape->property("useLayer").toBool() != on) {
        shape->setProperty("useLayer", on);
        noteEdit();
    }
}

void Quarvel::setPrint(QGraphicsItem *item, bool on)
{
    GraphicsItem *shape = shapeOf(item);
    // A shape with print off is also left out of galvoExtents.
    if (shape && shape->print != on) {
        shape->print = on;
        noteEdit();
    }
}

void Quarvel::setPrint(bool on)
{
    const QList<GraphicsBaseShape *> selected = DrawSceneModule::getSelectedItems();
    for (GraphicsBaseShape *shape : selected) {
        // Compared before the assignment, since afterwards the two would always be equal.
        if (shape->print != on)
            noteEdit();
        shape->print = on;
    }
}

void Quarvel::setItemWHLock(QGraphicsItem *item, bool on)
{
    GraphicsItem *shape = shapeOf(item);
    if (shape && shape->keepRatio != on) {
        shape->keepRatio = on;
        noteEdit();
    }
}

void Quarvel::setItemWHLock(bool on)
{
    const QList<GraphicsBaseShape *> selected = DrawSceneModule::getSelectedItems();
    for (GraphicsBaseShape *shape : selected) {
        if (shape->keepRatio != on)
            noteEdit();
        shape->keepRatio = on;
    }
}

void Quarvel::setIndexLayer(QGraphicsItem *item, int layer)
{
    GraphicsItem *shape = shapeOf(item);
    if (!shape)
        return;
    // The layer is kept as text, so 2 is compared with "2", and before the new value goes in. The
    // value is set and the shape repainted even when equal; only the edit note depends on the
    // change.
    const bool changed = shape->indexLayer() != QString::number(layer);
    shape->setIndexLayer(QString::number(layer));
    shape->update();
    if (changed)
        noteEdit();
}

void Quarvel::setIndexLayer(int layer)
{
    const QList<GraphicsBaseShape *> selected = DrawSceneModule::getSelectedItems();
    for (GraphicsBaseShape *shape : selected)
        setIndexLayer(shape, layer);
}

void Quarvel::setRectRoundRatio(QGraphicsItem *item, double ratio)
{
    GraphicsItem *shape = shapeOf(item);
    // Only rounded rectangles carry the ratio; other outlines would be
    // replaced by a rectangle.
    if (!shape || shape->shapeId != 4)
        return;
    // The property is what getRectRoundRatio reads back; the scene module call below gives the
    // same ratio to the canvas.
    shape->setProperty("round", ratio);
    noteEdit();
    DrawSceneModule::instance();
    DrawSceneModule::setRectRoundRatio(item, ratio);
}

// --- Image items ---------------------------------------------------------------------

QGraphicsItem *Quarvel::add3DRelief(QString path)
{
    m_importRefusal.clear();
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        m_importRefusal = tr("文件不存在");
        return nullptr;
    }
    // Held by a unique_ptr until it is known to be readable, so the refusal below frees it.
    auto image = std::make_unique<GraphicsImgShape>(path, true);
    if (image->rawImage().isNull()) {
        // The reason is copied out before the return destroys the shape.
        m_importRefusal = image->readError();
        return nullptr;
    }
    image->setPos(canvasCentre(), canvasCentre());
    // The shape has not been added to a scene, and the caller takes ownership of it.
    return image.release();
}

QPainterPath Quarvel::imageToPolygons(QGraphicsItem *item, int threshold)
{
    const auto *image = kindOf<GraphicsImgShape>(item);
    // Traces the picture at the item's image path, and the result stays in the tracer's pixel
    // coordinates. addImageOutline carries it on to where the item lies.
    return image ? RasterProcessing::imageToContourPath(image->imagePath(), threshold) : QPainterPath();
}

QGraphicsItem *Quarvel::addImageOutline(QGraphicsItem *item, int threshold)
{
    const auto *image = kindOf<GraphicsImgShape>(item);
    if (!image)
        return nullptr;
    const QPainterPath contours = RasterProcessing::imageToContourPath(image->imagePath(), threshold);
    if (contours.isEmpty())
        return nullptr;
    // The tracer gives pixel centres at whole numbers: half a pixel on, they
    // are file coordinates.
    const QTransform shown = QTransform::fromTranslate(0.5, 0.5) * image->filePixelTransform() * item->sceneTransform();
    // Qt applies the leftmost transform first: half a pixel on, then from file pixels to the item,
    // then to the scene. A traced point (3, 7) thus enters the item's transform as (3.5, 7.5). The
    // contours are put on pixel edges before that, while one unit is still one pixel.
    const QPainterPath outline = shown.map(PixelOutline::onPixelEdges(contours));
    if (outline.isEmpty())
        return nullptr;
    DrawSceneModule::instance();
    // The outline already has scene coordinates, so it is added in place and lies over the picture
    // it came from.
    return DrawSceneModule::addScenePathItemInPlace(outline, m_scene != nullptr);
}

QImage Quarvel::imageChange(QImage image, s_imageParam param, int)
{
    // Works on the image passed in and touches no item. The last parameter is not used.
    return ImageAdjustment::previewImage(image, param);
}

void Quarvel::imageCrop(QGraphicsItem *image, QGraphicsItem *cutter)
{
    DrawSceneModule::instance();
    DrawSceneModule::imageCrop(image, cutter);
}
