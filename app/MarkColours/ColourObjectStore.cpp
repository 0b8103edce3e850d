/*
 * Keeps generated objects in a hash keyed by image item and deletes them on replacement, disposal
 * or destruction. The key is only compared, never followed.
 */
#include "MarkColours/ColourObjectStore.h"

#include <QGraphicsItem>
#include <QSet>

ColourObjectStore::~ColourObjectStore()
{
    for (const QList<QGraphicsItem *> &set : std::as_const(m_sets))
        qDeleteAll(set);
}

void ColourObjectStore::replace(QGraphicsItem *imageItem, const QList<QGraphicsItem *> &objects)
{
    const QList<QGraphicsItem *> previous = m_sets.value(imageItem);
    m_sets.insert(imageItem, objects);
    // A set given again must not free itself.
    const QSet<QGraphicsItem *> kept(objects.cbegin(), objects.cend());
    for (QGraphicsItem *object : previous) {
        // With A and B held and B and C given, only A is deleted.
        if (!kept.contains(object))
            delete object;
    }
}

void ColourObjectStore::dispose(QGraphicsItem *imageItem)
{
    // take() drops the key too, so a second call deletes nothing.
    qDeleteAll(m_sets.take(imageItem));
}

int ColourObjectStore::objectCount() const
{
    int count = 0;
    for (const QList<QGraphicsItem *> &set : m_sets)
        count += int(set.size());
    return count;
}
