#include "canvas/tools/PLTTool.h"

#include "canvas/items/GraphicsPLTShape.h"

#include <memory>
#include <utility>

namespace {
PLTTool pltTool;
}

PLTTool::PLTTool() : FileTool(VectorFileShapeId) {}

void PLTTool::setReadDrawing(const QString &path, const VectorDrawing &drawing)
{
    m_readPath = path;
    m_read = drawing;
}

QGraphicsItem *PLTTool::createItem()
{
    const QString path = takePath();
    const std::optional<VectorDrawing> read = std::exchange(m_read, std::nullopt);
    std::unique_ptr<GraphicsPLTShape> shape;
    if (read && m_readPath == path) {
        leftOut = read->leftOut;
        if (!read->error.isEmpty()) {
            refusal = read->error;
            return nullptr;
        }
        QGraphicsItem *made = read->shape ? read->shape->take() : nullptr;
        if (!made) {
            // Taken by an earlier placement: read again here.
            shape = std::make_unique<GraphicsPLTShape>(path, true, QPainterPath());
        } else {
            shape.reset(static_cast<GraphicsPLTShape *>(made));
            // Only now is the file the project's: a read that was cancelled
            // or refused left no copy behind.
            shape->keepSourceCopy();
        }
    } else {
        shape = std::make_unique<GraphicsPLTShape>(path, true, QPainterPath());
    }
    leftOut = shape->leftOut();
    // A drawing that gives no outline is not placed as an empty object.
    if (!shape->readError().isEmpty()) {
        refusal = shape->readError();
        return nullptr;
    }
    return shape.release();
}
