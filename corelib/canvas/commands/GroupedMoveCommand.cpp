/*
 * Moves an item through one child MoveShapeCommand per shape, built in the constructor. redo and
 * undo run the children through runMoves and do not call the base class, which would run them a
 * second time.
 */
#include "canvas/commands/GroupedMoveCommand.h"

#include "canvas/commands/CommandSupport.h"
#include "canvas/commands/MoveShapeCommand.h"

#include <QObject>

GroupedMoveCommand::GroupedMoveCommand(DrawScene *scene, QUndoStack *undoStack, QGraphicsItem *item,
                                       const QPointF &offset, QUndoCommand *parent, bool alreadyMoved)
    : QUndoCommand(parent), m_scene(scene), m_undoStack(undoStack), m_item(item), m_offset(offset),
      m_alreadyMoved(alreadyMoved)
{
    setText(QObject::tr("Move Graphics Items"));
    CommandSupport::appendChildMoves(this, m_moves, item, offset, alreadyMoved);
}

void GroupedMoveCommand::redo()
{
    CommandSupport::runMoves(m_moves, true, m_scene, m_item);
}

void GroupedMoveCommand::undo()
{
    CommandSupport::runMoves(m_moves, false, m_scene, m_item);
}
