#pragma once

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
    // What the order keeps of an item. The canvas keeps it with the item (see
    // SceneIndexEntry), so a move finds it without a lookup.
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

    DrawOrder() = default;
    DrawOrder(const DrawOrder &) = delete;
    DrawOrder &operator=(const DrawOrder &) = delete;

    // The z the item's project element holds, on a canvas or not.
    static double fileZ(const QGraphicsItem *item);
    // What a canvas item's itemChange() gives back for ItemZValueChange: a z
    // value set from outside becomes the item's file z, and Qt gets the
    // paint key that places it.
    static QVariant zValueChange(QGraphicsItem *item, const QVariant &value);

    // Puts the item on top of the order of siblings with the node as its
    // record; the z value it has is its file z.
    void addOnTop(Node &node, QGraphicsItem *item);
    // Lets the node's item go. It gets its file z back as its z value unless
    // it is being destroyed.
    void remove(Node &node, bool destroyed);
    // What QGraphicsItem::stackBefore does to the order of siblings: the
    // node's item goes directly under the sibling's, if it is above it.
    void stackBefore(Node &node, const Node &sibling);

    // Whether a comes before b in the order of siblings.
    static bool isLowerSibling(const Node &a, const Node &b) { return a.sibling < b.sibling; }
    // Whether a is painted under b.
    static bool isPaintedBelow(const Node &a, const Node &b) { return a.paint < b.paint; }

    // The held items, bottom first, in the order of siblings (file z not
    // applied) and as they are painted.
    QList<QGraphicsItem *> siblingOrder() const;
    QList<QGraphicsItem *> paintOrder() const;

private:
    qint64 setFileZ(Node &node, double z);
    // hint: where the node most likely goes, just before it.
    void placeInPaintOrder(Node &node, PaintOrder::iterator hint);
    void applyPaintKey(Node &node);

    Siblings m_siblings; // bottom first
    PaintOrder m_painted; // bottom first
    // Set while the order itself gives an item its z value.
    bool m_applying = false;
};
