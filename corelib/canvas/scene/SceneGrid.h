#pragma once

#include "QuarvelGlobal.h"

#include <QRect>
#include <QSize>

class QPainter;

// Painter of the canvas grid: dashed lines every spacing units, counted out
// from the centre of the work area so a line always runs through the centre.
class SceneGrid
{
public:
    explicit SceneGrid(const QSize &spacing = QSize(250, 250)) : m_spacing(spacing) {}

    QSize spacing() const { return m_spacing; }
    void setSpacing(const QSize &spacing) { m_spacing = spacing; }

    // Leaves the dashed grid pen set on the painter.
    void paintGrid(QPainter *painter, const QRect &rect) const;

private:
    QSize m_spacing;
};
