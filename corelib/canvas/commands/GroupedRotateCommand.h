#pragma once

#include "QuarvelGlobal.h"

#include <QPointF>
#include <QUndoCommand>

class DrawScene;
class QGraphicsItem;

// Turns a shape to an angle about its position, or every member shape of a
// group by an angle about the group's centre.
class GroupedRotateCommand : public QUndoCommand
{
public:
    GroupedRotateCommand(DrawScene *scene, QGraphicsItem *item, double angle);
    void undo() override;
    void redo() override;

private:
    void turn(double direction);
    QPointF pivot() const;

    DrawScene *m_scene;
    QGraphicsItem *m_item;
    double m_angle;
    QPointF m_centre;
    double m_angleStep = 0;
};
