/*
 * Builds a 2D code from the preset record, but only while the shared current shape id matches.
 */
#include "canvas/tools/QRcodeTool.h"

#include "codes/GraphicsQRcode.h"

namespace {
QRcodeTool registeredQRcodeTool;
}

QRcodeTool::QRcodeTool() : RecordTool(QRCodeShapeId) {}

QGraphicsItem *QRcodeTool::createItem()
{
    if (currentShapeId != QRCodeShapeId)
        return nullptr;
    auto *code = new GraphicsQRcode(param);
    code->setNetCount(value);
    return code;
}
