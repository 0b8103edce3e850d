#include "canvas/tools/BarCodeTool.h"

namespace {
BarCodeTool tool;
}

BarCodeTool::BarCodeTool() : RecordTool(BarcodeShapeId) {}
