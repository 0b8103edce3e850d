#pragma once

#include "canvas/tools/FileTool.h"
#include "imported/DxfDrawing.h"

#include <optional>

// Places DXF and DWG drawings (id 13) from the file chosen by the user or
// handed in by the facade.
class DXFTool : public FileTool
{
public:
    DXFTool();

    // The drawing of the next file placed, read beforehand (off the
    // user-interface thread); taken by that placement only when it is of
    // the same file.
    void setReadDrawing(const QString &path, const DxfDrawing &drawing);
    void forgetReadDrawing() { m_read.reset(); }

protected:
    QGraphicsItem *createItem() override;

private:
    QString m_readPath;
    std::optional<DxfDrawing> m_read;
};
