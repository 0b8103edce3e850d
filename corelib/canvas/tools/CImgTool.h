#pragma once

#include "canvas/tools/FileTool.h"

// Places colour images (id 20) from the picture file in the tool data.
class CImgTool : public FileTool
{
public:
    CImgTool();

protected:
    // Null when the picture cannot be loaded: an empty frame is no use.
    QGraphicsItem *createItem() override;
    bool needsScene() const override { return true; }
};
