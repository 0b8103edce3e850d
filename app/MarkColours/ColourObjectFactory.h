#pragma once

#include "canvas/items/ItemRecords.h"

#include <QList>
#include <QPainterPath>
#include <QPair>
#include <QPointF>

#include <memory>

class QGraphicsItem;
class Quarvel;
struct FillBatch;

// Makes the vector objects that stand for a colour image's contours when it
// is marked, through the facade, without the canvas: no scene, no
// selection, no undo history.
class ColourObjectFactory
{
public:
    explicit ColourObjectFactory(Quarvel *facade);

    // A new vector object of the path, centred on it, owned by the caller;
    // null for an empty path.
    QGraphicsItem *makeObject(const QPainterPath &path) const;

    // A colour entry keeps fill distances in millimetres; objects in scene
    // units (50 per millimetre).
    static fillParam objectFill(fillParam entryFill);

    // The entry's marking parameters; its fill (objectFill) is written as
    // the object's fill setting 1 apart, once made (FillWidget::makeFill).
    void applyMark(QGraphicsItem *object, const MARK_PARAM &mark) const;

    // Fill settings asked for objects, to be made together off the
    // user-interface thread and only then written.
    struct PendingFills
    {
        QList<QPair<QGraphicsItem *, fillParam>> objects;
    };
    // The batch of every pending fill, asked of the objects as they stand
    // now (placed), for FillWidget::makeFill.
    std::shared_ptr<FillBatch> fillBatch(const PendingFills &pending) const;
    // Each object's fill setting 1, from the made batch.
    void writeFills(const PendingFills &pending, const std::shared_ptr<FillBatch> &made) const;

    // Turns the object to 0 degrees and puts its centre at the image item's
    // position moved by the offset (millimetres, image frame). Placed
    // whatever the canvas selection: the object is in no scene.
    void place(QGraphicsItem *object, QGraphicsItem *imageItem, const QPointF &offsetMm) const;

private:
    Quarvel *m_facade;
};
