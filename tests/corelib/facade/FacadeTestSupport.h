#pragma once

#include "canvas/scene/CanvasValues.h"
#include "canvas/scene/DrawScene.h"
#include "canvas/items/GraphicsItemGroup.h"
#include "canvas/items/GraphicsShapeRectItem.h"
#include "facade/ItemSummary.h"
#include "facade/Quarvel.h"

#include "../dxf/DxfFixtures.h"
#include "GenerationTestEnvironment.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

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

// Files an operator imports: a drawing, a vector file and a picture.
struct Sources
{
    Sources()
    {
        const QByteArray entities = DxfFixtures::lineText(QPointF(0, 0), QPointF(30, 0))
            + DxfFixtures::lineText(QPointF(30, 0), QPointF(30, 20))
            + DxfFixtures::lineText(QPointF(30, 20), QPointF(0, 20))
            + DxfFixtures::lineText(QPointF(0, 20), QPointF(0, 0)) + DxfFixtures::circleText(QPointF(15, 10), 6);
        DxfFixtures::writeFile(drawing(), DxfFixtures::document(entities));
        DxfFixtures::writeFile(vectorFile(),
                               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40mm\" height=\"30mm\" "
                               "viewBox=\"0 0 40 30\"><path d=\"M2 2 L38 2 L38 28 Z\"/>"
                               "<circle cx=\"12\" cy=\"18\" r=\"7\"/></svg>");
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.fillRect(QRect(10, 8, 30, 20), Qt::black);
        painter.end();
        image.save(picture(), "PNG");
    }
    QString drawing() const { return dir.filePath(QStringLiteral("part.dxf")); }
    QString vectorFile() const { return dir.filePath(QStringLiteral("logo.svg")); }
    QString picture() const { return dir.filePath(QStringLiteral("badge.png")); }
    bool ready() const
    {
        return dir.isValid() && QFile::exists(drawing()) && QFile::exists(vectorFile()) && QFile::exists(picture());
    }

    QTemporaryDir dir;
};

} // namespace FacadeTest

#include "CompareWords.h"
