#pragma once

#include "canvas/scene/ItemTable.h"

#include <QList>
#include <QVariant>

#include <set>

class QGraphicsItem;

// The order a canvas paints its top-level shapes and groups in, kept by the
// canvas itself.
//
// Qt paints top-level items by z value and, among equal z values, in the
// order of siblings; but moving an item in that order
// (QGraphicsItem::stackBefore) walks every sibling, so restacking each of
// thousands of added items made adding them quadratic. So the order of
// siblings is kept here, with each item's own z (the "z" of its project
// element, its file z), and Qt is given a z value of its own for each item
// that sorts by file z first and by the order of siblings among equal file
// z: its paint key. Qt's own order of siblings then no longer matters for
// these items, and stackBefore() below costs a few steps instead of a walk.
//
// Keys are whole numbers with room between neighbours: a move takes a key
// between its new neighbours, and only where the room has run out are a few
// neighbours spread out again. Paint keys stay small enough to be exact as
// doubles.
//
// An item not held keeps its file z as its z value, so shapes outside a
// canvas, group members and copies read and write "z" as they always did.
class DrawOrder
{
public:
    DrawOrder() = default;
    DrawOrder(const DrawOrder &) = delete;
    DrawOrder &operator=(const DrawOrder &) = delete;

    // The z the item's project element holds, on a canvas or not.
    static double fileZ(const QGraphicsItem *item);
    // What a canvas item's itemChange() gives back for ItemZValueChange: a z
    // value set from outside becomes the item's file z, and Qt gets the
    // paint key that places it.
    static QVariant zValueChange(QGraphicsItem *item, const QVariant &value);

    bool contains(const QGraphicsItem *item) const { return m_nodes.contains(item); }

    // Puts the item on top of the order of siblings; the z value it has is
    // its file z.
    void addOnTop(QGraphicsItem *item);
    // Lets the item go. It gets its file z back as its z value unless it is
    // being destroyed.
    void remove(const QGraphicsItem *item, bool destroyed);
    // What QGraphicsItem::stackBefore does to the order of siblings: the item
    // goes directly under the sibling, if it is above it. Both must be held.
    void stackBefore(const QGraphicsItem *item, const QGraphicsItem *sibling);

    // Whether a comes before b in the order of siblings; both must be held.
    bool isLowerSibling(const QGraphicsItem *a, const QGraphicsItem *b) const
    {
        return m_nodes.at(a).sibling < m_nodes.at(b).sibling;
    }
    // Whether a is painted under b; both must be held.
    bool isPaintedBelow(const QGraphicsItem *a, const QGraphicsItem *b) const
    {
        return m_nodes.at(a).paint < m_nodes.at(b).paint;
    }

    // The held items, bottom first, in the order of siblings (file z not
    // applied) and as they are painted.
    QList<QGraphicsItem *> siblingOrder() const;
    QList<QGraphicsItem *> paintOrder() const;

    struct Node;

private:
    struct BySibling
    {
        bool operator()(const Node *a, const Node *b) const;
    };
    struct Painted
    {
        bool operator()(const Node *a, const Node *b) const;
    };
    using Siblings = std::set<Node *, BySibling>;
    using PaintOrder = std::set<Node *, Painted>;

public:
    struct Node
    {
        QGraphicsItem *item = nullptr;
        double fileZ = 0;
        qint64 sibling = 0; // key in the order of siblings
        qint64 paint = 0; // key in the painted order: the z value Qt has
        // Where the node sits in either order. A move goes next to a known
        // neighbour: with these it costs a few steps instead of a search of
        // each tree, whose nodes a canvas of thousands of items no longer
        // has in the processor's caches.
        Siblings::iterator siblingAt;
        PaintOrder::iterator paintAt;
    };

private:
    qint64 setFileZ(Node &node, double z);
    // hint: where the node most likely goes, just before it.
    void placeInPaintOrder(Node &node, PaintOrder::iterator hint);
    void applyPaintKey(Node &node);

    ItemTable<Node> m_nodes;
    Siblings m_siblings; // bottom first
    PaintOrder m_painted; // bottom first
    // Set while the order itself gives an item its z value.
    bool m_applying = false;
};
