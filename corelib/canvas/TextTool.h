#pragma once

#include "PlacingTool.h"

#include <QByteArray>
#include <QString>

// Places text items (id 9); id 16 takes apart a batch of text records. Its tool data (byte copy of one parameter record) is kept for the press; the item
// kind it builds joins the library later, and until then the tool places
// nothing.
class QUARVEL_EXPORT TextTool : public PlacingTool
{
public:
    explicit TextTool(int shapeId);
    void setToolData(const QByteArray &data) override { toolData = data; }
    void setToolValue(int v) override { value = v; }

    QByteArray toolData;
    int value = 0;

protected:
    QGraphicsItem *createItem() override { return nullptr; }
};
