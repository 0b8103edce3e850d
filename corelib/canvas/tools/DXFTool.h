#pragma once

#include "canvas/tools/FileTool.h"

// Places DXF and DWG drawings (id 13). The item kind joins the library later;
// until then the tool places nothing.
class DXFTool : public FileTool
{
public:
    DXFTool();

protected:
    QGraphicsItem *createItem() override { return nullptr; }
};
