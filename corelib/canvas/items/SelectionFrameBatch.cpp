#include "canvas/items/SelectionFrameBatch.h"

#include <QPainter>
#include <QPolygonF>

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

bool SelectionFrameBatch::collect(const QPainter *painter, const QRectF &frame)
{
    if (!openBatch || painter->device() != openBatch->m_device)
        return false;
    // A rotated item has a rotated frame: the corners are mapped, not the
    // rectangle.
    const QPolygonF corners = painter->worldTransform().map(QPolygonF(frame));
    if (corners.size() < 4)
        return true;
    QList<QLineF> &lines = openBatch->m_lines;
    for (int i = 0; i < 4; ++i)
        lines.append(QLineF(corners.at(i), corners.at((i + 1) % 4)));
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
