#include "canvas/scene/SceneNeighbourIndex.h"

#include "canvas/items/CanvasItemCast.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

// About 5 mm: a few typical shapes share a cell.
constexpr double CellSize = 256.0;
// An item over more cells than this is tried by every query instead.
constexpr qint64 MaxItemCells = 64;
// A query over more cells than this tries every item.
constexpr qint64 MaxQueryCells = 256;

quint64 tileKey(int x, int y)
{
    return (quint64(quint32(x)) << 32) | quint32(y);
}

// The scene's own test widens a bounding rectangle without width or height
// a little before it maps it.
QRectF testedSceneRect(const QGraphicsItem *item)
{
    QRectF bounds = item->boundingRect();
    if (!bounds.width())
        bounds.adjust(-0.00001, 0, 0.00001, 0);
    if (!bounds.height())
        bounds.adjust(0, -0.00001, 0, 0.00001);
    return item->sceneTransform().mapRect(bounds);
}

// The scene leaves out items it does not paint: hidden ones and those
// (almost) fully transparent.
bool isFound(const QGraphicsItem *item)
{
    return item->isVisible() && item->opacity() >= 0.001;
}

// Without this flag Qt tells an item nothing of its moves. The marking
// shapes go without it, and a group made by the group command drops it; on
// the canvas the index must hear of every move.
void reportMoves(QGraphicsItem *item)
{
    if (!(item->flags() & QGraphicsItem::ItemSendsGeometryChanges))
        item->setFlag(QGraphicsItem::ItemSendsGeometryChanges);
}

// The index of each canvas scene, looked up by the items' change hooks.
// Items know their scene only as a QGraphicsScene; keeping the lookup here
// lets the items build without the scene class. Canvas scenes live on the
// interface thread only.
QHash<const QGraphicsScene *, SceneNeighbourIndex *> &indexOfScene()
{
    static QHash<const QGraphicsScene *, SceneNeighbourIndex *> indexes;
    return indexes;
}

} // namespace

SceneIndexEntry::~SceneIndexEntry()
{
    if (index)
        index->drop(*this, true);
}

SceneNeighbourIndex::SceneNeighbourIndex(QGraphicsScene *scene) : m_scene(scene)
{
    indexOfScene().insert(scene, this);
}

SceneNeighbourIndex::~SceneNeighbourIndex()
{
    indexOfScene().remove(m_scene);
    // The items outlive the index when the scene goes: they forget it.
    for (Entry *entry : m_entries)
        entry->index = nullptr;
}

// The record a canvas item carries for the index; other items carry none.
SceneIndexEntry *SceneNeighbourIndex::carried(const QGraphicsItem *item)
{
    SceneIndexEntry *entry = nullptr;
    CanvasItemCast::visit(const_cast<QGraphicsItem *>(item), [&entry](auto *shape) { entry = &shape->m_indexEntry; });
    return entry;
}

SceneIndexEntry *SceneNeighbourIndex::entryOf(const QGraphicsItem *item)
{
    SceneIndexEntry *entry = item ? carried(item) : nullptr;
    return entry && entry->index ? entry : nullptr;
}

SceneIndexEntry *SceneNeighbourIndex::held(const QGraphicsItem *item) const
{
    SceneIndexEntry *entry = entryOf(item);
    return entry && entry->index == this ? entry : nullptr;
}

SceneNeighbourIndex *SceneNeighbourIndex::of(const QGraphicsItem *item)
{
    // While the scene itself is destroyed its index is already gone.
    const QGraphicsScene *scene = item ? item->scene() : nullptr;
    return scene ? indexOfScene().value(scene, nullptr) : nullptr;
}

void SceneNeighbourIndex::noteItemChange(QGraphicsItem *item, QGraphicsItem::GraphicsItemChange change)
{
    // Most changes an item reports mean nothing here (a move reports itself
    // twice): those are let go before the scene's index is looked up.
    switch (change) {
    case QGraphicsItem::ItemSceneChange:
    case QGraphicsItem::ItemSceneHasChanged:
    case QGraphicsItem::ItemFlagsHaveChanged:
    case QGraphicsItem::ItemParentChange:
    case QGraphicsItem::ItemParentHasChanged:
        break;
    case QGraphicsItem::ItemPositionHasChanged:
    case QGraphicsItem::ItemTransformHasChanged:
    case QGraphicsItem::ItemRotationHasChanged:
    case QGraphicsItem::ItemScaleHasChanged:
    case QGraphicsItem::ItemTransformOriginPointHasChanged:
        noteMoved(item);
        return;
    default:
        return;
    }
    SceneNeighbourIndex *index = of(item);
    if (!index)
        return;
    switch (change) {
    case QGraphicsItem::ItemSceneChange: // sent while still in the old scene
        index->remove(item);
        if (item->parentItem())
            index->markDirty(item->topLevelItem());
        break;
    case QGraphicsItem::ItemSceneHasChanged:
        reportMoves(item);
        if (!item->parentItem())
            index->addOnTop(item);
        break;
    case QGraphicsItem::ItemFlagsHaveChanged:
        reportMoves(item);
        break;
    case QGraphicsItem::ItemParentChange:
        if (item->parentItem())
            index->markDirty(item->topLevelItem());
        break;
    case QGraphicsItem::ItemParentHasChanged:
        // An item that becomes top-level goes on top of the others.
        if (item->parentItem()) {
            index->remove(item);
            index->markDirty(item->topLevelItem());
        } else {
            index->addOnTop(item);
        }
        break;
    default:
        break;
    }
}

