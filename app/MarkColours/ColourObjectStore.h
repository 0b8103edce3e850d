#pragma once

#include <QHash>
#include <QList>

class QGraphicsItem;

// Owns the vector objects generated for colour-image items, one set per
// image item. The objects never reach the canvas, so nothing else would free
// them: a new set for an item frees that item's previous set, and the store
// frees every set when it goes. Sets of other items stay, so a job with two
// colour images keeps both while the marking list is built.
//
// Whoever receives a set may use it until the next generation for the same
// item; the facade copies items when a mark-data request is made, so a set
// may go once its request has been made.
class ColourObjectStore
{
public:
    ColourObjectStore() = default;
    ~ColourObjectStore();
    ColourObjectStore(const ColourObjectStore &) = delete;
    ColourObjectStore &operator=(const ColourObjectStore &) = delete;

    // Frees the item's previous set and keeps the new one.
    void replace(QGraphicsItem *imageItem, const QList<QGraphicsItem *> &objects);
    // Frees the item's set.
    void dispose(QGraphicsItem *imageItem);

    QList<QGraphicsItem *> objectsOf(QGraphicsItem *imageItem) const { return m_sets.value(imageItem); }
    int objectCount() const;

private:
    QHash<QGraphicsItem *, QList<QGraphicsItem *>> m_sets;
};
