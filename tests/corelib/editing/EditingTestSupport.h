#pragma once

#include "canvas/items/CanvasItemCast.h"
#include "canvas/scene/CanvasValues.h"
#include "canvas/scene/DrawScene.h"
#include "canvas/scene/DrawView.h"
#include "canvas/items/GraphicsPLTShape.h"

#include <QPainterPath>
#include <QUndoStack>

#include <memory>

// The design canvas of the process as the facade sets it up: scene, view
// and undo stack registered as the canvas values, released on destruction.
class CanvasFixture
{
public:
    CanvasFixture() : scene(new DrawScene), view(new DrawView(scene.get())), stack(new QUndoStack)
    {
        scene->setSceneRect(0, 0, sceneRectSize, sceneRectSize);
        scene->setItemIndexMethod(QGraphicsScene::NoIndex);
        scene->setView(view.get());
        canvasScene = scene.get();
        canvasView = view.get();
        canvasUndoStack = stack.get();
    }
    ~CanvasFixture()
    {
        canvasScene = nullptr;
        canvasView = nullptr;
        canvasUndoStack = nullptr;
        stack.reset();
        view.reset();
    }

    // Top-level shapes and groups of the scene, in no particular order.
    QList<QGraphicsItem *> topItems() const
    {
        QList<QGraphicsItem *> items;
        const QList<QGraphicsItem *> all = scene->items(Qt::AscendingOrder);
        for (QGraphicsItem *item : all) {
            if (!item->parentItem() && CanvasItemCast::isShapeOrGroup(item))
                items.append(item);
        }
        return items;
    }

    std::unique_ptr<DrawScene> scene;
    std::unique_ptr<DrawView> view;
    std::unique_ptr<QUndoStack> stack;
};

// A w x h rectangle vector shape centred on pos, in no scene.
inline GraphicsPLTShape *makeRect(const QPointF &pos, double w, double h, int id = RectShapeId)
{
    QPainterPath path;
    path.addRect(QRectF(-w / 2, -h / 2, w, h));
    auto *shape = new GraphicsPLTShape(QString(), true, path);
    shape->shapeId = id;
    shape->setPos(pos);
    return shape;
}

inline GraphicsPLTShape *addRect(DrawScene &scene, const QPointF &pos, double w, double h)
{
    GraphicsPLTShape *shape = makeRect(pos, w, h);
    scene.addItem(shape);
    return shape;
}

// Bounds of the shape's marking polygons in scene coordinates.
inline QRectF sceneBounds(const GraphicsItem *shape)
{
    QRectF r;
    for (const QPolygonF &polygon : shape->polygons())
        r = r.united(polygon.boundingRect());
    return r.translated(shape->pos());
}
