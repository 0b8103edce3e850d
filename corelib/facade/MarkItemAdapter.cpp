/*
 * Copies canvas items into plain views for the mark generator and writes a run's results back to
 * the items. view picks the fields by shape kind and gives a skipped view for anything it cannot
 * describe, so a list of views stays aligned with its list of items. Image processing works on the
 * views alone, between the copying and the generation. writePowerWords and writeImageResults then
 * pair views and items by index. genMarkWords runs this whole sequence in one call.
 */
#include "facade/MarkItemAdapter.h"

#include "canvas/items/GraphicsDelayShape.h"
#include "canvas/items/GraphicsItem.h"
#include "codes/GraphicsBarcode.h"
#include "codes/GraphicsQRcode.h"
#include "imported/Graphics3DShape.h"
#include "imported/GraphicsImgShape.h"
#include "imported/ImageAdjustment.h"
#include "markdata/DataGeneration.h"
#include "text/GraphicsTextItem.h"

namespace {
// The layers as point lists sharing the shape's points, with the record
// and the per-layer values the Z steps come from.
Mark3DData modelData(const Graphics3DShape &shape)
{
    Mark3DData data;
    const QList<QList<QPolygonF>> slices = shape.getSlices();
    data.slices.reserve(slices.size());
    for (const QList<QPolygonF> &layer : slices) {
        QList<QList<QPointF>> contours;
        contours.reserve(layer.size());
        for (const QPolygonF &polygon : layer)
            contours.append(polygon);
        data.slices.append(contours);
    }
    data.layerValues = shape.getLayerValues();
    const s_image3DParam param = shape.get3DParam();
    data.stepDeep = param.step_deep;
    data.sliceSpace = param.slice_space;
    data.scale3D = param.scale3D;
    data.zHeight = param.zheight;
    data.refractive = param.refractive;
    data.extraTime = param.move_time;
    return data;
}

// A placeholder that keeps its index in the list but is marked as not being a canvas item, so that
// the write-back passes it over.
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
    // Marks the view as holding inputs only. writeImageResults ignores an image while this is
    // still set, so unprocessed data never reaches the item.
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
    // The type test has to come first: qobject_cast needs a QObject, and only the static_cast to
    // GraphicsItem provides one from a QGraphicsItem.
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
    // The scene position is used, not pos(), so a shape inside a group is placed where it appears
    // on the canvas. Null gives the origin.
    return item ? item->scenePos() : QPointF();
}

// Builds the snapshot in two steps: fields common to all shapes first, then those of the
// particular kind. The two are separate because a kind that fails its cast, such as a text or a QR
// code, must be skipped as a whole and not delivered half filled.
MarkItemView MarkItemAdapter::view(const QGraphicsItem *item)
{
    if (!isCanvasItem(item))
        return skippedView();
    const auto *shape = static_cast<const GraphicsItem *>(item);
    // Text is marked from its record and per-character lists; an item that
    // claims the text id without being a text has neither.
    const auto *text = shape->shapeId == TextShapeId ? qobject_cast<const GraphicsTextItem *>(shape) : nullptr;
    if (shape->shapeId == TextShapeId && !text)
        return skippedView();

    MarkItemView view;
    view.print = shape->print;
    view.shapeId = shape->shapeId;
    // An index that cannot be read as a number becomes 0.
    view.layerIndex = shape->layerIndex.toInt();
    view.pos = itemPosition(item);
    view.width = shape->width;
    view.height = shape->height;

    const MARK_PARAM param = shape->baseParam();
    view.speed = param.SPEED;
    view.powerMin = param.POWER_MIN;
    view.repeat = param.REPEAT;
    view.ddelay = param.DDELAY;
    // The item's stored power word is the starting value. After a run the view's word is carried
    // back by writePowerWords.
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
    // Two cells in either direction are enough: 1 by 5 is an array, 1 by 1 is not. The bounds
    // below are filled in only for an array.
    view.isArray = shape->arrayRows >= 2 || shape->arrayCols >= 2;
    // The copies share the cell's lists; the run places them.
    view.arrayCopies = shape->arrayCopies;
    view.arrayReversed = shape->arrayMode != 0;
    if (view.isArray)
        view.arrayBounds = shape->arrayPath.boundingRect();

    if (shape->shapeId == BarcodeShapeId) {
        // The extent pre-pass and the preview trace the bars' outline,
        // which SHX-text barcodes mark only with the outline switched on. A
        // text zint refused has no bars to show.
        const auto *barcode = static_cast<const GraphicsBarcode *>(shape);
        if (barcode->errorString().isEmpty())
            view.barcodeOutline = barcode->bakedPath.toSubpathPolygons();
    }
    if (shape->shapeId == ImageShapeId) {
        // The bitmap words read these from the view; other kinds do not.
        view.dpi = param.DPI;
        view.powerMax = param.POWER_MAX;
        view.fillAngle = shape->fillParam1.angle;
        view.fillIndex = shape->fillParam1.index;
        // An item with the image id that is not an image shape keeps its common fields but gets no
        // image inputs.
        if (const auto *image = qobject_cast<const GraphicsImgShape *>(shape))
            fillImageView(*image, view);
    }

    view.fillType = shape->fillParam1.type;
    if (shape->shapeId == QRCodeShapeId) {
        // The text type decides whether the strokes are marked; the preview
        // shows the symbol's polygons as dots and traces the text's.
        const auto *code = qobject_cast<const GraphicsQRcode *>(shape);
        // Unlike the image case above, a failed cast drops the whole view, since the text settings
        // and the symbol's polygon count exist only in the real class.
        if (!code)
            return skippedView();
        const qrCodeParam *param = code->getQrCodeParam();
        view.codeTextType = param->textParam.type;
        view.codeTextSwitch = param->textParam.enableText;
        view.symbolPolygonCount = code->symbolPolygonCount();
    }
    if (shape->shapeId == DelayShapeId) {
        const auto *delay = static_cast<const GraphicsDelayShape *>(shape);
        view.delayKind = delay->delayType();
        view.delayValue = delay->delayTime();
    }
    // Non-null only if both the id and the class say text, as settled at the top, so no further
    // test is needed here.
    if (text) {
        const s_textParam *param = text->getTextParam();
        view.textType = param->type;
        view.textOnArc = param->arcenable;
        view.charPolygons = text->getCharPolygons();
        view.charFills = text->getTextPolygons();
        view.charMaps = text->getCharMaps();
    }
    if (shape->shapeId == Model3DShapeId) {
        if (const auto *model = qobject_cast<const Graphics3DShape *>(shape))
            view.model = modelData(*model);
    }
    return view;
}

