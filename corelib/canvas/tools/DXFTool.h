#pragma once

#include "canvas/tools/FileTool.h"

// Places DXF and DWG drawings (id 13) from the file chosen by the user or
// handed in by the facade.
class DXFTool : public FileTool
{
public:
    DXFTool();

protected:
    QGraphicsItem *createItem() override;
};
