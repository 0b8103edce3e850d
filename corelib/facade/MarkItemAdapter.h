#pragma once

#include "markdata/MarkItemView.h"

#include <QJsonArray>
#include <QPolygonF>

#include <QList>
#include <QPointF>

class DataGeneration;
class QGraphicsItem;

// Turns canvas items into the flat views the mark-data generator reads, and
// hands the power words it computed back to the items. Reads the items
// without a lock: they must not change during a run.
class MarkItemAdapter
{
public:
    // A shape of this model: not null and of the shape item type. Groups,
    // handles and foreign items are not.
    static bool isCanvasItem(const QGraphicsItem *item);
    // Where the generator places the item's points: its scene position, so a
    // member of a moved group is marked where it is shown.
    static QPointF itemPosition(const QGraphicsItem *item);

    // One view per entry, in order. Entries that are not shapes, and shapes
    // of a kind the generator cannot read yet, give views it skips.
    static MarkItemView view(const QGraphicsItem *item);
    static QList<MarkItemView> views(const QList<QGraphicsItem *> &items);

    // Stores the power word of every view the generator wrote into the
    // laser parameters of its item; views and items correspond by position.
    static void writePowerWords(const QList<QGraphicsItem *> &items, const QList<MarkItemView> &views);

    // Runs the image processing the views carry, on the calling thread.
    static void processImages(QList<MarkItemView> &views);
    // Hands each image item what its run computed: the processed image it
    // then shows and, for dot modes, the dot rows. On the user-interface
    // thread, like the power words; items gone are null and skipped.
    static void writeImageResults(const QList<QGraphicsItem *> &items, const QList<MarkItemView> &views);

    // The generator's contour words for a polyline of a canvas item, placed
    // at the item's position with the item's power word; nothing for a
    // non-shape.
    static void genContourData(DataGeneration &gen, const QPolygonF &polyline, const QGraphicsItem *item,
                               int rotaryAxis, quint32 settle, QPointF &currentPoint, QPointF &previousPoint,
                               bool mirrorX, bool mirrorY, QList<quint64> &words, double &segmentTime,
                               quint32 &lastCornerDelay);
    // The job's words for canvas items in marking order; the power word of
    // each printed shape goes back into its laser parameters.
    static QList<quint64> genMarkWords(DataGeneration &gen, const QList<QGraphicsItem *> &items,
                                       QJsonArray &segments);
};
