/*
 * Collects the moves for one item at construction, then replays them forwards on redo and
 * backwards on undo. Either way the group is refreshed and the change announced once, after the
 * last move, so neither step sees a half-moved group.
 */
#include "GroupedMoveCommand.h"

#include "CommandSupport.h"
#include "MoveShapeCommand.h"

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
    for (MoveShapeCommand *move : std::as_const(m_moves))
        move->redo();
    CommandSupport::refreshGroup(m_scene, m_item);
    CommandSupport::announce(m_scene);
}

void GroupedMoveCommand::undo()
{
    // Backwards, so that moves touching the same item unwind from last to first.
    for (auto it = m_moves.crbegin(); it != m_moves.crend(); ++it)
        (*it)->undo();
    CommandSupport::refreshGroup(m_scene, m_item);
    CommandSupport::announce(m_scene);
}
