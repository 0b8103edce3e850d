#pragma once

#include "canvas/scene/DrawOrder.h"
#include "canvas/scene/SceneIndexEntry.h"

#include <QGraphicsItem>
#include <QList>
#include <QRect>
#include <QRectF>

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

class QGraphicsScene;

// The top-level shapes and groups of a canvas by place and by stacking
// order, so that restacking an item looks at its neighbours only: without an
// index the scene walks every item and handle, and sorts every top-level
// item, for each query.
//
// The places sit in a grid of square cells. The items report their changes
// from itemChange(), updateHandles() and their destructors; a change only
// notes the item, and noted items are measured again before the next query.
// Each held item carries the index's record of it (SceneIndexEntry).
//
// The stacking order is the canvas's own DrawOrder: an item that becomes
// top-level in the scene goes on top, one that leaves drops out, and
// stackBefore() below moves it the way QGraphicsItem::stackBefore does. Every
// change of the order of canvas items must therefore go through
// stackBefore() below.
class SceneNeighbourIndex
{
public:
    explicit SceneNeighbourIndex(QGraphicsScene *scene);
    ~SceneNeighbourIndex();
    SceneNeighbourIndex(const SceneNeighbourIndex &) = delete;
    SceneNeighbourIndex &operator=(const SceneNeighbourIndex &) = delete;

    // The index of the canvas the item is in, or null.
    static SceneNeighbourIndex *of(const QGraphicsItem *item);

    // Where the canvas items report their changes.
    static void noteItemChange(QGraphicsItem *item, QGraphicsItem::GraphicsItemChange change);
    static void noteGeometryChange(QGraphicsItem *item);
    static void noteDestroyed(QGraphicsItem *item);

    // QGraphicsItem::stackBefore: for two top-level canvas items a move in
    // the canvas's own order, for any others Qt's.
    static void stackBefore(QGraphicsItem *item, const QGraphicsItem *sibling);

    // The record of the item in the index of the canvas holding it, or null.
    static SceneIndexEntry *entryOf(const QGraphicsItem *item);

    bool contains(const QGraphicsItem *item) const { return held(item); }
    int count() const { return int(m_entries.size()); }

    // What QGraphicsScene::items(item->sceneBoundingRect(),
    // Qt::IntersectsItemBoundingRect, Qt::DescendingOrder) gives of the
    // item's top-level siblings, the item left out: the visible items whose
    // bounding rectangles meet the item's, topmost first. item must be held.
    QList<QGraphicsItem *> neighbours(QGraphicsItem *item);

    // Whether a comes before b in the order of siblings; both must be held.
    bool isLowerSibling(const QGraphicsItem *a, const QGraphicsItem *b) const
    {
        return DrawOrder::isLowerSibling(held(a)->order, held(b)->order);
    }

    // The held items, bottom first as far as the order of siblings goes
    // (file z values not applied).
    QList<QGraphicsItem *> siblingOrder() const { return m_drawOrder.siblingOrder(); }

    const DrawOrder &drawOrder() const { return m_drawOrder; }
    DrawOrder &drawOrder() { return m_drawOrder; }

private:
    friend struct SceneIndexEntry;
    using Entry = SceneIndexEntry;
    using Cell = std::vector<Entry *>;
    // The cells sit in square tiles found by their place: the cells of
    // shapes near each other then lie together in memory, where a table of
    // single cells scattered them.
    static constexpr int TileSide = 4;
    struct Tile
    {
        std::array<Cell, TileSide * TileSide> cells;
        int count = 0; // entries in all its cells
    };

    static Entry *carried(const QGraphicsItem *item);
    Entry *held(const QGraphicsItem *item) const;
    void addOnTop(QGraphicsItem *item);
    void remove(const QGraphicsItem *item, bool destroyed = false);
    void drop(Entry &entry, bool destroyed);
    static void noteMoved(const QGraphicsItem *item);
    void markDirty(const QGraphicsItem *item);
    void markDirty(Entry &entry);
    void refresh();
    void place(Entry &entry);
    void unplace(Entry &entry);
    // Calls visit(tile, cell) for every cell of the rectangle in a tile;
    // with make, missing tiles are made first. A tile left empty goes.
    template <class Visit>
    void forEachCell(const QRect &cells, bool make, Visit visit);
    static QRect cellsOf(const QRectF &rect, qint64 maxCells);

    QGraphicsScene *m_scene;
    std::vector<Entry *> m_entries;
    std::unordered_map<quint64, std::unique_ptr<Tile>> m_tiles;
    // Items too large, or too far out, for the cells: tried by every query.
    std::vector<Entry *> m_wide;
    // Items changed since the last refresh, each once.
    std::vector<Entry *> m_dirty;
    DrawOrder m_drawOrder;
    quint64 m_visit = 0;
};
