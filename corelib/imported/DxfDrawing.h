#pragma once

#include "imported/ImportLeftOut.h"

#include <QGraphicsItem>
#include <QPainterPath>
#include <QString>

#include <memory>
#include <utility>

// A DXF drawing as read from its file, ready to become a canvas shape: read
// on any thread, placed on the user-interface thread.
struct DxfDrawing
{
    // The canvas shape made from the drawing on the reading thread (where
    // baking tens of thousands of outlines takes its time), handed to the
    // user-interface thread; the first placement takes it.
    struct Shape
    {
        Shape() = default;
        Shape(const Shape &) = delete;
        Shape &operator=(const Shape &) = delete;
        ~Shape() { delete item; }
        QGraphicsItem *take() { return std::exchange(item, nullptr); }
        QGraphicsItem *item = nullptr;
    };

    QPainterPath outline; // scene units, y down
    ImportLeftOut leftOut;
    // Why the drawing cannot be placed; empty when it can.
    QString error;
    bool cancelled = false;
    std::shared_ptr<Shape> shape;
};