QList<MarkItemView> MarkItemAdapter::views(const QList<QGraphicsItem *> &items)
{
    QList<MarkItemView> result;
    result.reserve(items.size());
    // Appends one view per item, null items included, which keeps the indexes equal for the
    // write-back.
    for (const QGraphicsItem *item : items)
        result.append(view(item));
    return result;
}

void MarkItemAdapter::writePowerWords(const QList<QGraphicsItem *> &items, const QList<MarkItemView> &views)
{
    // Lists of different lengths are handled up to the shorter one.
    const qsizetype count = qMin(items.size(), views.size());
    for (qsizetype i = 0; i < count; ++i) {
        const MarkItemView &view = views.at(i);
        // Shapes switched off for printing keep their old power word. Handles of items deleted
        // during a run arrive as null and are turned away by isCanvasItem.
        if (!view.canvasItem || !view.print || !isCanvasItem(items.at(i)))
            continue;
        auto *shape = static_cast<GraphicsItem *>(items.at(i));
        // The whole record is read, one field changed and the record set again, so edits made to
        // other parameters during the run survive.
        MARK_PARAM param = shape->baseParam();
        param.LASER_POWER = view.powerWord;
        shape->setBaseParam(param);
    }
}

void MarkItemAdapter::processImages(QList<MarkItemView> &views)
{
    // Called for views of all kinds, with results stored in the view itself. No canvas item is
    // touched, which lets a worker thread do this.
    for (MarkItemView &view : views)
        ImageAdjustment::processView(view);
}

void MarkItemAdapter::writeImageResults(const QList<QGraphicsItem *> &items, const QList<MarkItemView> &views)
{
    const qsizetype count = qMin(items.size(), views.size());
    for (qsizetype i = 0; i < count; ++i) {
        const MarkImageData &image = views.at(i).image;
        GraphicsImgShape *shape = imageShape(items.at(i));
        // imageShape gives null for deleted items and other kinds. The view's own id is checked
        // too, because image data mean nothing in a view taken from another kind of shape.
        if (!shape || image.processPending || views.at(i).shapeId != ImageShapeId)
            continue;
        // Without dots the item still receives the processed picture, and the null tells it that
        // no dot data come with it.
        if (!image.dotsBuilt) {
            shape->takeGenerationResult(image.processed, nullptr);
            continue;
        }
        // Converts the generator's dots to the item's own dot type row by row. Empty rows are
        // kept, so the row numbers stay the same.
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
    // Takes the power word from the live item, not from a view, so it is whatever was last stored
    // there, for instance by writePowerWords. The item is read during the call and must stay alive
    // and unchanged until it returns.
    const double powerWord = static_cast<const GraphicsItem *>(item)->baseParam().LASER_POWER;
    gen.genContourData(polyline, itemPosition(item), powerWord, rotaryAxis, settle, currentPoint, previousPoint,
                       mirrorX, mirrorY, words, segmentTime, lastCornerDelay);
}

QList<quint64> MarkItemAdapter::genMarkWords(DataGeneration &gen, const QList<QGraphicsItem *> &items,
                                             QJsonArray &segments)
{
    // The order matters: images are processed before the words are generated from them, and both
    // write-backs follow because generation may change the views. The items are read and written
    // here, so this belongs on the thread that owns them.
    QList<MarkItemView> views = MarkItemAdapter::views(items);
    processImages(views);
    const QList<quint64> words = gen.genMarkWords(views, segments);
    writePowerWords(items, views);
    writeImageResults(items, views);
    return words;
}
