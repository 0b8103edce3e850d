/*
 * Adds an item on redo and takes it out on undo, keeping the optional list in step. m_done records
 * which of the two ran last, and the destructor uses it to find out whether the item is left for
 * it to delete.
 */
#include "canvas/commands/AddShapeCommand.h"

#include "canvas/commands/CommandSupport.h"

#include <QGraphicsItem>

AddShapeCommand::AddShapeCommand(QGraphicsItem *item, DrawScene *scene, QList<QGraphicsItem *> *itemList,
                                 QUndoCommand *parent)
    : QUndoCommand(parent), m_item(item), m_scene(scene), m_position(item ? item->pos() : QPointF()),
      m_itemList(itemList)
{
}

AddShapeCommand::~AddShapeCommand()
{
    qDeleteAll(CommandSupport::looseItems({m_item}, m_done));
}

void AddShapeCommand::redo()
{
    m_done = true;
    if (!m_item || !m_scene)
        return;
    // An item already in a scene is neither added nor listed a second time.
    if (!m_item->scene()) {
        m_scene->addItem(m_item);
        if (m_itemList)
            m_itemList->append(m_item);
    }
    m_item->setPos(m_position);
    m_scene->update();
}

void AddShapeCommand::undo()
{
    m_done = false;
    if (!m_item || !m_scene)
        return;
    m_scene->removeItem(m_item);
    if (m_itemList)
        m_itemList->removeOne(m_item);
    m_scene->update();
}
