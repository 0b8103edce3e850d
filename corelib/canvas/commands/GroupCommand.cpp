/*
 * Forms a group, dissolves one or sets its keep property, as m_mode selects. A creation keeps its
 * group object through undo and refills it on the next redo, while a dissolution records the
 * members that undo will put back. The destructor uses m_done and m_ownsGroup to tell whether a
 * group lying outside the scene is its own to delete.
 */
#include "canvas/commands/GroupCommand.h"

#include "canvas/commands/CommandSupport.h"
#include "canvas/items/GraphicsItemGroup.h"

GroupCommand::GroupCommand(DrawScene *scene, bool keep, int mode, GraphicsItemGroup *group,
                           const QList<QGraphicsItem *> &items, QUndoCommand *parent)
    : QUndoCommand(parent), m_scene(scene), m_keep(keep), m_mode(mode), m_group(group), m_items(items)
{
    if (scene)
        m_selection = scene->selectedItems();
    if (mode == SetKeep && group)
        m_oldKeep = group->property("keep").toBool();
    // If this list is empty, undo empties the whole group instead of taking out just the added
    // items.
    if (mode == Create && group)
        m_priorMembers = group->members();
    // Settled here because redo fills in m_group, after which a group made by this command looks
    // the same as one passed in.
    m_ownsGroup = mode == Create && !group;
}

// For a creation, m_done doubles as the unheldOnly switch: while done, a held mark means another
// command keeps the group out and will delete it; while undone, the mark is ignored.
GroupCommand::~GroupCommand()
{
    // A creation done still owns its group once that was dissolved outside
    // the history; a group it only added to belongs to its own creator.
    if (m_mode == Create && m_ownsGroup)
        qDeleteAll(CommandSupport::looseItems({m_group}, m_done));
    else if (m_mode == Dissolve && m_done)
        qDeleteAll(CommandSupport::looseItems({m_group}, false));
}

void GroupCommand::redo()
{
    m_done = true;
    if (!m_scene)
        return;
    switch (m_mode) {
    case Create:
        // True only when no group was passed and none has been made yet. After an undo the pointer
        // is still set, so redo refills the same object and pointers in later commands stay valid.
        if (!m_group) {
            m_group = m_scene->createGroup(m_items, true);
            m_group->setProperty("keep", m_keep);
            m_group->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
        } else {
            for (QGraphicsItem *item : std::as_const(m_items)) {
                // The group may itself be among the items, and it cannot become its own member.
                if (item == m_group)
                    continue;
                item->setSelected(false);
                m_group->addToGroup(item);
            }
            if (!m_group->scene())
                m_scene->addItem(m_group);
            m_group->updateCoordinate(false);
        }
        m_scene->clearSelection();
        m_group->setSelected(true);
        break;
    case Dissolve:
        if (m_group) {
            // Read before the group is destroyed, and again on each redo, so undo restores the
            // membership of that moment.
            m_items = m_group->members();
            m_scene->destroyGroup(m_group);
            m_group->setSelected(false);
            CommandSupport::setHeld(m_group, true);
        }
        break;
    case SetKeep:
        if (m_group) {
            m_group->setProperty("keep", m_keep);
            m_group->setSelected(true);
        }
        break;
    default:
        break;
    }
}

void GroupCommand::undo()
{
    m_done = false;
    if (!m_scene)
        return;
    switch (m_mode) {
    case Create:
        if (m_group && !m_priorMembers.isEmpty()) {
            // Only what this command added leaves a group that existed
            // before; dissolving it would lose its own members on redo.
            QList<QGraphicsItem *> added;
            for (QGraphicsItem *item : std::as_const(m_items)) {
                // If the group held A and B and the command was given B and C, only C is taken
                // out. The parent check passes over an item that has left the group since.
                if (item != m_group && !m_priorMembers.contains(item) && item->parentItem() == m_group)
                    added.append(item);
            }
            m_group->removeMembers(added);
            m_scene->removeAddItems(m_group, m_group->members());
        } else if (m_group && m_group->scene()) {
            m_scene->destroyGroup(m_group);
        } else if (m_group) {
            // Dissolved meanwhile outside the history (a temporary group).
            m_group->removeMembers(m_group->members());
        }
        break;
    case Dissolve:
        if (m_group) {
            CommandSupport::setHeld(m_group, false);
            for (QGraphicsItem *item : std::as_const(m_items)) {
                item->setSelected(false);
                m_group->addToGroup(item);
            }
            m_group->updateCoordinate(false);
            if (!m_group->scene())
                m_scene->addItem(m_group);
        }
        break;
    case SetKeep:
        if (m_group)
            m_group->setProperty("keep", m_oldKeep);
        break;
    default:
        break;
    }
    if (m_group)
        m_group->setSelected(true);
}
