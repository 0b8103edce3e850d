#pragma once

#include "QuarvelGlobal.h"

#include <QPointF>
#include <QUndoCommand>

class QGraphicsItem;

// Moves one item by an offset. With the skip switch set the first redo
// leaves the item alone: the mouse has already moved it.
class MoveShapeCommand : public QUndoCommand
{
public:
    MoveShapeCommand(QGraphicsItem *item, const QPointF &offset, int skipFirstRedo, QUndoCommand *parent = nullptr);
    void undo() override;
    void redo() override;

private:
    void reselect();

    QGraphicsItem *m_item;
    QPointF m_offset;
    int m_skipFirstRedo;
};