void SceneNeighbourIndex::noteGeometryChange(QGraphicsItem *item)
{
    noteMoved(item);
}

// The top-level item the changed one belongs to is measured again. It is
// found through its own record, not the scene's index: a move of thousands
// of selected items reports each of them twice.
void SceneNeighbourIndex::noteMoved(const QGraphicsItem *item)
{
    if (Entry *entry = entryOf(item->topLevelItem()))
        entry->index->markDirty(*entry);
}

void SceneNeighbourIndex::noteDestroyed(QGraphicsItem *item)
{
    if (SceneIndexEntry *entry = entryOf(item))
        entry->index->drop(*entry, true);
    if (SceneNeighbourIndex *index = item->parentItem() ? of(item) : nullptr)
        index->markDirty(item->topLevelItem());
}

void SceneNeighbourIndex::stackBefore(QGraphicsItem *item, const QGraphicsItem *sibling)
{
    if (!item || !sibling || item == sibling)
        return;
    SceneIndexEntry *entry = entryOf(item);
    const SceneIndexEntry *above = entry ? entry->index->held(sibling) : nullptr;
    if (above)
        entry->index->m_drawOrder.stackBefore(entry->order, above->order);
    else
        item->stackBefore(sibling);
}

QList<QGraphicsItem *> SceneNeighbourIndex::neighbours(QGraphicsItem *item)
{
    refresh();
    const QRectF rect = item->sceneBoundingRect();
    std::vector<Entry *> found;
    ++m_visit;
    const auto consider = [&](Entry *entry) {
        if (entry->visit == m_visit)
            return;
        entry->visit = m_visit;
        if (entry->order.item != item && rect.intersects(entry->rect) && isFound(entry->order.item))
            found.push_back(entry);
    };
    const QRect cells = cellsOf(rect, MaxQueryCells);
    if (cells.isNull()) {
        for (Entry *entry : m_entries)
            consider(entry);
    } else {
        forEachCell(cells, false, [&consider](Tile &, Cell &cell) {
            for (Entry *entry : cell)
                consider(entry);
        });
        for (Entry *entry : m_wide)
            consider(entry);
    }
    // The order the scene sorts siblings in, topmost first.
    std::sort(found.begin(), found.end(), [](const Entry *a, const Entry *b) {
        const bool aBehind = a->order.item->flags() & QGraphicsItem::ItemStacksBehindParent;
        const bool bBehind = b->order.item->flags() & QGraphicsItem::ItemStacksBehindParent;
        if (aBehind != bBehind)
            return bBehind;
        return DrawOrder::isPaintedBelow(b->order, a->order);
    });
    QList<QGraphicsItem *> result;
    result.reserve(qsizetype(found.size()));
    for (const Entry *entry : found)
        result.append(entry->order.item);
    return result;
}

void SceneNeighbourIndex::addOnTop(QGraphicsItem *item)
{
    Entry *entry = carried(item);
    if (!entry || entry->index == this)
        return;
    if (entry->index) // still held by a canvas it left: not expected
        entry->index->drop(*entry, false);
    // What an index that went before left on the entry is of no use here.
    entry->index = this;
    entry->visit = 0;
    entry->placed = false;
    entry->dirtyAt = SceneIndexEntry::None;
    entry->at = m_entries.size();
    m_entries.push_back(entry);
    m_drawOrder.addOnTop(entry->order, item);
    markDirty(*entry);
}

void SceneNeighbourIndex::remove(const QGraphicsItem *item, bool destroyed)
{
    if (Entry *entry = held(item))
        drop(*entry, destroyed);
}

