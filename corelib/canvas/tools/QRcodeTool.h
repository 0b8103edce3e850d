#pragma once

#include "canvas/tools/RecordTool.h"

// Places 2D codes (id 10). The item kind joins the library later;
// until then the tool places nothing.
class QRcodeTool : public RecordTool
{
public:
    QRcodeTool();

protected:
    QGraphicsItem *createItem() override { return nullptr; }
};
