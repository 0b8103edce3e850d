#pragma once

#include "QuarvelGlobal.h"

#include <QLineF>
#include <QList>

#include <vector>

class QPaintDevice;
class QPainter;
class QPen;
class QRectF;

// The selection frames one repaint of a view collects from its items and
// strokes together over them, in one call. With thousands of selected items
// one painter call per frame costs more than drawing the lines. While a batch
// is open on this thread, the frames painted on its device go into it; any
// other frame (an item painted into an image, a scene rendered elsewhere) is
// drawn at once as before.
class SelectionFrameBatch
{
public:
    explicit SelectionFrameBatch(const QPaintDevice *device);
    ~SelectionFrameBatch();
    SelectionFrameBatch(const SelectionFrameBatch &) = delete;
    SelectionFrameBatch &operator=(const SelectionFrameBatch &) = delete;

    // Room for that many frames, so collecting does not grow the list.
    void reserve(qsizetype frames);
    // Adds the rectangle, in the painter's current coordinates, to the batch
    // open on this thread for the painter's device; false when there is none.
    static bool collect(const QPainter *painter, const QRectF &frame);
    // Strokes the collected frames with pen in device coordinates and
    // empties the batch.
    void draw(QPainter *painter, const QPen &pen);
    qsizetype lineCount() const { return m_lines.size(); }
    qsizetype frameCount() const { return m_lines.size() / 4; }

private:
    const QPaintDevice *m_device;
    QList<QLineF> m_lines;
    SelectionFrameBatch *m_outer;
};
