#include "canvas/scene/DrawOrder.h"

#include "canvas/scene/SceneNeighbourIndex.h"

#include <QGraphicsItem>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

using Node = DrawOrder::Node;

// New keys go a step beyond the outermost; keys stay within +-bound, so that
// differences of keys cannot overflow; a spreading leaves at least minGap
// between neighbours.
struct KeySpace
{
    qint64 step;
    qint64 bound;
    qint64 minGap;
};
constexpr KeySpace SiblingKeys {qint64(1) << 32, qint64(1) << 61, qint64(1) << 16};
// Paint keys become z values: within 2^52 every one is an exact double.
constexpr KeySpace PaintKeys {qint64(1) << 20, qint64(1) << 52, qint64(1) << 6};

// A key between those of the nodes below and above a place (either may be
// missing), or none when they leave no room: a step beyond an outermost
// one, halfway between two.
std::optional<qint64> keyBetween(const Node *below, const Node *above, qint64 Node::*key, const KeySpace &space)
{
    if (!below && !above)
        return 0;
    const qint64 low = below ? below->*key : -space.bound;
    const qint64 high = above ? above->*key : space.bound;
    if (high - low < 2)
        return std::nullopt;
    if (!above)
        return low + std::min(space.step, (high - low) / 2);
    if (!below)
        return high - std::min(space.step, (high - low) / 2);
    return low + (high - low) / 2;
}

// Spreads the keys of a run of nodes around the given one evenly over the
// room the run has, doubling the run until every key gets minGap: moves into
// one place, as adds restacked under the same item make, then cost a
// spreading of a few neighbours now and then, not of every item. The order
// of the run stays, so a set sorted by these keys stays sorted. Gives the
// nodes whose keys changed.
template <class Set>
std::vector<Node *> spread(Set &set, typename Set::iterator around, qint64 Node::*key, const KeySpace &space)
{
    auto first = around;
    auto last = std::next(around);
    qint64 count = 1;
    qint64 low = 0;
    qint64 high = 0;
    for (qint64 grow = 1;; grow *= 2) {
        for (qint64 i = 0; i < grow && first != set.begin(); ++i, ++count)
            --first;
        for (qint64 i = 0; i < grow && last != set.end(); ++i, ++count)
            ++last;
        const bool bottom = first == set.begin();
        const bool top = last == set.end();
        low = bottom ? -space.bound : (*std::prev(first))->*key;
        high = top ? space.bound : (*last)->*key;
        // A run reaching either end takes the room of a step per node there,
        // not all the room up to the bound: that is where new items go on
        // top, and a run spread up to the bound would leave them room for
        // a few halvings only, so that every add on top spread it again.
        const qint64 steps = std::min(high - low, space.step * (count + 1));
        if (top && !bottom) {
            high = low + steps;
        } else if (bottom && !top) {
            low = high - steps;
        } else if (bottom && top) {
            low = -steps / 2;
            high = low + steps;
        }
        if ((high - low) / (count + 1) >= space.minGap || (bottom && top))
            break;
    }
    const qint64 gap = (high - low) / (count + 1);
    std::vector<Node *> changed;
    qint64 next = low;
    for (auto it = first; it != last; ++it) {
        next += gap;
        if ((*it)->*key != next) {
            (*it)->*key = next;
            changed.push_back(*it);
        }
    }
    return changed;
}

template <class Set>
QList<QGraphicsItem *> itemsOf(const Set &set)
{
    QList<QGraphicsItem *> items;
    items.reserve(qsizetype(set.size()));
    for (const Node *node : set)
        items.append(node->item);
    return items;
}

} // namespace

double DrawOrder::fileZ(const QGraphicsItem *item)
{
    if (const SceneIndexEntry *entry = SceneNeighbourIndex::entryOf(item))
        return entry->order.fileZ;
    return item->zValue();
}

QVariant DrawOrder::zValueChange(QGraphicsItem *item, const QVariant &value)
{
    SceneIndexEntry *entry = SceneNeighbourIndex::entryOf(item);
    if (!entry)
        return value;
    DrawOrder &order = entry->index->drawOrder();
    if (order.m_applying)
        return value;
    return double(order.setFileZ(entry->order, value.toReal()));
}

