#pragma once

#include "canvas/tools/RecordTool.h"

// Places text items (id 9); under id 16 it takes a batch of text records apart. The item kind joins the library later;
// until then the tool places nothing.
class TextTool : public RecordTool
{
public:
    explicit TextTool(int shapeId);

protected:
    QGraphicsItem *createItem() override { return nullptr; }
};
