/*
 * Replaces one set of items by another as a single undo step, and owns whichever set is out of the
 * scene. Redo and undo each record themselves in m_done, from which the destructor tells which
 * items may be left without a scene.
 */
#include "canvas/commands/CombileShapeCommand.h"

#include "canvas/commands/CommandSupport.h"

#include <QGraphicsItem>

CombileShapeCommand::CombileShapeCommand(const QList<QGraphicsItem *> &itemsToAdd,
                                         const QList<QGraphicsItem *> &itemsToRemove, DrawScene *scene,
                                         QList<QGraphicsItem *> *itemList)
    : m_add(itemsToAdd), m_remove(itemsToRemove), m_scene(scene)
{
    Q_UNUSED(itemList)
}

CombileShapeCommand::~CombileShapeCommand()
{
    using CommandSupport::looseItems;
    // After a redo, both lists are searched for items to delete; after an undo only the added ones
    // are, because the removed ones are back in the scene.
    qDeleteAll(m_done ? looseItems(m_remove, false) + looseItems(m_add, true) : looseItems(m_add, false));
}

void CombileShapeCommand::redo()
{
    m_done = true;
    if (!m_scene)
        return;
    for (QGraphicsItem *item : std::as_const(m_add)) {
        if (!item->scene())
            m_scene->addItem(item);
    }
    for (QGraphicsItem *item : std::as_const(m_remove)) {
        item->setSelected(false);
        if (item->scene())
            item->scene()->removeItem(item);
        // Marked as held once it is out of the scene; undo() clears the mark before putting the
        // item back.
        CommandSupport::setHeld(item, true);
    }
}

void CombileShapeCommand::undo()
{
    m_done = false;
    if (!m_scene)
        return;
    for (QGraphicsItem *item : std::as_const(m_add)) {
        item->setSelected(false);
        if (item->scene())
            item->scene()->removeItem(item);
    }
    for (QGraphicsItem *item : std::as_const(m_remove)) {
        CommandSupport::setHeld(item, false);
        if (!item->scene())
            m_scene->addItem(item);
    }
    m_scene->update();
}
