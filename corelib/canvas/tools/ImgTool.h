#pragma once

#include "canvas/tools/FileTool.h"

// Places a bitmap image (id 12) read from the file named by the tool data.
class ImgTool : public FileTool
{
public:
    ImgTool();

protected:
    QGraphicsItem *createItem() override;
    bool needsScene() const override { return true; }
};
