#include "canvas/scene/SceneNeighbourIndex.h"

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

quint64 cellKey(int x, int y)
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

SceneNeighbourIndex::SceneNeighbourIndex(QGraphicsScene *scene) : m_scene(scene)
{
    indexOfScene().insert(scene, this);
}

SceneNeighbourIndex::~SceneNeighbourIndex()
{
    indexOfScene().remove(m_scene);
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
    case QGraphicsItem::ItemPositionHasChanged:
    case QGraphicsItem::ItemTransformHasChanged:
    case QGraphicsItem::ItemRotationHasChanged:
    case QGraphicsItem::ItemScaleHasChanged:
    case QGraphicsItem::ItemTransformOriginPointHasChanged:
        break;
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
    case QGraphicsItem::ItemPositionHasChanged:
    case QGraphicsItem::ItemTransformHasChanged:
    case QGraphicsItem::ItemRotationHasChanged:
    case QGraphicsItem::ItemScaleHasChanged:
    case QGraphicsItem::ItemTransformOriginPointHasChanged:
        index->markDirty(item->topLevelItem());
        break;
    default:
        break;
    }
}

void SceneNeighbourIndex::noteGeometryChange(QGraphicsItem *item)
{
    if (SceneNeighbourIndex *index = of(item))
        index->markDirty(item->topLevelItem());
}

void SceneNeighbourIndex::noteDestroyed(QGraphicsItem *item)
{
    SceneNeighbourIndex *index = of(item);
    if (!index)
        return;
    index->remove(item, true);
    if (item->parentItem())
        index->markDirty(item->topLevelItem());
}

void SceneNeighbourIndex::stackBefore(QGraphicsItem *item, const QGraphicsItem *sibling)
{
    if (!item || !sibling || item == sibling)
        return;
    SceneNeighbourIndex *index = of(item);
    if (index && index->contains(item) && index->contains(sibling))
        index->m_drawOrder.stackBefore(item, sibling);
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
        if (entry->item != item && rect.intersects(entry->rect) && isFound(entry->item))
            found.push_back(entry);
    };
    const QRect cells = cellsOf(rect, MaxQueryCells);
    if (cells.isNull()) {
        m_entries.forEach([&consider](Entry &entry) { consider(&entry); });
    } else {
        for (int y = cells.top(); y <= cells.bottom(); ++y) {
            for (int x = cells.left(); x <= cells.right(); ++x) {
                const auto cell = m_cells.constFind(cellKey(x, y));
                if (cell == m_cells.cend())
                    continue;
                for (Entry *entry : cell.value())
                    consider(entry);
            }
        }
        for (Entry *entry : m_wide)
            consider(entry);
    }
    // The order the scene sorts siblings in, topmost first.
    std::sort(found.begin(), found.end(), [this](const Entry *a, const Entry *b) {
        const bool aBehind = a->item->flags() & QGraphicsItem::ItemStacksBehindParent;
        const bool bBehind = b->item->flags() & QGraphicsItem::ItemStacksBehindParent;
        if (aBehind != bBehind)
            return bBehind;
        return m_drawOrder.isPaintedBelow(b->item, a->item);
    });
    QList<QGraphicsItem *> result;
    result.reserve(qsizetype(found.size()));
    for (const Entry *entry : found)
        result.append(entry->item);
    return result;
}

void SceneNeighbourIndex::addOnTop(QGraphicsItem *item)
{
    if (contains(item))
        return;
    Entry &entry = m_entries.add(item);
    entry.item = item;
    m_drawOrder.addOnTop(item);
    m_dirty.push_back(item);
}

void SceneNeighbourIndex::remove(const QGraphicsItem *item, bool destroyed)
{
    Entry *entry = m_entries.find(item);
    if (!entry)
        return;
    unplace(*entry);
    m_entries.remove(item);
    m_drawOrder.remove(item, destroyed);
}

// A change is noted without looking the item up: a move of thousands of
// selected items notes each one, and finding every one on the spot costs more
// than the move. Once the list is longer than the index, a lone null takes
// its place and the next refresh measures every item.
void SceneNeighbourIndex::markDirty(const QGraphicsItem *item)
{
    if (!m_dirty.empty() && !m_dirty.front())
        return;
    if (qsizetype(m_dirty.size()) > m_entries.size()) {
        m_dirty.assign(1, nullptr);
        return;
    }
    m_dirty.push_back(item);
}

void SceneNeighbourIndex::refresh()
{
    if (m_dirty.empty())
        return;
    ++m_refresh;
    const auto measure = [this](Entry &entry) {
        if (entry.measured == m_refresh)
            return;
        entry.measured = m_refresh;
        unplace(entry);
        entry.rect = testedSceneRect(entry.item);
        place(entry);
    };
    if (!m_dirty.front()) {
        m_entries.forEach(measure);
    } else {
        for (const QGraphicsItem *item : m_dirty) {
            if (Entry *entry = m_entries.find(item))
                measure(*entry);
        }
    }
    m_dirty.clear();
}

void SceneNeighbourIndex::place(Entry &entry)
{
    entry.cells = cellsOf(entry.rect, MaxItemCells);
    entry.placed = true;
    if (entry.cells.isNull()) {
        m_wide.push_back(&entry);
        return;
    }
    for (int y = entry.cells.top(); y <= entry.cells.bottom(); ++y) {
        for (int x = entry.cells.left(); x <= entry.cells.right(); ++x)
            m_cells[cellKey(x, y)].push_back(&entry);
    }
}

void SceneNeighbourIndex::unplace(Entry &entry)
{
    if (!entry.placed)
        return;
    entry.placed = false;
    const auto drop = [&entry](std::vector<Entry *> &entries) {
        const auto it = std::find(entries.begin(), entries.end(), &entry);
        if (it != entries.end()) {
            *it = entries.back();
            entries.pop_back();
        }
    };
    if (entry.cells.isNull()) {
        drop(m_wide);
        return;
    }
    for (int y = entry.cells.top(); y <= entry.cells.bottom(); ++y) {
        for (int x = entry.cells.left(); x <= entry.cells.right(); ++x) {
            const auto cell = m_cells.find(cellKey(x, y));
            if (cell == m_cells.end())
                continue;
            drop(cell.value());
            if (cell.value().empty())
                m_cells.erase(cell);
        }
    }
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
