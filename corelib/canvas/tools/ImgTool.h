#pragma once

#include "canvas/tools/FileTool.h"

// Places bitmap images (id 12). The item kind joins the library later;
// until then the tool places nothing.
class ImgTool : public FileTool
{
public:
    ImgTool();

protected:
    QGraphicsItem *createItem() override { return nullptr; }
};
