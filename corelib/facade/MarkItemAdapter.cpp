#include "facade/MarkItemAdapter.h"

#include "canvas/items/GraphicsDelayShape.h"
#include "canvas/items/GraphicsItem.h"
#include "imported/GraphicsImgShape.h"
#include "imported/ImageAdjustment.h"
#include "markdata/DataGeneration.h"

namespace {
// Kinds whose marking needs data only their own classes hold. Until those
// classes exist the adapter leaves such items out of the job; each one has
// to supply, when it arrives:
//  - text (9): the text type and arc switch, and per character the outline
//    polygons, fill points and layer map;
//  - 2D code (10): the code-text type and the text switch;
//  - barcode (11): the baked outline as sub-path polygons, for the extent
//    pre-pass;
//  - 3D contour (19): the item itself to the 3D layer words hook (slices and
//    layer values).
bool kindWithoutView(int shapeId)
{
    switch (shapeId) {
    case TextShapeId:
    case QRCodeShapeId:
    case BarcodeShapeId:
    case Model3DShapeId:
        return true;
    default:
        return false;
    }
}

MarkItemView skippedView()
{
    MarkItemView view;
    view.canvasItem = false;
    return view;
}

// The inputs of the image processing, not its result: the run processes
// on its own thread and never reads the item. Images are shared, not copied.
void fillImageView(const GraphicsImgShape &shape, MarkItemView &view)
{
    const s_imageParam &param = shape.imageParam();
    MarkImageData &image = view.image;
    image.processPending = true;
    image.input = shape.sourceImage();
    image.brightness = param.brightness;
    image.contrast = param.constrast;
    image.grayMin = param.grayMin;
    image.grayMax = param.grayMax;
    image.imgMode = param.imgMode;
    image.reversal = param.bReversal;
    image.keepTransparency = param.bKeepTransparency;
    image.source = shape.rawImage();
    image.cropPath = shape.cropPath();
    image.transform = shape.m_transform;
    image.mappedCornerPolygon = shape.mappedCornerPolygon;
    image.partition = param.BPARTION;
    image.partitionSize = param.PARTION_SIZE;
    image.lamination = param.BLAMINATION;
    image.laminationSize = param.LAMINATION_SIZE;
    image.laminationTimes = param.LAMINATION_TIMES;
    image.stepDeep = param.STEP_DEEP;
    image.stepAngle = param.STEP_ANGLE;
}

GraphicsImgShape *imageShape(QGraphicsItem *item)
{
    if (!MarkItemAdapter::isCanvasItem(item))
        return nullptr;
    return qobject_cast<GraphicsImgShape *>(static_cast<GraphicsItem *>(item));
}
} // namespace

bool MarkItemAdapter::isCanvasItem(const QGraphicsItem *item)
{
    return item && item->type() == ShapeItemType;
}

QPointF MarkItemAdapter::itemPosition(const QGraphicsItem *item)
{
    return item ? item->scenePos() : QPointF();
}

MarkItemView MarkItemAdapter::view(const QGraphicsItem *item)
{
    if (!isCanvasItem(item))
        return skippedView();
    const auto *shape = static_cast<const GraphicsItem *>(item);
    if (kindWithoutView(shape->shapeId))
        return skippedView();

    MarkItemView view;
    view.print = shape->print;
    view.shapeId = shape->shapeId;
    view.layerIndex = shape->layerIndex.toInt();
    view.pos = itemPosition(item);
    view.width = shape->width;
    view.height = shape->height;

    const MARK_PARAM param = shape->baseParam();
    view.speed = param.SPEED;
    view.powerMin = param.POWER_MIN;
    view.repeat = param.REPEAT;
    view.ddelay = param.DDELAY;
    view.powerWord = param.LASER_POWER;
    view.source = param.BLUE_LIGHT;
    view.freq = param.FREQ;
    view.pulse = param.PLUSE;
    view.mspeed = param.MSPEED;

    view.polygons = shape->polygons();
    view.fillPoints = QPolygonF(shape->fillPoints);
    view.subPathLayers = shape->subPathLayers();
    view.enableOutline = shape->fillParam1.enableOutline;
    view.fillParams.reserve(shape->fillParams.size());
    for (const fillParam &fill : shape->fillParams)
        view.fillParams.append(MarkLayerParams{fill.speed, fill.power, fill.freq, fill.pulse});
    view.isArray = shape->arrayRows >= 2 || shape->arrayCols >= 2;

    if (shape->shapeId == ImageShapeId) {
        // The bitmap words read these from the view; other kinds do not.
        view.dpi = param.DPI;
        view.powerMax = param.POWER_MAX;
        view.fillAngle = shape->fillParam1.angle;
        view.fillIndex = shape->fillParam1.index;
        if (const auto *image = qobject_cast<const GraphicsImgShape *>(shape))
            fillImageView(*image, view);
    }

    if (shape->shapeId == DelayShapeId) {
        const auto *delay = static_cast<const GraphicsDelayShape *>(shape);
        view.delayKind = delay->delayType();
        view.delayValue = delay->delayTime();
    }
    return view;
}

