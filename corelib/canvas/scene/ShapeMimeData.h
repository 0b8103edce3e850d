#pragma once

#include "QuarvelGlobal.h"

#include <QList>
#include <QMimeData>

class QGraphicsItem;

// Copies of canvas items on the clipboard, readable only by this program. It
// owns the copies (they belong to no scene) and deletes them with itself; the
// source items are never touched.
class ShapeMimeData : public QMimeData
{
    Q_OBJECT
public:
    // Copies the shapes and groups of the list, in order; anything else
    // (null, selection handles, plain Qt items) is skipped.
    explicit ShapeMimeData(const QList<QGraphicsItem *> &items);
    ~ShapeMimeData() override;

    // The held copies; they stay owned by this object.
    QList<QGraphicsItem *> items() const { return m_items; }
    // Hands one held copy over to the caller (e.g. into a scene), so that this
    // object no longer deletes it. Null when the item is not held.
    QGraphicsItem *takeItem(QGraphicsItem *item);

private:
    QList<QGraphicsItem *> m_items;
};
