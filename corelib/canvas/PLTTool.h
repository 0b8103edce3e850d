#pragma once

#include "PlacingTool.h"

#include <QString>

// Shape id 14: places a vector-file shape read from the file named by the
// tool data (UTF-8).
class QUARVEL_EXPORT PLTTool : public PlacingTool
{
public:
    PLTTool();
    void setToolData(const QByteArray &data) override { toolData = data; }

    QString filePath;
    QByteArray toolData;

protected:
    QGraphicsItem *createItem() override;
};
