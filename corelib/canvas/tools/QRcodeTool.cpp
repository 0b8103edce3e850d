#include "canvas/tools/QRcodeTool.h"

namespace {
QRcodeTool tool;
}

QRcodeTool::QRcodeTool() : RecordTool(QRCodeShapeId) {}