QList<MarkItemView> MarkItemAdapter::views(const QList<QGraphicsItem *> &items)
{
    QList<MarkItemView> result;
    result.reserve(items.size());
    for (const QGraphicsItem *item : items)
        result.append(view(item));
    return result;
}

void MarkItemAdapter::writePowerWords(const QList<QGraphicsItem *> &items, const QList<MarkItemView> &views)
{
    const qsizetype count = qMin(items.size(), views.size());
    for (qsizetype i = 0; i < count; ++i) {
        const MarkItemView &view = views.at(i);
        if (!view.canvasItem || !view.print || !isCanvasItem(items.at(i)))
            continue;
        auto *shape = static_cast<GraphicsItem *>(items.at(i));
        MARK_PARAM param = shape->baseParam();
        param.LASER_POWER = view.powerWord;
        shape->setBaseParam(param);
    }
}

void MarkItemAdapter::processImages(QList<MarkItemView> &views)
{
    for (MarkItemView &view : views)
        ImageAdjustment::processView(view);
}

void MarkItemAdapter::writeImageResults(const QList<QGraphicsItem *> &items, const QList<MarkItemView> &views)
{
    const qsizetype count = qMin(items.size(), views.size());
    for (qsizetype i = 0; i < count; ++i) {
        const MarkImageData &image = views.at(i).image;
        GraphicsImgShape *shape = imageShape(items.at(i));
        if (!shape || image.processPending || views.at(i).shapeId != ImageShapeId)
            continue;
        if (!image.dotsBuilt) {
            shape->takeGenerationResult(image.processed, nullptr);
            continue;
        }
        ImageDotData dots;
        dots.scaleX = image.dotScaleX;
        dots.scaleY = image.dotScaleY;
        dots.rows.reserve(image.netDots.size());
        for (const QList<NetDot> &row : image.netDots) {
            QList<ImageDot> out;
            out.reserve(row.size());
            for (const NetDot &d : row)
                out.append(ImageDot{d.x, d.y, d.grey});
            dots.rows.append(std::move(out));
        }
        shape->takeGenerationResult(image.processed, &dots);
    }
}

void MarkItemAdapter::genContourData(DataGeneration &gen, const QPolygonF &polyline, const QGraphicsItem *item,
                                     int rotaryAxis, quint32 settle, QPointF &currentPoint, QPointF &previousPoint,
                                     bool mirrorX, bool mirrorY, QList<quint64> &words, double &segmentTime,
                                     quint32 &lastCornerDelay)
{
    if (!isCanvasItem(item))
        return;
    const double powerWord = static_cast<const GraphicsItem *>(item)->baseParam().LASER_POWER;
    gen.genContourData(polyline, itemPosition(item), powerWord, rotaryAxis, settle, currentPoint, previousPoint,
                       mirrorX, mirrorY, words, segmentTime, lastCornerDelay);
}

QList<quint64> MarkItemAdapter::genMarkWords(DataGeneration &gen, const QList<QGraphicsItem *> &items,
                                             QJsonArray &segments)
{
    QList<MarkItemView> views = MarkItemAdapter::views(items);
    processImages(views);
    const QList<quint64> words = gen.genMarkWords(views, segments);
    writePowerWords(items, views);
    writeImageResults(items, views);
    return words;
}
