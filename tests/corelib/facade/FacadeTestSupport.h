#pragma once

#include "canvas/scene/CanvasValues.h"
#include "canvas/scene/DrawScene.h"
#include "canvas/items/GraphicsItemGroup.h"
#include "canvas/items/GraphicsShapeRectItem.h"
#include "facade/ItemSummary.h"
#include "facade/Quarvel.h"

#include "GenerationTestEnvironment.h"

#include <QGraphicsView>
#include <QMap>
#include <QPointer>
#include <QVariant>

#include <memory>

namespace FacadeTest {

// The canvas centre and the work-area centre: scene (25000, 25000).
const QPointF Centre(25000, 25000);

// The flat device of the generator tests with the pointer frequency the
// preview needs.
inline QMap<QString, QVariant> flatDevice()
{
    QMap<QString, QVariant> device = GenerationTestEnvironment::flatDevice();
    device.insert(QStringLiteral("$L303"), 30.0);
    return device;
}

// A facade with its canvas, as the main window builds it. The scene belongs
// to the host object, the view to the fixture.
struct Canvas
{
    Canvas()
    {
        GenerationTestEnvironment::reset();
        facade = std::make_unique<Quarvel>(&host);
        view.reset(facade->CreateGraphicsView());
        scene = static_cast<DrawScene *>(view->scene());
    }
    ~Canvas()
    {
        facade.reset();
        view.reset();
    }

    // A baked 20 x 20 mm rectangle in the scene at pos.
    GraphicsShapeRectItem *addRectangle(const QPointF &pos, double repeat = 1.0, double side = 1000)
    {
        auto *item = new GraphicsShapeRectItem(QRect(-side / 2, -side / 2, side, side), false);
        MARK_PARAM param = item->baseParam();
        param.REPEAT = repeat;
        item->setBaseParam(param);
        item->bakeTransform();
        item->setPos(pos);
        scene->addItem(item);
        return item;
    }

    QObject host;
    std::unique_ptr<Quarvel> facade;
    std::unique_ptr<QGraphicsView> view;
    DrawScene *scene = nullptr;
};

} // namespace FacadeTest

#include "CompareWords.h"
