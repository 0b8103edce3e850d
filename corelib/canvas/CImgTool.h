#pragma once

#include "PlacingTool.h"

#include <QByteArray>
#include <QString>

// Places colour images (id 20). Its tool data (UTF-8 file path) is kept for the press; the item
// kind it builds joins the library later, and until then the tool places
// nothing.
class QUARVEL_EXPORT CImgTool : public PlacingTool
{
public:
    CImgTool();
    void setToolData(const QByteArray &data) override { toolData = data; }

    QString filePath;
    QByteArray toolData;

protected:
    QGraphicsItem *createItem() override { return nullptr; }
};
