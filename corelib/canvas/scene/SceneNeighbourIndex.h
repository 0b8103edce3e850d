#pragma once

#include "canvas/scene/DrawOrder.h"
#include "canvas/scene/ItemTable.h"

#include <QGraphicsItem>
#include <QHash>
#include <QList>
#include <QRect>
#include <QRectF>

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

    bool contains(const QGraphicsItem *item) const { return m_entries.contains(item); }
    int count() const { return int(m_entries.size()); }

    // What QGraphicsScene::items(item->sceneBoundingRect(),
    // Qt::IntersectsItemBoundingRect, Qt::DescendingOrder) gives of the
    // item's top-level siblings, the item left out: the visible items whose
    // bounding rectangles meet the item's, topmost first. item must be held.
    QList<QGraphicsItem *> neighbours(QGraphicsItem *item);

    // Whether a comes before b in the order of siblings; both must be held.
    bool isLowerSibling(const QGraphicsItem *a, const QGraphicsItem *b) const
    {
        return m_drawOrder.isLowerSibling(a, b);
    }

    // The held items, bottom first as far as the order of siblings goes
    // (file z values not applied).
    QList<QGraphicsItem *> siblingOrder() const { return m_drawOrder.siblingOrder(); }

    const DrawOrder &drawOrder() const { return m_drawOrder; }
    DrawOrder &drawOrder() { return m_drawOrder; }

private:
    struct Entry
    {
        QGraphicsItem *item = nullptr;
        QRectF rect; // the scene bounding rectangle as the scene tests it
        QRect cells; // null while in m_wide
        quint64 visit = 0;
        quint64 measured = 0; // the refresh that last measured it
        bool placed = false;
    };

    void addOnTop(QGraphicsItem *item);
    void remove(const QGraphicsItem *item, bool destroyed = false);
    void markDirty(const QGraphicsItem *item);
    void refresh();
    void place(Entry &entry);
    void unplace(Entry &entry);
    static QRect cellsOf(const QRectF &rect, qint64 maxCells);

    QGraphicsScene *m_scene;
    ItemTable<Entry> m_entries;
    QHash<quint64, std::vector<Entry *>> m_cells;
    // Items too large, or too far out, for the cells: tried by every query.
    std::vector<Entry *> m_wide;
    // Items noted as changed since the last refresh, repeats and items gone
    // included; a lone null stands for every item.
    std::vector<const QGraphicsItem *> m_dirty;
    quint64 m_refresh = 0;
    DrawOrder m_drawOrder;
    quint64 m_visit = 0;
};
