#pragma once

#include "QuarvelGlobal.h"

#include <QColor>
#include <QGraphicsRectItem>

// Selection handle of a canvas item, drawn at a fixed size on the screen
// whatever the zoom. A hidden handle is not a child of its item and in no
// scene, so the scene walks and paints only handles that can be seen; the
// item owns it all the same and deletes it (see AbstractShapeType). Codes: 1 top-left, 2 top, 3 top-right,
// 4 right, 5 bottom-right, 6 bottom, 7 bottom-left, 8 rotation, 9 left,
// 10 + n vertex n.
class SizeHandleRect : public QGraphicsRectItem
{
public:
    enum Direction {
        LeftTop = 1, Top, RightTop, Right, RightBottom, Bottom, LeftBottom, Rotate, Left, FirstVertex
    };

    SizeHandleRect(QGraphicsItem *owner, int direction, int kind);

    QGraphicsItem *owner() const { return m_owner; }

    int dir() const { return m_direction; }
    int kind() const { return m_kind; }
    int state() const { return m_state; }
    QColor color() const { return m_color; }
    double displayScale() const { return m_displayScale; }
    bool isLockedHidden() const { return m_lockedHidden; }

    // 0 hides, 1 and 2 show; a locked handle and a repeated state change nothing.
    void setState(int state);
    // What a change of the owner's selection does: state 2 or 0. On a canvas
    // scene a selected handle shows only once SelectionHandles has found its
    // owner selected alone.
    void followSelection(bool selected);
    // What the owner's move to another scene does: the handles of a
    // selected owner joining a canvas scene wait for SelectionHandles too
    // (the scene reports the owner's selection when it joins), instead of
    // joining with it as children.
    void followScene(const QGraphicsScene *next);
    void lockHidden();
    // The select tool takes handles only from an item selected alone; an
    // unusable handle stays hidden whatever its state, so a large selection
    // paints no handles. Hiding (state 0) makes a handle usable again.
    void setUsable(bool usable);
    bool isUsable() const { return m_usable; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    // Joins the owner (above nothing it did not cover before) or leaves it
    // and its scene.
    void setShown(bool shown);

    QGraphicsItem *m_owner;
    int m_direction;
    int m_kind; // 0 square, anything else round
    int m_state = 0;
    QColor m_color = QColor(Qt::white);
    double m_displayScale = 1.0;
    QRectF m_localRect = QRectF(-5, -5, 10, 10);
    bool m_lockedHidden = false;
    bool m_usable = true;
};
