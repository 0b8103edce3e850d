#pragma once

#include "canvas/scene/CanvasValues.h"
#include "canvas/scene/DrawScene.h"
#include "canvas/items/GraphicsItemGroup.h"
#include "canvas/items/GraphicsShapeRectItem.h"
#include "facade/ItemSummary.h"
#include "facade/Quarvel.h"
#include "markdata/GalvoMapping.h"
#include "markdata/GCode.h"
#include "markdata/GenerationEnvironment.h"

#include <QGraphicsView>
#include <QMap>
#include <QPointer>
#include <QVariant>

#include <memory>

namespace FacadeTest {

// The canvas centre and the work-area centre: scene (25000, 25000).
const QPointF Centre(25000, 25000);

// A flat fibre-laser device on a 100 mm field, scale 1, no offsets.
inline QMap<QString, QVariant> flatDevice()
{
    return {
        {QStringLiteral("$130"), 100},    {QStringLiteral("$CF07"), 1.0},   {QStringLiteral("$CF08"), 1.0},
        {QStringLiteral("$CF09"), 1.0},   {QStringLiteral("$CF10"), 1.0},   {QStringLiteral("$CF11"), 1.0},
        {QStringLiteral("$CF12"), 1.0},   {QStringLiteral("$LATY"), 1},     {QStringLiteral("$L101"), 4000.0},
        {QStringLiteral("$L105"), 100.0}, {QStringLiteral("$L108"), 100.0}, {QStringLiteral("$L109"), -50.0},
        {QStringLiteral("$L110"), 80.0},  {QStringLiteral("$L303"), 30.0},
    };
}

inline void resetGenerators()
{
    GenerationEnvironment::setDeviceParams({});
    GenerationEnvironment::setSource1PowerMap({});
    GenerationEnvironment::setSource2PowerMap({});
    GenerationEnvironment::setWorkAreaSize(100);
    GenerationEnvironment::setSceneRectSize(50000);
    GenerationEnvironment::setUnitName(QStringLiteral("mm"));
    GenerationEnvironment::setLastSpeedScale(1.0);
    GalvoMapping::setCurrentSet(GalvoMapping::ScaleSet());
    GalvoMapping::setRotaryMinima(0.0, 0.0);
    GCode::rotaryState() = GCode::RotaryState();
}

// A facade with its canvas, as the main window builds it. The scene belongs
// to the host object, the view to the fixture.
struct Canvas
{
    Canvas()
    {
        resetGenerators();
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
