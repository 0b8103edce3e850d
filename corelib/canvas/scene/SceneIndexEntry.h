#pragma once

#include "canvas/scene/DrawOrder.h"

#include <QRect>
#include <QRectF>

#include <cstddef>

class QGraphicsItem;
class SceneNeighbourIndex;

// What a canvas's index keeps of a shape or group it holds. Every canvas
// item carries its own (AbstractShapeType), and the index and the draw order
// reach it through the item: kept in tables found by the item's address, the
// records of a canvas of thousands were no longer in the processor's caches,
// and each of the several lookups an add makes was a trip to memory.
struct SceneIndexEntry
{
    static constexpr size_t None = size_t(-1);

    SceneIndexEntry() = default;
    SceneIndexEntry(const SceneIndexEntry &) = delete;
    SceneIndexEntry &operator=(const SceneIndexEntry &) = delete;
    // An item is let go before it is destroyed; should one not be, its
    // index does not keep the entry.
    ~SceneIndexEntry();

    SceneNeighbourIndex *index = nullptr; // the index holding the item, if any
    QRectF rect; // the scene bounding rectangle as the scene tests it
    QRect cells; // null while among the index's wide items
    quint64 visit = 0;
    size_t at = None; // place in the index's list of held items
    size_t dirtyAt = None; // place in the index's list of changed items, if there
    bool placed = false;
    DrawOrder::Node order; // its item is the held item
};