// Lets the entry go; its item learns of it before the draw order gives the
// item its file z back, so that z is not taken for a new one.
void SceneNeighbourIndex::drop(Entry &entry, bool destroyed)
{
    unplace(entry);
    const auto takeOut = [](std::vector<Entry *> &list, size_t Entry::*at, Entry &gone) {
        Entry *last = list.back();
        list[gone.*at] = last;
        last->*at = gone.*at;
        list.pop_back();
        gone.*at = SceneIndexEntry::None;
    };
    takeOut(m_entries, &Entry::at, entry);
    if (entry.dirtyAt != SceneIndexEntry::None)
        takeOut(m_dirty, &Entry::dirtyAt, entry);
    entry.index = nullptr;
    m_drawOrder.remove(entry.order, destroyed);
}

// A change is noted once per item until the next refresh: a move of
// thousands of selected items notes each one several times.
void SceneNeighbourIndex::markDirty(const QGraphicsItem *item)
{
    if (Entry *entry = held(item))
        markDirty(*entry);
}

void SceneNeighbourIndex::markDirty(Entry &entry)
{
    if (entry.dirtyAt != SceneIndexEntry::None)
        return;
    entry.dirtyAt = m_dirty.size();
    m_dirty.push_back(&entry);
}

void SceneNeighbourIndex::refresh()
{
    for (Entry *entry : m_dirty) {
        entry->dirtyAt = SceneIndexEntry::None;
        unplace(*entry);
        entry->rect = testedSceneRect(entry->order.item);
        place(*entry);
    }
    m_dirty.clear();
}

template <class Visit>
void SceneNeighbourIndex::forEachCell(const QRect &cells, bool make, Visit visit)
{
    // Cell places are within +-1e6 (cellsOf), so these neither overflow nor
    // meet the rounding of a negative division.
    const auto tileOf = [](int cell) { return int(std::floor(double(cell) / TileSide)); };
    for (int ty = tileOf(cells.top()); ty <= tileOf(cells.bottom()); ++ty) {
        for (int tx = tileOf(cells.left()); tx <= tileOf(cells.right()); ++tx) {
            const quint64 key = tileKey(tx, ty);
            auto it = m_tiles.find(key);
            if (it == m_tiles.end()) {
                if (!make)
                    continue;
                it = m_tiles.emplace(key, std::make_unique<Tile>()).first;
            }
            Tile &tile = *it->second;
            const int x0 = tx * TileSide;
            const int y0 = ty * TileSide;
            const int left = std::max(cells.left(), x0);
            const int right = std::min(cells.right(), x0 + TileSide - 1);
            const int top = std::max(cells.top(), y0);
            const int bottom = std::min(cells.bottom(), y0 + TileSide - 1);
            for (int y = top; y <= bottom; ++y) {
                for (int x = left; x <= right; ++x)
                    visit(tile, tile.cells[size_t((y - y0) * TileSide + (x - x0))]);
            }
            if (!tile.count)
                m_tiles.erase(it);
        }
    }
}

void SceneNeighbourIndex::place(Entry &entry)
{
    entry.cells = cellsOf(entry.rect, MaxItemCells);
    entry.placed = true;
    if (entry.cells.isNull()) {
        m_wide.push_back(&entry);
        return;
    }
    forEachCell(entry.cells, true, [&entry](Tile &tile, Cell &cell) {
        cell.push_back(&entry);
        ++tile.count;
    });
}

void SceneNeighbourIndex::unplace(Entry &entry)
{
    if (!entry.placed)
        return;
    entry.placed = false;
    const auto drop = [&entry](Cell &entries) {
        const auto it = std::find(entries.begin(), entries.end(), &entry);
        if (it == entries.end())
            return false;
        *it = entries.back();
        entries.pop_back();
        return true;
    };
    if (entry.cells.isNull()) {
        drop(m_wide);
        return;
    }
    forEachCell(entry.cells, false, [&drop](Tile &tile, Cell &cell) {
        if (drop(cell))
            --tile.count;
    });
}

// The cells a rectangle covers, or a null rectangle when they are more than
// maxCells or the rectangle is not finite or lies too far out.
QRect SceneNeighbourIndex::cellsOf(const QRectF &rect, qint64 maxCells)
{
    constexpr double Reach = 1e6; // cells either side of the origin
    const QRectF r = rect.normalized();
    const double left = std::floor(r.left() / CellSize);
    const double top = std::floor(r.top() / CellSize);
    const double right = std::floor(r.right() / CellSize);
    const double bottom = std::floor(r.bottom() / CellSize);
    // Written so that NaN fails too.
    if (!(left > -Reach && top > -Reach && right < Reach && bottom < Reach))
        return {};
    if ((qint64(right) - qint64(left) + 1) * (qint64(bottom) - qint64(top) + 1) > maxCells)
        return {};
    return {QPoint(int(left), int(top)), QPoint(int(right), int(bottom))};
}
