/*
 * Turns a shape or the members of a group, and turns them back. Both directions go through turn,
 * whose argument of 1 or -1 sets the sign of the angle added to each shape.
 */
#include "canvas/commands/GroupedRotateCommand.h"

#include "canvas/commands/CommandSupport.h"

#include <QObject>

GroupedRotateCommand::GroupedRotateCommand(DrawScene *scene, QGraphicsItem *item, double angle)
    : m_scene(scene), m_item(item), m_angle(angle)
{
    setText(QObject::tr("Move Graphics Items"));
    m_centre = pivot();
    // For a lone shape the angle is a target, not a step: a shape at 30 asked for 45 stores 15,
    // and undo subtracts that 15.
    if (CanvasItemCast::isShape(item))
        m_angleStep = angle - static_cast<GraphicsItem *>(item)->angle;
}

QPointF GroupedRotateCommand::pivot() const
{
    if (CanvasItemCast::isGroup(m_item))
        return m_item->boundingRect().center();
    return m_item ? m_item->pos() : QPointF();
}

void GroupedRotateCommand::turn(double direction)
{
    // The bounds of turned members are not centred where the unturned ones
    // were, so undo turns back about the pivot the redo used.
    if (direction > 0)
        m_centre = pivot();
    if (CanvasItemCast::isGroup(m_item)) {
        const QList<GraphicsItem *> shapes = CommandSupport::memberShapes(m_item);
        for (GraphicsItem *shape : shapes) {
            // The centre is passed relative to the shape's position: centre (100, 50) and shape
            // (80, 50) give (20, 0).
            const QPointF c = m_centre - shape->pos();
            shape->rotateTo(shape->angle + direction * m_angle, c.x(), c.y());
        }
        CommandSupport::refreshGroup(m_scene, m_item);
    } else if (CanvasItemCast::isShape(m_item)) {
        auto *shape = static_cast<GraphicsItem *>(m_item);
        shape->rotateTo(shape->angle + direction * m_angleStep, 0, 0);
    }
    CommandSupport::announce(m_scene);
}

void GroupedRotateCommand::redo()
{
    turn(1);
}

void GroupedRotateCommand::undo()
{
    turn(-1);
}
