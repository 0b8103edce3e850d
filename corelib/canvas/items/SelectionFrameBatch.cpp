#include "canvas/items/SelectionFrameBatch.h"

#include <QPainter>

namespace {
thread_local SelectionFrameBatch *openBatch = nullptr;
} // namespace

SelectionFrameBatch::SelectionFrameBatch(const QPaintDevice *device) : m_device(device), m_outer(openBatch)
{
    openBatch = this;
}

SelectionFrameBatch::~SelectionFrameBatch()
{
    openBatch = m_outer;
}

void SelectionFrameBatch::reserve(qsizetype frames)
{
    m_lines.reserve(4 * frames);
}

bool SelectionFrameBatch::collect(const QPainter *painter, const QRectF &frame)
{
    if (!openBatch || painter->device() != openBatch->m_device)
        return false;
    // A rotated item has a rotated frame: the corners are mapped, not the
    // rectangle. One corner at a time, as a polygon would be mapped, without
    // building one for every item.
    const QTransform &t = painter->worldTransform();
    const QPointF corners[4] = {t.map(frame.topLeft()), t.map(frame.topRight()), t.map(frame.bottomRight()),
                                t.map(frame.bottomLeft())};
    QList<QLineF> &lines = openBatch->m_lines;
    const qsizetype at = lines.size();
    lines.resize(at + 4);
    QLineF *edges = lines.data() + at;
    for (int i = 0; i < 4; ++i)
        edges[i] = QLineF(corners[i], corners[(i + 1) % 4]);
    return true;
}

void SelectionFrameBatch::draw(QPainter *painter, const QPen &pen)
{
    if (m_lines.isEmpty())
        return;
    painter->save();
    painter->resetTransform();
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // A one-pixel frame needs no smoothing; smoothed, its lines cost several
    // times the items' own outlines.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->drawLines(m_lines);
    painter->restore();
    m_lines.clear();
}
