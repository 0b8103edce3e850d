#pragma once

#include "canvas/tools/PlacingTool.h"

#include <QByteArray>

// Base of the tools that place an item from a parameter record: the tool
// data is a byte copy of one whole record, and the value becomes the new
// item's net-text count.
class RecordTool : public PlacingTool
{
public:
    explicit RecordTool(int shapeId);
    void setToolData(const QByteArray &data) override { toolData = data; }
    void setToolValue(int v) override { value = v; }

    QByteArray toolData;
    int value = 0;

protected:
    ~RecordTool() = default;
};
