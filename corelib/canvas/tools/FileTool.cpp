/*
 * Turns the tool data into a path and clears the previous file's results.
 */
#include "canvas/tools/FileTool.h"

FileTool::FileTool(int shapeId) : PlacingTool(shapeId) {}

QString FileTool::takePath()
{
    filePath = QString::fromUtf8(toolData);
    refusal.clear();
    leftOut = {};
    return filePath;
}
