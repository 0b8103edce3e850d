#pragma once

#include "QuarvelGlobal.h"

#include <QPointF>
#include <QUndoCommand>

class DrawScene;
class QGraphicsItem;

// Sets the horizontal (kind 0) or vertical (other kinds) mirror of a shape
// about its centre, or of every member of a group about the group's centre
// line.
class MirrorItemsCommand : public QUndoCommand
{
public:
    MirrorItemsCommand(DrawScene *scene, QGraphicsItem *item, bool mirrored, int kind);
    void undo() override;
    void redo() override;

private:
    void mirror(bool state);
    QPointF pivot() const;

    DrawScene *m_scene;
    QGraphicsItem *m_item;
    bool m_mirrored;
    int m_kind;
    QPointF m_centre;
};
