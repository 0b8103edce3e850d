#pragma once

#include "QuarvelGlobal.h"

#include <QPointF>
#include <QUndoCommand>

class QGraphicsItem;

// A stretch by a handle. The first redo only names the command (the mouse
// has stretched the item already); consecutive stretches of one item by one
// handle merge, and a merge remembers the handle that ends up opposite when
// the stretch turned the item over, so that undo pulls the right side.
// A zero factor cannot be undone and is refused: the command does nothing.
class ResizeShapeCommandScale : public QUndoCommand
{
public:
    enum { Id = 1234 };

    ResizeShapeCommandScale(QGraphicsItem *item, int handle, const QPointF &scale);
    void undo() override;
    void redo() override;
    int id() const override { return Id; }
    bool mergeWith(const QUndoCommand *other) override;

    int handle() const { return m_handle; }
    int flippedHandle() const { return m_flippedHandle; }
    QPointF scale() const { return QPointF(m_sx, m_sy); }

    // The handle opposite handle after a stretch by (sx, sy), 0 when none.
    static int flippedHandleFor(int handle, double sx, double sy);

private:
    bool refused() const { return m_sx == 0 || m_sy == 0; }
    void apply(int handle, double sx, double sy);

    QGraphicsItem *m_item;
    int m_handle;
    int m_flippedHandle = 0;
    double m_sx;
    double m_sy;
    bool m_firstRedo = true;
};
