#pragma once

#include "text/IGlyphCallback.h"

#include <QList>
#include <QPainterPath>
#include <QPointF>

// Collects the strokes of SHX text and turns them into an open path. A
// polyline left with a single point is a pen position, not a stroke, and
// never reaches the path.
class WidthGlyphCallback : public IGlyphCallback
{
public:
    WidthGlyphCallback() = default;
    virtual ~WidthGlyphCallback() = default;

    void beginPolyline(int kind) override;
    void addPoint(double x, double y) override;
    void endPolyline() override;

    QPainterPath toPainterPath();
    void clear();

    // Moves the pending start point of the next stroke (a last polyline of
    // exactly one point) along x; the renderer applies character spacing
    // with it.
    void shiftPendingStart(double dx);

    const QList<QList<QPointF>> &polylines() const { return m_polylines; }
    double firstX() const { return m_firstX; }
    double lastX() const { return m_lastX; }

private:
    QList<QList<QPointF>> m_polylines;
    double m_firstX = 0.0;
    double m_lastX = 0.0;
};
