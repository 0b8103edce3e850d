/*
 * Duplicates the given shapes and groups once, at construction, then puts the same copies into the
 * scene and takes them out. The first redo also shifts and selects them; later ones add them where
 * they already stand. A reference group is dissolved by redo and refilled by undo from the members
 * recorded in the constructor.
 */
#include "canvas/commands/PasteCommand.h"

#include "canvas/commands/CommandSupport.h"

#include <QDebug>
#include <QHash>

PasteCommand::PasteCommand(DrawScene *scene, DrawView *view, QGraphicsItem *referenceItem,
                           const QList<QGraphicsItem *> &clipboardItems)
    : m_scene(scene), m_view(view), m_clipboardItems(clipboardItems)
{
    QRectF bounds;
    for (QGraphicsItem *item : clipboardItems)
        bounds = bounds.united(item->mapRectToScene(item->boundingRect()));
    // Originals spanning 100 in scene coordinates give an offset of 120, which leaves a gap of 20.
    m_offset = QPointF(bounds.width() + 20, 0);

    QHash<QGraphicsItem *, QGraphicsItem *> copyOf;
    for (QGraphicsItem *item : clipboardItems) {
        if (!CanvasItemCast::isShapeOrGroup(item))
            continue;
        if (QGraphicsItem *copy = CanvasItemCast::duplicate(item)) {
            m_copies.append(copy);
            copyOf.insert(item, copy);
        }
    }
    // A second pass, because a child may come before its parent in the list. A copy whose
    // original's parent was not copied stays without a parent.
    for (QGraphicsItem *item : clipboardItems) {
        QGraphicsItem *copy = copyOf.value(item);
        QGraphicsItem *parentCopy = copyOf.value(item->parentItem());
        if (copy && parentCopy)
            copy->setParentItem(parentCopy);
    }
    if (CanvasItemCast::isGroup(referenceItem)) {
        m_referenceGroup = static_cast<GraphicsItemGroup *>(referenceItem);
        m_referenceMembers = m_referenceGroup->members();
    }
}

PasteCommand::~PasteCommand()
{
    using CommandSupport::looseItems;
    // The reference group is taken despite its held mark, which this command's redo set. A marked
    // copy is left to the command that holds it.
    if (m_done)
        qDeleteAll(looseItems(m_copies, true) + looseItems({m_referenceGroup}, false));
    else
        qDeleteAll(looseItems(m_copies, false));
}

void PasteCommand::redo()
{
    m_done = true;
    if (!m_scene)
        return;
    if (m_firstRedo) {
        m_firstRedo = false;
        for (QGraphicsItem *copy : std::as_const(m_copies)) {
            // A copy with a parent enters the scene together with that parent.
            if (!copy->parentItem())
                m_scene->addItem(copy);
            copy->setPos(copy->pos() + m_offset);
            copy->setSelected(true);
            CommandSupport::refreshGroup(m_scene, copy);
        }
    } else {
        m_scene->clearSelection();
        qDebug() << "clearSelection";
        for (QGraphicsItem *copy : std::as_const(m_copies)) {
            if (!copy->parentItem())
                m_scene->addItem(copy);
            CommandSupport::refreshGroup(m_scene, copy);
        }
    }
    if (m_referenceGroup) {
        m_scene->destroyGroup(m_referenceGroup);
        CommandSupport::setHeld(m_referenceGroup, true);
    }
    CommandSupport::announce(m_scene);
}

void PasteCommand::undo()
{
    m_done = false;
    if (!m_scene)
        return;
    for (QGraphicsItem *copy : std::as_const(m_copies)) {
        // Children leave with their parent, and removeItem does not delete, so the copies survive
        // for the next redo.
        if (copy->scene() && !copy->parentItem())
            m_scene->removeItem(copy);
    }
    if (m_referenceGroup) {
        // A mark left behind would keep the command that made this group from deleting it later.
        CommandSupport::setHeld(m_referenceGroup, false);
        for (QGraphicsItem *member : std::as_const(m_referenceMembers)) {
            member->setSelected(false);
            m_referenceGroup->addToGroup(member);
        }
        m_referenceGroup->updateCoordinate(false);
        m_referenceGroup->setSelected(true);
        if (!m_referenceGroup->scene())
            m_scene->addItem(m_referenceGroup);
    }
    CommandSupport::announce(m_scene);
}
