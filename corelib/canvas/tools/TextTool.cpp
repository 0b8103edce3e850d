/*
 * Builds a text item from the current record for one shape id; for the other it only empties the
 * batch and yields null.
 */
#include "canvas/tools/TextTool.h"

#include "text/GraphicsTextItem.h"

namespace {
TextTool tool0(TextShapeId);
TextTool tool1(Text2ShapeId);
}

TextTool::TextTool(int shapeId) : RecordTool(shapeId) {}

QGraphicsItem *TextTool::createItem()
{
    if (currentShapeId == Text2ShapeId) {
        textParams.clear();
        return nullptr;
    }
    if (currentShapeId != TextShapeId)
        return nullptr;
    auto *item = new GraphicsTextItem(textParam);
    item->setNetCount(value);
    return item;
}
