/*
 * Shifts an item by an offset or back again, then selects it and repaints the scene's views. An
 * item outside a scene is still moved, but not selected.
 */
#include "canvas/commands/MoveShapeCommand.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>

MoveShapeCommand::MoveShapeCommand(QGraphicsItem *item, const QPointF &offset, int skipFirstRedo,
                                   QUndoCommand *parent)
    : QUndoCommand(parent), m_item(item), m_offset(offset), m_skipFirstRedo(skipFirstRedo)
{
}

void MoveShapeCommand::reselect()
{
    if (QGraphicsScene *scene = m_item->scene()) {
        scene->clearSelection();
        m_item->setSelected(true);
        const QList<QGraphicsView *> views = scene->views();
        for (QGraphicsView *view : views)
            view->viewport()->update();
    }
}

void MoveShapeCommand::redo()
{
    if (m_skipFirstRedo || !m_item)
        return;
    m_item->moveBy(m_offset.x(), m_offset.y());
    reselect();
}

void MoveShapeCommand::undo()
{
    if (!m_item)
        return;
    m_item->moveBy(-m_offset.x(), -m_offset.y());
    reselect();
    // The item is back at its start, so the next redo must really move it; until an undo, redo
    // keeps skipping.
    m_skipFirstRedo = 0;
}
