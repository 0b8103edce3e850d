#pragma once

#include "canvas/tools/RecordTool.h"
#include "text/TextParam.h"

#include <QList>

// Places text items (id 9) from its record; under id 16 it takes its batch
// of records apart and places nothing.
class TextTool : public RecordTool
{
public:
    explicit TextTool(int shapeId);

    s_textParam textParam;
    QList<s_textParam> textParams;

protected:
    QGraphicsItem *createItem() override;
    bool needsScene() const override { return true; }
};
