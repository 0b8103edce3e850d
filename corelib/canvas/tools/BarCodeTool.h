#pragma once

#include "canvas/tools/RecordTool.h"

// Places barcodes (id 11). The item kind joins the library later;
// until then the tool places nothing.
class BarCodeTool : public RecordTool
{
public:
    BarCodeTool();

protected:
    QGraphicsItem *createItem() override { return nullptr; }
};
