#include "canvas/commands/SelectionMoveCommand.h"

#include "canvas/commands/CommandSupport.h"

#include <QObject>

SelectionMoveCommand::SelectionMoveCommand(DrawScene *scene, const QList<QGraphicsItem *> &items,
                                           const QPointF &offset, bool alreadyMoved, QUndoCommand *parent)
    : QUndoCommand(parent), m_scene(scene), m_items(items), m_offset(offset), m_skipFirstRedo(alreadyMoved)
{
    setText(QObject::tr("Move Graphics Items"));
}

void SelectionMoveCommand::redo()
{
    moveAll(m_skipFirstRedo ? QPointF() : m_offset, m_skipFirstRedo && m_itemsAreSelection);
    m_skipFirstRedo = false;
}

void SelectionMoveCommand::undo()
{
    moveAll(-m_offset, false);
}

void SelectionMoveCommand::moveAll(const QPointF &offset, bool keepSelection)
{
    // As the keys do: one repaint of the scene instead of one per item.
    if (m_scene && m_items.size() > 1 && !offset.isNull())
        m_scene->update();
    // As a single move does: the shapes move, a group is then rebuilt
    // around its members, also when the keys have moved it already.
    for (QGraphicsItem *item : std::as_const(m_items)) {
        if (!offset.isNull()) {
            const QList<GraphicsItem *> shapes = CommandSupport::memberShapes(item);
            for (GraphicsItem *shape : shapes)
                shape->moveBy(offset.x(), offset.y());
        }
        CommandSupport::refreshGroup(m_scene, item);
    }

    // The moved items become the selection again, as after a single move;
    // left alone when they are the selection already, which a large
    // selection would otherwise pay for twice.
    if (m_scene && !keepSelection) {
        bool same = m_scene->selectedItems().size() == m_items.size();
        for (qsizetype i = 0; same && i < m_items.size(); ++i)
            same = m_items.at(i)->isSelected();
        if (!same) {
            m_scene->clearSelection();
            for (QGraphicsItem *item : std::as_const(m_items))
                item->setSelected(true);
        }
    }
    CommandSupport::announce(m_scene);
}
