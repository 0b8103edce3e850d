/*
 * Constructs one file-local image tool at load, passing its shape id to the base.
 */
#include "ImgTool.h"

namespace {
ImgTool tool;
}

ImgTool::ImgTool() : FileTool(ImageShapeId) {}
