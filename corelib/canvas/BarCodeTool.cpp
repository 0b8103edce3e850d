#include "BarCodeTool.h"

namespace {
BarCodeTool tool;
}

BarCodeTool::BarCodeTool() : PlacingTool(BarcodeShapeId) {}
