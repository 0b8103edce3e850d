#pragma once

#include "canvas/tools/FileTool.h"

// Shape id 14: places a vector-file shape read from the file named by the
// tool data.
class PLTTool : public FileTool
{
public:
    PLTTool();

protected:
    QGraphicsItem *createItem() override;
};
