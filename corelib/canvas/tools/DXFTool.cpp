#include "canvas/tools/DXFTool.h"

#include "imported/GraphicsDXFShape.h"

#include <memory>
#include <utility>

namespace {
DXFTool registeredDXFTool;
}

DXFTool::DXFTool() : FileTool(DxfShapeId) {}

void DXFTool::setReadDrawing(const QString &path, const DxfDrawing &drawing)
{
    m_readPath = path;
    m_read = drawing;
}

QGraphicsItem *DXFTool::createItem()
{
    const QString path = takePath();
    const std::optional<DxfDrawing> read = std::exchange(m_read, std::nullopt);
    std::unique_ptr<GraphicsDXFShape> shape;
    if (read && m_readPath == path) {
        // Made on the reading thread already, or made here from the outline read there.
        QGraphicsItem *made = read->shape ? read->shape->take() : nullptr;
        if (made)
            shape.reset(static_cast<GraphicsDXFShape *>(made));
        else
            shape = std::make_unique<GraphicsDXFShape>(path, *read);
    } else {
        shape = std::make_unique<GraphicsDXFShape>(path, true);
    }
    leftOut = shape->leftOut();
    // A drawing that reads as nothing is not placed as an empty object;
    // one of only entities that draw nothing is refused too, and the
    // caller names them.
    if (!shape->readError().isEmpty()) {
        refusal = shape->readError();
        return nullptr;
    }
    if (shape->outline.isEmpty() && leftOut.unreadTotal() > 0) {
        refusal = GraphicsDXFShape::tr("图纸中没有可添加的图形");
        return nullptr;
    }
    return shape.release();
}
