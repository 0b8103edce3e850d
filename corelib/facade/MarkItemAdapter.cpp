#include "facade/MarkItemAdapter.h"

#include "canvas/items/GraphicsDelayShape.h"
#include "canvas/items/GraphicsItem.h"
#include "codes/GraphicsBarcode.h"
#include "markdata/DataGeneration.h"

namespace {
// Kinds whose marking needs data only their own classes hold. Until those
// classes exist the adapter leaves such items out of the job; each one has
// to supply, when it arrives:
//  - text (9): the text type and arc switch, and per character the outline
//    polygons, fill points and layer map;
//  - 2D code (10): the code-text type and the text switch;
//  - image (12): the item itself to the bitmap words hook (processed image,
//    crop data, source image);
//  - 3D contour (19): the item itself to the 3D layer words hook (slices and
//    layer values).
bool kindWithoutView(int shapeId)
{
    switch (shapeId) {
    case TextShapeId:
    case QRCodeShapeId:
    case ImageShapeId:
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

    if (shape->shapeId == BarcodeShapeId) {
        // The hatch marks the bars; the extent pre-pass and the preview
        // trace the bars' outline, which SHX-text barcodes do not mark. A
        // text zint refused has no bars to show.
        const auto *barcode = static_cast<const GraphicsBarcode *>(shape);
        if (barcode->errorString().isEmpty())
            view.barcodeOutline = barcode->bakedPath.toSubpathPolygons();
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
    const QList<quint64> words = gen.genMarkWords(views, segments);
    writePowerWords(items, views);
    return words;
}
