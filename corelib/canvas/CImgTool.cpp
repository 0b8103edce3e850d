/*
 * Constructs one file-local colour-image tool at load, passing its shape id to the base.
 */
#include "CImgTool.h"

namespace {
CImgTool tool;
}

CImgTool::CImgTool() : FileTool(ColorImageShapeId) {}
