/*
 * Declares an undo command that treats the moves of an item's shapes as a single step.
 */
#pragma once

#include "QuarvelGlobal.h"

#include <QList>
#include <QPointF>
#include <QUndoCommand>

class DrawScene;
class MoveShapeCommand;
class QGraphicsItem;
class QUndoStack;

// Moves a shape, or every member shape of a group, by one offset.
class GroupedMoveCommand : public QUndoCommand
{
public:
    GroupedMoveCommand(DrawScene *scene, QUndoStack *undoStack, QGraphicsItem *item, const QPointF &offset,
                       QUndoCommand *parent = nullptr, bool alreadyMoved = false);
    void undo() override;
    void redo() override;

    QPointF offset() const { return m_offset; }

private:
    DrawScene *m_scene;
    QUndoStack *m_undoStack;
    QGraphicsItem *m_item;
    QPointF m_offset;
    bool m_alreadyMoved;
    // Borrowed pointers: the moves are children of this command, and QUndoCommand deletes its
    // children with itself.
    QList<MoveShapeCommand *> m_moves;
};
