/*
 * Constructs one file-local barcode tool at load, passing its shape id to the base.
 */
#include "BarCodeTool.h"

namespace {
BarCodeTool tool;
}

BarCodeTool::BarCodeTool() : RecordTool(BarcodeShapeId) {}
