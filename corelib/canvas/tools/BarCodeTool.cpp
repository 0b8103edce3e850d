/*
 * Builds a barcode from the preset record, but only while the shared current shape id is the
 * barcode's.
 */
#include "canvas/tools/BarCodeTool.h"

#include "codes/GraphicsBarcode.h"

namespace {
BarCodeTool registeredBarCodeTool;
}

BarCodeTool::BarCodeTool() : RecordTool(BarcodeShapeId) {}

QGraphicsItem *BarCodeTool::createItem()
{
    if (currentShapeId != BarcodeShapeId)
        return nullptr;
    auto *barcode = new GraphicsBarcode(param);
    barcode->setNetCount(value);
    return barcode;
}
