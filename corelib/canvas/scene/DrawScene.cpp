#include "canvas/scene/DrawScene.h"

#include "canvas/items/CanvasItemCast.h"
#include "canvas/scene/CanvasValues.h"
#include "canvas/tools/DrawTool.h"
#include "canvas/items/GraphicsItemGroup.h"
#include "canvas/scene/SceneGrid.h"
#include "canvas/scene/SceneNeighbourIndex.h"
#include "canvas/scene/SelectionHandles.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>

DrawScene::DrawScene(QObject *parent)
    : QGraphicsScene(parent),
      m_grid(std::make_unique<SceneGrid>(QSize(250, 250))),
      m_neighbourIndex(std::make_unique<SceneNeighbourIndex>(this))
{
    new SelectionHandles(this);
    // Removing or deleting a selected item changes the selection too.
    connect(this, &QGraphicsScene::selectionChanged, this, [this] {
        m_nudgedItemsStale = true;
        m_selectionKnown = false;
    });
}

DrawScene::~DrawScene() = default;

void DrawScene::repaintAll()
{
    invalidate(sceneRect(), AllLayers);
    update(sceneRect());
}

void DrawScene::setGrid(bool on)
{
    m_showGrid = on;
    repaintAll();
}

void DrawScene::setGridSize(const QSizeF &millimetres)
{
    m_gridSize = millimetres * 50.0;
    m_grid->setSpacing(m_gridSize.toSize());
    repaintAll();
}

void DrawScene::setCrosshair(bool on)
{
    m_showCrosshair = on;
    repaintAll();
}

void DrawScene::setSceneBackground(const QImage &image)
{
    m_background = image;
    repaintAll();
}

void DrawScene::setRotateSceneSize(double size, int mode)
{
    m_rotateSize = size;
    m_rotateMode = mode;
    repaintAll();
}

QRectF DrawScene::workAreaRect() const
{
    const double W = sceneRect().width();
    const double H = sceneRect().height();
    const double A = workAreaUnits;
    if (m_rotateMode == 1) {
        const double w = m_rotateSize * 50;
        return QRectF((W - w) / 2, (H - A) / 2, w, A);
    }
    if (m_rotateMode == 2) {
        const double h = m_rotateSize * 50;
        return QRectF((W - A) / 2, (H - h) / 2, A, h);
    }
    return QRectF((W - A) / 2, (H - A) / 2, A, A);
}

void DrawScene::drawBackground(QPainter *painter, const QRectF &rect)
{
    QGraphicsScene::drawBackground(painter, rect);
    const QRectF area = workAreaRect();
    painter->fillRect(area, Qt::white);
    if (m_showGrid)
        m_grid->paintGrid(painter, area.toRect());
    if (m_showCrosshair) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(QPen(QBrush(Qt::lightGray), 0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
        const int cy = static_cast<int>(std::trunc(area.y() + area.height() / 2));
        const int cx = static_cast<int>(std::trunc(area.x() + area.width() / 2));
        painter->drawLine(static_cast<int>(std::trunc(area.left())), cy, static_cast<int>(std::trunc(area.right())), cy);
        painter->drawLine(cx, static_cast<int>(std::trunc(area.top())), cx, static_cast<int>(std::trunc(area.bottom())));
        painter->restore();
    }
    if (!m_background.isNull())
        painter->drawImage(area, m_background);
}

void DrawScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (DrawTool *tool = DrawTool::findTool(DrawTool::currentShapeId))
        tool->mousePressEvent(event, this);
}

void DrawScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (DrawTool *tool = DrawTool::findTool(DrawTool::currentShapeId))
        tool->mouseMoveEvent(event, this);
}

void DrawScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (DrawTool *tool = DrawTool::findTool(DrawTool::currentShapeId))
        tool->mouseDoubleClickEvent(event, this);
}

void DrawScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (DrawTool *tool = DrawTool::findTool(DrawTool::currentShapeId))
        tool->mouseReleaseEvent(event, this);
    emit mouseRelease();
}

void DrawScene::mouseEvent(QGraphicsSceneMouseEvent *event)
{
    switch (event->type()) {
    case QEvent::GraphicsSceneMouseMove:
        QGraphicsScene::mouseMoveEvent(event);
        break;
    case QEvent::GraphicsSceneMousePress:
        QGraphicsScene::mousePressEvent(event);
        break;
    case QEvent::GraphicsSceneMouseRelease:
        QGraphicsScene::mouseReleaseEvent(event);
        break;
    default:
        break;
    }
    if (m_view)
        m_view->viewport()->update();
    update();
}

void DrawScene::keyPressEvent(QKeyEvent *event)
{
    m_arrowKey = false;
    double dx = 0;
    double dy = 0;
    // One scene unit per press: 0.02 mm.
    switch (event->key()) {
    case Qt::Key_Left: dx = -1; m_arrowKey = true; break;
    case Qt::Key_Right: dx = 1; m_arrowKey = true; break;
    case Qt::Key_Up: dy = -1; m_arrowKey = true; break;
    case Qt::Key_Down: dy = 1; m_arrowKey = true; break;
    default: break;
    }
    m_keyOffsetX += dx;
    m_keyOffsetY += dy;
    if (m_arrowKey) {
        const QList<QGraphicsItem *> selected = keptSelection();
        if (!selected.isEmpty()) {
            m_nudgedItems = selected;
            m_nudgedItemsStale = false;
        }
        // One repaint of the whole scene spares the per-item bookkeeping of
        // what each moved item uncovers, which thousands of moved items make
        // slower than the repaint itself.
        if (selected.size() > 1)
            update();
        for (QGraphicsItem *item : selected)
            item->moveBy(dx, dy);
    }
    QGraphicsScene::keyPressEvent(event);
}