void DrawOrder::addOnTop(Node &node, QGraphicsItem *item)
{
    node.item = item;
    node.fileZ = item->zValue();
    Node *top = m_siblings.empty() ? nullptr : *m_siblings.rbegin();
    std::optional<qint64> key = keyBetween(top, nullptr, &Node::sibling, SiblingKeys);
    if (!key) {
        spread(m_siblings, std::prev(m_siblings.end()), &Node::sibling, SiblingKeys);
        key = keyBetween(top, nullptr, &Node::sibling, SiblingKeys);
    }
    node.sibling = *key;
    node.siblingAt = m_siblings.insert(m_siblings.end(), &node);
    placeInPaintOrder(node, m_painted.end());
    applyPaintKey(node);
}

void DrawOrder::remove(Node &node, bool destroyed)
{
    m_painted.erase(node.paintAt);
    m_siblings.erase(node.siblingAt);
    QGraphicsItem *held = std::exchange(node.item, nullptr);
    if (!destroyed) {
        const bool applying = std::exchange(m_applying, true);
        held->setZValue(node.fileZ);
        m_applying = applying;
    }
}

void DrawOrder::stackBefore(Node &node, const Node &above)
{
    if (node.sibling <= above.sibling)
        return;
    m_painted.erase(node.paintAt);
    m_siblings.erase(node.siblingAt);
    const auto keyUnder = [this, &above] {
        const auto at = above.siblingAt;
        return keyBetween(at == m_siblings.begin() ? nullptr : *std::prev(at), &above, &Node::sibling, SiblingKeys);
    };
    std::optional<qint64> key = keyUnder();
    if (!key) {
        spread(m_siblings, above.siblingAt, &Node::sibling, SiblingKeys);
        key = keyUnder();
    }
    node.sibling = *key;
    node.siblingAt = m_siblings.insert(above.siblingAt, &node);
    // Of equal file z the node paints just under the sibling as well.
    placeInPaintOrder(node, above.paintAt);
    applyPaintKey(node);
}

QList<QGraphicsItem *> DrawOrder::siblingOrder() const
{
    return itemsOf(m_siblings);
}

QList<QGraphicsItem *> DrawOrder::paintOrder() const
{
    return itemsOf(m_painted);
}

bool DrawOrder::BySibling::operator()(const Node *a, const Node *b) const
{
    return a->sibling < b->sibling;
}

// By file z, then in the order of siblings, as Qt sorts siblings by z value.
// A file z that is not a number sorts lowest, so the order stays strict.
bool DrawOrder::Painted::operator()(const Node *a, const Node *b) const
{
    constexpr double Lowest = -std::numeric_limits<double>::infinity();
    const double az = std::isnan(a->fileZ) ? Lowest : a->fileZ;
    const double bz = std::isnan(b->fileZ) ? Lowest : b->fileZ;
    if (az != bz)
        return az < bz;
    return a->sibling < b->sibling;
}

// Gives the node's paint key for its new file z; the caller hands it to Qt.
qint64 DrawOrder::setFileZ(Node &node, double z)
{
    if (z == node.fileZ)
        return node.paint;
    const auto next = m_painted.erase(node.paintAt);
    node.fileZ = z;
    placeInPaintOrder(node, next);
    return node.paint;
}

// Inserts the node by its file z and sibling key and gives it a paint key
// between its neighbours'. Neighbours whose keys had to move get their new
// z values here; the node's own is left to the caller.
void DrawOrder::placeInPaintOrder(Node &node, PaintOrder::iterator hint)
{
    const auto at = m_painted.insert(hint, &node);
    node.paintAt = at;
    const auto next = std::next(at);
    const std::optional<qint64> key = keyBetween(at == m_painted.begin() ? nullptr : *std::prev(at),
                                                 next == m_painted.end() ? nullptr : *next, &Node::paint, PaintKeys);
    if (key) {
        node.paint = *key;
        return;
    }
    for (Node *moved : spread(m_painted, at, &Node::paint, PaintKeys)) {
        if (moved != &node)
            applyPaintKey(*moved);
    }
}

void DrawOrder::applyPaintKey(Node &node)
{
    const bool applying = std::exchange(m_applying, true);
    node.item->setZValue(double(node.paint));
    m_applying = applying;
}
