#pragma once

#include <QHash>

#include <utility>

class QGraphicsItem;

// A record per canvas item, found by the item. The records stay where they
// are while others come and go, so other tables may point at them.
//
// The items' addresses sit in one open table: finding an item reads that
// table only, where a node-based map reads the records of other items along
// the way. On a canvas of thousands of items those records are no longer in
// the processor's caches, and every add looks items up several times.
template <class Record>
class ItemTable
{
public:
    ItemTable() = default;
    ItemTable(const ItemTable &) = delete;
    ItemTable &operator=(const ItemTable &) = delete;
    ~ItemTable() { qDeleteAll(m_records); }

    Record *find(const QGraphicsItem *item) const { return m_records.value(item, nullptr); }
    bool contains(const QGraphicsItem *item) const { return m_records.contains(item); }
    // The item's record; the item must be held.
    Record &at(const QGraphicsItem *item) const { return *m_records.value(item, nullptr); }
    // The item's record, a new one if the item was not held.
    Record &add(const QGraphicsItem *item)
    {
        Record *&slot = m_records[item];
        if (!slot)
            slot = new Record;
        return *slot;
    }
    void remove(const QGraphicsItem *item) { delete m_records.take(item); }
    qsizetype size() const { return m_records.size(); }

    template <class Visit>
    void forEach(Visit visit) const
    {
        for (Record *record : std::as_const(m_records))
            visit(*record);
    }

private:
    QHash<const QGraphicsItem *, Record *> m_records;
};
