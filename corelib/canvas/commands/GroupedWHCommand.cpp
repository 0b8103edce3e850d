/*
 * Scales an item by two factors and undoes that with their reciprocals, so 2 and 0.5 are reversed
 * by 0.5 and 2. Both directions share scale, which announces even when it changed nothing.
 */
#include "canvas/commands/GroupedWHCommand.h"

#include "canvas/commands/CommandSupport.h"

#include <QObject>

GroupedWHCommand::GroupedWHCommand(DrawScene *scene, QUndoStack *undoStack, QGraphicsItem *item, int value,
                                   double sx, double sy, QUndoCommand *parent)
    : QUndoCommand(parent), m_scene(scene), m_undoStack(undoStack), m_item(item), m_sx(sx), m_sy(sy),
      m_value(value)
{
    setText(QObject::tr("WH Graphics Items"));
}

void GroupedWHCommand::scale(double sx, double sy)
{
    // A zero factor would lose the size for good.
    if (m_item && sx != 0 && sy != 0) {
        CanvasItemCast::visit(m_item, [sx, sy](auto *shape) {
            shape->stretch(-1, sx, sy, shape->opposite(-1));
            shape->stretched = false;
            shape->updateCoordinate(true);
        });
        // Outside a scene the cast yields null, and refreshGroup then does nothing.
        CommandSupport::refreshGroup(qobject_cast<DrawScene *>(m_item->scene()), m_item);
    }
    CommandSupport::announce(m_scene);
}

void GroupedWHCommand::redo()
{
    scale(m_sx, m_sy);
}

void GroupedWHCommand::undo()
{
    scale(1 / m_sx, 1 / m_sy);
}
