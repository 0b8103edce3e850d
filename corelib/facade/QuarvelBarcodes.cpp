// Barcode exports of the facade.
#include "Quarvel.h"

#include "canvas/items/CanvasItemCast.h"
#include "canvas/tools/BarCodeTool.h"
#include "canvas/tools/DrawTool.h"
#include "codes/BarcodeRenderer.h"
#include "codes/GraphicsBarcode.h"
#include "facade/FacadeValues.h"

#include <QPainter>

namespace {
// zint's Code 39: what a new barcode starts as.
constexpr int NewBarcodeSymbology = 8;

GraphicsBarcode *barcodeOf(QGraphicsItem *item)
{
    // The static_cast is valid only for the canvas's own shapes, so this test must come before it;
    // qobject_cast then sorts out the barcodes.
    if (!CanvasItemCast::isShape(item))
        return nullptr;
    return qobject_cast<GraphicsBarcode *>(static_cast<GraphicsItem *>(item));
}
} // namespace

void Quarvel::addBCToScene(QString text)
{
    DrawTool::dropUnfinishedItems();
    // Both SHX lists are read with first() below, which needs a non-empty list. emptyCodeFontLists
    // names the lists that would make this return early.
    if (text.isEmpty() || ttfFontList.isEmpty() || shxSmallFontList.isEmpty() || shxBigFontList.isEmpty())
        return;
    auto *tool = dynamic_cast<BarCodeTool *>(DrawTool::findTool(BarcodeShapeId));
    if (!tool)
        return;
    s_barCodeParam record;
    record.text = text;
    record.type = 0;
    record.bartype = NewBarcodeSymbology;
    record.textParam.type = 0;
    record.textParam.size = 300;
    record.textParam.fontpath = shxSmallFontList.first();
    record.textParam.fontzhpath = shxBigFontList.first();
    record.varText.textList = {{{0, text}}};
    // The record must be in the tool before placeWithTool, which presses and releases at once and
    // returns with the placing done.
    tool->param = record;
    placeWithTool(BarcodeShapeId);
}

s_barCodeParam *Quarvel::getBCParam(QGraphicsItem *item)
{
    if (GraphicsBarcode *barcode = barcodeOf(item))
        return barcode->getBarCodeParam();
    // An item that is no barcode gets a newly allocated default record, not null.
    return new s_barCodeParam;
}

void Quarvel::setBCParam(QGraphicsItem *item, s_barCodeParam *param)
{
    GraphicsBarcode *barcode = barcodeOf(item);
    if (barcode && param) {
        barcode->setBarCodeParam(*param);
        emit itemEdited(item);
    }
}

QImage Quarvel::getBarcodeImage(QString text, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // An empty or invalid size gives a null image, which cannot be painted on, so it goes back as
    // it is.
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    BarcodeRenderer renderer;
    renderer.setSymbology(BarcodeRenderer::Code128);
    renderer.setOption1(0);
    renderer.setText(text);
    QPainter painter(&image);
    QPainterPath bars;
    QPainterPath textPath;
    QString humanText;
    // The two paths and the text are not read afterwards: what render draws through the painter is
    // the result. The image was filled white first because a new QImage holds undefined pixels.
    renderer.render(&painter, bars, textPath, humanText, QRectF(QPointF(0, 0), QSizeF(size)),
                    BarcodeRenderer::Stretch);
    return image;
}