void DrawScene::keyReleaseEvent(QKeyEvent *event)
{
    // The presses kept what they moved: asking for the selection again
    // would cost as much as the moves, unless it has changed since.
    if (m_arrowKey && m_nudgedItemsStale)
        m_nudgedItems = keptSelection();
    m_nudgedItemsStale = false;
    if (m_arrowKey && !m_nudgedItems.isEmpty()) {
        m_reportingNudge = true;
        emit itemMoved(nullptr, QPointF(m_keyOffsetX, m_keyOffsetY));
        m_reportingNudge = false;
    }
    m_nudgedItems.clear();
    m_keyOffsetX = 0;
    m_keyOffsetY = 0;
    QGraphicsScene::keyReleaseEvent(event);
}

// Every change of the selection, a selected item removed or deleted
// included, is signalled and drops the kept list: held or repeated arrow
// keys then read a selection of thousands of items once, not per press.
const QList<QGraphicsItem *> &DrawScene::keptSelection()
{
    if (!m_selectionKnown) {
        m_keptSelection = selectedItems();
        // The scene gives its selection in no particular order; in the order
        // of their addresses, a walk over thousands of items meets their
        // memory the way it lies instead of jumping across it for each one.
        std::sort(m_keptSelection.begin(), m_keptSelection.end(), std::less<QGraphicsItem *>());
        m_selectionKnown = true;
    }
    return m_keptSelection;
}

GraphicsItemGroup *DrawScene::createGroup(const QList<QGraphicsItem *> &items, bool addToScene)
{
    QGraphicsItem *parent = GraphicsItemGroup::commonAncestor(items);
    auto *group = new GraphicsItemGroup(parent);
    if (!parent && addToScene)
        addItem(group);
    group->addMembers(GraphicsItemGroup::inMarkingOrder(items));
    group->updateCoordinate(false);
    return group;
}

void DrawScene::destroyGroup(GraphicsItemGroup *group)
{
    if (!group)
        return;
    group->setSelected(false);
    const QList<QGraphicsItem *> children = group->childItems();
    QList<QGraphicsItem *> members;
    for (QGraphicsItem *child : children) {
        // The handles belong to the group object, which undo may bring back.
        if (group->isHandle(child))
            continue;
        child->setSelected(false);
        members.append(child);
    }
    group->removeMembers(members);
    removeItem(group);
}

void DrawScene::removeAddItems(GraphicsItemGroup *group, const QList<QGraphicsItem *> &items)
{
    Q_UNUSED(items)
    if (!group)
        return;

    struct Visit
    {
        GraphicsItemGroup *group;
        QList<QGraphicsItem *> children;
        QList<QPointF> childScenePos;
    };
    QList<Visit> visits;
    const std::function<void(GraphicsItemGroup *)> walk = [&](GraphicsItemGroup *g) {
        Visit v{g, {}, {}};
        // The old handles are replaced below, not moved around.
        const QList<QGraphicsItem *> children = g->childItems();
        for (QGraphicsItem *child : children) {
            if (g->isHandle(child))
                continue;
            v.children.append(child);
            v.childScenePos.append(child->scenePos());
        }
        visits.append(v);
        for (QGraphicsItem *child : std::as_const(v.children)) {
            if (CanvasItemCast::isGroup(child))
                walk(static_cast<GraphicsItemGroup *>(child));
        }
    };
    walk(group);

    // Innermost groups first. Members a nested group hands up sit in the
    // outer group until it is dissolved too, so every group gives up all it
    // holds: a member left behind would move with the outer group's reset
    // below.
    for (auto it = visits.crbegin(); it != visits.crend(); ++it) {
        it->group->setSelected(false);
        QList<QGraphicsItem *> held;
        const QList<QGraphicsItem *> children = it->group->childItems();
        for (QGraphicsItem *child : children) {
            if (!it->group->isHandle(child))
                held.append(child);
        }
        it->group->removeMembers(held);
    }
    for (auto it = visits.crbegin(); it != visits.crend(); ++it) {
        for (int i = 0; i < it->children.size(); ++i) {
            QGraphicsItem *child = it->children.at(i);
            if (!CanvasItemCast::isShapeOrGroup(child))
                continue;
            if (CanvasItemCast::isShape(child)) {
                const QPointF scenePos = it->childScenePos.at(i);
                child->setPos(child->parentItem() ? child->parentItem()->mapFromScene(scenePos) : scenePos);
            }
            // Commits a stretch that was pending while the child sat in a group.
            CanvasItemCast::updateCoordinate(child, true);
            CanvasItemCast::clearStretched(child);
        }
    }

    // Innermost groups first again, so that each outer group measures its
    // nested groups with their members back in.
    for (auto it = visits.crbegin(); it != visits.crend(); ++it) {
        const Visit &v = *it;
        v.group->setPos(0, 0);
        v.group->setRotation(0);
        v.group->setScale(1);
        v.group->setTransform(QTransform());
        v.group->recreateHandles();
        QList<QGraphicsItem *> members;
        for (QGraphicsItem *child : v.children) {
            if (CanvasItemCast::isShapeOrGroup(child))
                members.append(child);
        }
        // Taking a member out of a nested group hands it to the outer group,
        // so members are re-added whatever their parent. Recentring after
        // every single member would give the same result at n squared cost.
        v.group->addMembers(members, false);
        v.group->updateCoordinate(false);
    }
    group->setSelected(true);
}
