/*
 * Cuts an image to a path and takes the cutter off the scene, keeping what is needed to reverse
 * both. The constructor saves the picture state and crop path. redo dissolves the selected groups
 * that lack the keep property, then crops, and goes on to move the image and remove the cutter
 * only if the crop succeeded. undo restores the saved state, returns the cutter and refills the
 * group noted in m_group.
 */
#include "canvas/commands/CropImageCommand.h"

#include "canvas/commands/CommandSupport.h"
#include "canvas/items/GraphicsItemGroup.h"
#include "canvas/scene/DrawScene.h"

#include <QCoreApplication>

CropImageCommand::CropImageCommand(GraphicsImgShape *image, const QPainterPath &restorePath,
                                   const QPainterPath &cropPath, const QPointF &imagePos, const QPointF &targetPos,
                                   QGraphicsItem *cutter, DrawScene *scene, QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_image(image)
    , m_restorePath(restorePath)
    , m_cropPath(cropPath)
    , m_imagePos(imagePos)
    , m_targetPos(targetPos)
    , m_cutter(cutter)
    , m_scene(scene)
{
    if (image) {
        m_before = image->pictureState();
        m_cropPathBefore = image->cropPath();
    }
    setText(QCoreApplication::translate("CropImageCommand", "Crop Image"));
}

CropImageCommand::~CropImageCommand()
{
    if (!m_done)
        return;
    QList<QGraphicsItem *> held = m_dissolved;
    // The cutter left the scene only if the last redo cut the image. It may be null, which
    // looseItems skips; it also ignores the held mark here, since redo set that mark itself.
    if (m_cropped)
        held.prepend(m_cutter);
    qDeleteAll(CommandSupport::looseItems(held, false));
}

void CropImageCommand::redo()
{
    if (!m_image)
        return;
    m_done = true;
    m_group = nullptr;
    if (m_scene) {
        // This list is a copy, so deselecting groups inside the loop does not disturb it and its
        // last entry can still be examined afterwards.
        const QList<QGraphicsItem *> selected = m_scene->selectedItems();
        for (QGraphicsItem *item : selected) {
            if (!CanvasItemCast::isGroup(item))
                continue;
            auto *group = static_cast<GraphicsItemGroup *>(item);
            if (!group->property("keep").toBool()) {
                m_scene->destroyGroup(group);
                group->setSelected(false);
                CommandSupport::setHeld(group, true);
                if (!m_dissolved.contains(group))
                    m_dissolved.append(group);
            }
        }
        if (!selected.isEmpty() && CanvasItemCast::isGroup(selected.last()))
            m_group = static_cast<GraphicsItemGroup *>(selected.last());
    }

    bool ok = true;
    m_cropped = m_image->cropByPath(m_cropPath, ok, false);
    if (m_cropped)
        m_image->setPos(m_targetPos);
    m_image->refreshDisplayImage();
    // A cut that failed leaves the cutter where it is.
    if (m_cropped && m_cutter && m_cutter->scene()) {
        m_cutter->setSelected(false);
        // removeItem hands ownership to the caller. The held mark then keeps a command that added
        // the cutter from deleting it too.
        m_cutter->scene()->removeItem(m_cutter);
        CommandSupport::setHeld(m_cutter, true);
    }
    m_image->update();
    if (m_scene) {
        m_scene->clearSelection();
        if (m_image->scene() == m_scene)
            m_image->setSelected(true);
        m_scene->update();
    }
}

void CropImageCommand::undo()
{
    if (!m_image)
        return;
    m_done = false;
    m_image->restorePictureState(m_before);
    bool ok = true;
    // With no restore path given, the image gets back the crop path it had at construction.
    m_image->cropByPath(m_restorePath.isEmpty() ? m_cropPathBefore : m_restorePath, ok, true);
    if (m_cutter)
        m_cutter->setSelected(false);
    m_image->setSelected(false);
    m_image->setPos(m_imagePos);
    m_image->refreshDisplayImage();
    if (m_cropped && m_cutter && m_scene && !m_cutter->scene()) {
        m_scene->addItem(m_cutter);
        CommandSupport::setHeld(m_cutter, false);
    }
    if (m_group && m_scene) {
        m_image->setSelected(false);
        m_group->addToGroup(m_image);
        if (m_cutter)
            m_group->addToGroup(m_cutter);
        if (!m_group->scene())
            m_scene->addItem(m_group);
        CommandSupport::setHeld(m_group, false);
        // The group is on the scene again, so it must not stay listed for deletion; a later redo
        // lists it anew if it dissolves it.
        m_dissolved.removeAll(m_group);
        m_group->updateCoordinate(false);
        m_scene->clearSelection();
        m_group->setSelected(true);
    }
    m_image->update();
    if (m_scene)
        m_scene->update();
}
