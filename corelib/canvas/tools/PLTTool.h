#pragma once

#include "canvas/tools/FileTool.h"
#include "imported/VectorDrawing.h"

#include <optional>

// Shape id 14: places a vector-file shape read from the file named by the
// tool data.
class PLTTool : public FileTool
{
public:
    PLTTool();

    // The shape of the next file placed, read beforehand (off the
    // user-interface thread); taken by that placement only when it is of
    // the same file.
    void setReadDrawing(const QString &path, const VectorDrawing &drawing);
    void forgetReadDrawing() { m_read.reset(); }

protected:
    QGraphicsItem *createItem() override;

private:
    QString m_readPath;
    std::optional<VectorDrawing> m_read;
};
