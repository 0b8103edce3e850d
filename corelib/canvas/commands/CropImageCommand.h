#pragma once

#include "imported/GraphicsImgShape.h"

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QUndoCommand>

class DrawScene;
class GraphicsItemGroup;
class QGraphicsItem;

// Crops an image item to the outline of a cutter item, which leaves the
// canvas. Undo puts back the picture, its file path, transform and position
// and returns the cutter to the canvas and to the group it was taken from.
// Destroyed while done, it deletes the cutter and the groups it dissolved
// once they are loose, as a deletion would.
class CropImageCommand : public QUndoCommand
{
public:
    // cropPath: the cutter's outline in image pixels, origin at the image's
    // top-left corner; targetPos: where the cut image goes (the cutter's
    // position). restorePath is what an undo leaves as crop path (empty).
    CropImageCommand(GraphicsImgShape *image, const QPainterPath &restorePath, const QPainterPath &cropPath,
                     const QPointF &imagePos, const QPointF &targetPos, QGraphicsItem *cutter, DrawScene *scene,
                     QUndoCommand *parent = nullptr);
    ~CropImageCommand() override;
    void redo() override;
    void undo() override;

    // Whether the last redo cut the image.
    bool cropped() const { return m_cropped; }

private:
    GraphicsImgShape *m_image;
    QPainterPath m_restorePath;
    QPainterPath m_cropPath;
    QPointF m_imagePos;
    QPointF m_targetPos;
    QGraphicsItem *m_cutter;
    DrawScene *m_scene;
    GraphicsImgShape::PictureState m_before;
    QPainterPath m_cropPathBefore;
    GraphicsItemGroup *m_group = nullptr;
    QList<QGraphicsItem *> m_dissolved;
    bool m_cropped = false;
    bool m_done = false;
};
