#pragma once

#include "QuarvelGlobal.h"

#include <QGraphicsScene>
#include <QImage>
#include <QSizeF>

#include <memory>

class GraphicsItemGroup;
class QGraphicsView;
class SceneGrid;
class SceneNeighbourIndex;

// The design canvas: holds the items, paints the work area with its grid,
// crosshair and background image, hands every mouse event to the tool of the
// current shape id and nudges the selection with the arrow keys. Scene units,
// 50 per millimetre.
class DrawScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit DrawScene(QObject *parent = nullptr);
    ~DrawScene() override;

    QGraphicsView *view() const { return m_view; }
    void setView(QGraphicsView *view) { m_view = view; }

    void setGrid(bool on);
    // Spacing in millimetres.
    void setGridSize(const QSizeF &millimetres);
    QSizeF gridSize() const { return m_gridSize; }
    void setCrosshair(bool on);
    void setSceneBackground(const QImage &image);
    void setEditable(bool on) { m_editable = on; }
    bool isEditable() const { return m_editable; }
    // size: length along the rotary axis in millimetres (roller diameter x pi);
    // mode 1 makes it the work area's width, 2 its height, anything else
    // keeps the square.
    void setRotateSceneSize(double size, int mode);
    double rotateSize() const { return m_rotateSize; }
    int rotateMode() const { return m_rotateMode; }
    // The work area as it is painted, in scene coordinates.
    QRectF workAreaRect() const;
    // The top-level shapes and groups by place and stacking order, for
    // restacking.
    SceneNeighbourIndex *neighbourIndex() const { return m_neighbourIndex.get(); }

    // The standard selection, rubber band and drag handling, for the tools.
    void mouseEvent(QGraphicsSceneMouseEvent *event);

    // True while itemMoved reports an arrow-key nudge, whose moves are done;
    // a drag of several items reports an offset that nothing has applied.
    bool isReportingNudge() const { return m_reportingNudge; }
    // The selection the arrow keys have moved, while itemMoved reports it.
    const QList<QGraphicsItem *> &nudgedItems() const { return m_nudgedItems; }

    GraphicsItemGroup *createGroup(const QList<QGraphicsItem *> &items, bool addToScene = true);
    // Takes the group out of the scene and releases its members; the group
    // object stays with the caller.
    void destroyGroup(GraphicsItemGroup *group);
    // Resets the group tree's transforms to the identity and recomputes its
    // geometry from the members. items is not used.
    void removeAddItems(GraphicsItemGroup *group, const QList<QGraphicsItem *> &items = {});

signals:
    void itemMoved(QGraphicsItem *item, const QPointF &oldPosition);
    void itemRotate(QGraphicsItem *item, double oldAngle);
    void itemAdded(QGraphicsItem *item);
    void itemResize(QGraphicsItem *item, int handle, double w, double h);
    void itemResize(QGraphicsItem *item, int handle, const QPointF &scale);
    void itemControl(QGraphicsItem *item, int handle, const QPointF &newPos, const QPointF &lastPos_);
    void itemEditor(int ed);
    void mouseRelease();
    void itemTapAndHold();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    void repaintAll();
    // selectedItems() as of the last change of the selection.
    const QList<QGraphicsItem *> &keptSelection();

    QGraphicsView *m_view = nullptr;
    double m_keyOffsetX = 0;
    double m_keyOffsetY = 0;
    bool m_arrowKey = false;
    bool m_reportingNudge = false;
    QList<QGraphicsItem *> m_nudgedItems;
    // The selection changed (an item may even be gone) since the keys took it.
    bool m_nudgedItemsStale = false;
    QList<QGraphicsItem *> m_keptSelection;
    bool m_selectionKnown = false;
    std::unique_ptr<SceneGrid> m_grid;
    std::unique_ptr<SceneNeighbourIndex> m_neighbourIndex;
    bool m_editable = true;
    QImage m_background;
    bool m_showGrid = false;
    QSizeF m_gridSize = QSizeF(250, 250);
    bool m_showCrosshair = false;
    double m_rotateSize = 0;
    int m_rotateMode = 0;
};
