#pragma once

#include "PlacingTool.h"

#include <QByteArray>
#include <QString>

// Places barcodes (id 11). Its tool data (byte copy of one parameter record) is kept for the press; the item
// kind it builds joins the library later, and until then the tool places
// nothing.
class QUARVEL_EXPORT BarCodeTool : public PlacingTool
{
public:
    BarCodeTool();
    void setToolData(const QByteArray &data) override { toolData = data; }
    void setToolValue(int v) override { value = v; }

    int value = 0;
    QByteArray toolData;

protected:
    QGraphicsItem *createItem() override { return nullptr; }
};
