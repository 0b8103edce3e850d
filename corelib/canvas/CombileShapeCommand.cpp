/*
 * Swaps one set of items for another: redo puts in the added items and takes out the removed ones,
 * and undo does the reverse.
 */
#include "CombileShapeCommand.h"

#include "DrawScene.h"

#include <QGraphicsItem>

CombileShapeCommand::CombileShapeCommand(const QList<QGraphicsItem *> &itemsToAdd,
                                         const QList<QGraphicsItem *> &itemsToRemove, DrawScene *scene,
                                         QList<QGraphicsItem *> *itemList)
    : m_add(itemsToAdd), m_remove(itemsToRemove), m_scene(scene)
{
    Q_UNUSED(itemList)
}

void CombileShapeCommand::redo()
{
    if (!m_scene)
        return;
    for (QGraphicsItem *item : std::as_const(m_add)) {
        // Items that are already in a scene are left there, so redo also works when the caller has
        // placed them beforehand.
        if (!item->scene())
            m_scene->addItem(item);
    }
    for (QGraphicsItem *item : std::as_const(m_remove)) {
        // An item keeps its selected flag outside a scene, so without this it would come back
        // selected on undo.
        item->setSelected(false);
        if (item->scene())
            item->scene()->removeItem(item);
    }
}

void CombileShapeCommand::undo()
{
    if (!m_scene)
        return;
    for (QGraphicsItem *item : std::as_const(m_add)) {
        item->setSelected(false);
        if (item->scene())
            item->scene()->removeItem(item);
    }
    for (QGraphicsItem *item : std::as_const(m_remove)) {
        if (!item->scene())
            m_scene->addItem(item);
    }
    m_scene->update();
}
