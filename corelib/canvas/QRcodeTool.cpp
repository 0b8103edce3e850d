/*
 * Constructs one file-local QR code tool at load, passing its shape id to the base.
 */
#include "QRcodeTool.h"

namespace {
QRcodeTool tool;
}

QRcodeTool::QRcodeTool() : PlacingTool(QRCodeShapeId) {}
