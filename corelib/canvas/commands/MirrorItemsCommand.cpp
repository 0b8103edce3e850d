/*
 * Sets the mirror state of a shape or of a group's members, and sets the opposite state on undo.
 * Both directions go through mirror.
 */
#include "canvas/commands/MirrorItemsCommand.h"

#include "canvas/commands/CommandSupport.h"

#include <QObject>

MirrorItemsCommand::MirrorItemsCommand(DrawScene *scene, QGraphicsItem *item, bool mirrored, int kind)
    : m_scene(scene), m_item(item), m_mirrored(mirrored), m_kind(kind)
{
    setText(QObject::tr("Mirror Graphics Items"));
    m_centre = pivot();
}

QPointF MirrorItemsCommand::pivot() const
{
    if (CanvasItemCast::isGroup(m_item))
        return m_item->boundingRect().center();
    return m_item ? m_item->pos() : QPointF();
}

void MirrorItemsCommand::mirror(bool state)
{
    // Taken anew on each run, so the mirror line follows the group's present bounds.
    m_centre = pivot();
    const bool group = CanvasItemCast::isGroup(m_item);
    const QList<GraphicsItem *> shapes = CommandSupport::memberShapes(m_item);
    for (GraphicsItem *shape : shapes) {
        // The line is given relative to each shape: centre x 100 and shape x 70 give 30, while a
        // lone shape gets 0.
        if (m_kind == 0)
            shape->setHMirror(state, group ? m_centre.x() - shape->pos().x() : 0, 0);
        else
            shape->setVMirror(state, 0, group ? m_centre.y() - shape->pos().y() : 0);
    }
    CommandSupport::refreshGroup(m_scene, m_item);
    CommandSupport::announce(m_scene);
}

void MirrorItemsCommand::redo()
{
    mirror(m_mirrored);
}

void MirrorItemsCommand::undo()
{
    mirror(!m_mirrored);
}
