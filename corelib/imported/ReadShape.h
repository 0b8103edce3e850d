#pragma once

#include <QGraphicsItem>

#include <utility>

// A canvas shape made on a reading thread (where building tens of thousands
// of outlines takes its time), handed to the user-interface thread; the
// first placement takes it, and one never taken is deleted with the holder.
struct ReadShape
{
    ReadShape() = default;
    ReadShape(const ReadShape &) = delete;
    ReadShape &operator=(const ReadShape &) = delete;
    ~ReadShape() { delete item; }
    QGraphicsItem *take() { return std::exchange(item, nullptr); }
    QGraphicsItem *item = nullptr;
};
