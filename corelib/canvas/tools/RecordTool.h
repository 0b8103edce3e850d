#pragma once

#include "canvas/tools/PlacingTool.h"

// Base of the tools that place an item from a parameter record. Each tool
// holds its record typed (the facade sets it before the press); the value
// becomes the new item's net-text count.
class RecordTool : public PlacingTool
{
public:
    explicit RecordTool(int shapeId);
    void setToolValue(int v) override { value = v; }

    int value = 0;

protected:
    ~RecordTool() = default;
};
