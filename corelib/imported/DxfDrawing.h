#pragma once

#include "imported/ImportLeftOut.h"
#include "imported/ReadShape.h"

#include <QPainterPath>
#include <QString>

#include <memory>

// A DXF drawing as read from its file, ready to become a canvas shape: read
// on any thread, placed on the user-interface thread.
struct DxfDrawing
{
    using Shape = ReadShape;

    QPainterPath outline; // scene units, y down
    ImportLeftOut leftOut;
    // Why the drawing cannot be placed; empty when it can.
    QString error;
    bool cancelled = false;
    std::shared_ptr<Shape> shape;
};
