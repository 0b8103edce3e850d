// 2D-code exports of the facade.
#include "Quarvel.h"

#include "canvas/items/CanvasItemCast.h"
#include "canvas/tools/DrawTool.h"
#include "canvas/tools/QRcodeTool.h"
#include "codes/GraphicsQRcode.h"
#include "facade/FacadeValues.h"

#include <QDebug>

namespace {
// The check must come first: a QGraphicsItem is no QObject, so qobject_cast needs the static_cast
// to GraphicsItem, which holds only for a shape. Anything else yields null, the one case callers
// test.
GraphicsQRcode *qrCodeOf(QGraphicsItem *item)
{
    if (!CanvasItemCast::isShape(item))
        return nullptr;
    return qobject_cast<GraphicsQRcode *>(static_cast<GraphicsItem *>(item));
}
} // namespace

void Quarvel::addQRToScene(QString text)
{
    DrawTool::dropUnfinishedItems();
    // The two shx lists are read with first() below, which needs a non-empty list; an empty ttf
    // list stops the call as well.
    if (ttfFontList.isEmpty() || shxSmallFontList.isEmpty() || shxBigFontList.isEmpty()) {
        qWarning() << "fonts empty";
        return;
    }
    if (text.isEmpty())
        return;
    auto *tool = dynamic_cast<QRcodeTool *>(DrawTool::findTool(QRCodeShapeId));
    if (!tool)
        return;
    qrCodeParam record;
    record.text = text;
    record.type = 0;
    record.version = 1;
    record.level = 0;
    record.textParam.type = 0;
    record.textParam.fontpath = shxSmallFontList.first();
    record.textParam.fontzhpath = shxBigFontList.first();
    record.varText.textList = {{{0, text}}};
    // The tool has to hold the record before placeWithTool runs, as that call is given only the
    // shape id.
    tool->param = record;
    placeWithTool(QRCodeShapeId);
}

qrCodeParam *Quarvel::getQRParam(QGraphicsItem *item)
{
    if (GraphicsQRcode *code = qrCodeOf(item))
        return code->getQrCodeParam();
    return new qrCodeParam;
}

void Quarvel::setQRParam(QGraphicsItem *item, qrCodeParam *param)
{
    GraphicsQRcode *code = qrCodeOf(item);
    // A null record or another kind of item changes nothing and emits no signal.
    if (code && param) {
        code->setQrCodeParam(*param);
        emit itemEdited(item);
    }
}
