#pragma once

#include "canvas/tools/FileTool.h"

// Places colour images (id 20). The item kind joins the library later;
// until then the tool places nothing.
class CImgTool : public FileTool
{
public:
    CImgTool();

protected:
    QGraphicsItem *createItem() override { return nullptr; }
};
