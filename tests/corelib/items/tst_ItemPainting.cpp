#include "ItemTestSupport.h"
#include "canvas/scene/CanvasValues.h"
#include "canvas/items/GraphicsBezier.h"
#include "canvas/items/GraphicsDelayShape.h"
#include "canvas/items/GraphicsLineItem.h"
#include "canvas/items/GraphicsShapeEllipseItem.h"
#include "canvas/items/GraphicsShapeRectItem.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "TestRegistry.h"

class TestItemPainting : public QObject
{
    Q_OBJECT
private slots:
    // Every primitive paints selected, stretched and rotating, whether or not
    // the layer colour list covers its layer.
    void paintsInEveryState_data()
    {
        QTest::addColumn<bool>("withColours");
        QTest::newRow("no layer colours") << false;
        QTest::newRow("layer colours") << true;
    }

    void paintsInEveryState()
    {
        QFETCH(bool, withColours);
        const QList<QColor> saved = layerColorList;
        layerColorList = withColours ? QList<QColor>{Qt::black, Qt::blue, Qt::red} : QList<QColor>{};

        QGraphicsScene scene(0, 0, 2000, 2000);
        auto *rect = new GraphicsShapeRectItem(QRect(-100, -50, 200, 100), true);
        rect->fillPoints = {QPointF(-90, -40), QPointF(90, -40), QPointF(90, -30), QPointF(-90, -30)};
        rect->fillParam1.index = 2;
        auto *ellipse = new GraphicsShapeEllipseItem(QRect(-100, -50, 200, 100));
        ellipse->startAngle = 0;
        ellipse->spanAngle = 90;
        auto *polygon = new GraphicsPolygonItem;
        auto *bezier = new GraphicsBezier(true);
        auto *line = new GraphicsLineItem;
        for (GraphicsPolygonItem *item : {polygon, static_cast<GraphicsPolygonItem *>(bezier),
                                          static_cast<GraphicsPolygonItem *>(line)}) {
            for (const QPointF &p : {QPointF(0, 0), QPointF(100, 30), QPointF(200, 0), QPointF(300, 60)})
                item->addPoint(p);
            item->endPoint(QPointF());
            item->updateCoordinate(false);
        }
        auto *delay = new GraphicsDelayShape(100, true);
        auto *baked = new BakedShape(BakedShape::rectPath(300, 100));
        baked->layerIndex = QStringLiteral("9");
        const QList<GraphicsItem *> items{rect, ellipse, polygon, bezier, line, delay, baked};
        for (GraphicsItem *item : items) {
            scene.addItem(item);
            item->setPos(1000, 1000);
            item->setSelected(true);
        }

        QImage image(400, 400, QImage::Format_ARGB32);
        for (int state = 0; state < 3; ++state) {
            for (GraphicsItem *item : items) {
                item->stretched = state == 1;
                item->rotating = state == 2;
                item->rotationPreview = item->bakedPath;
            }
            image.fill(Qt::white);
            QPainter painter(&image);
            scene.render(&painter);
        }
        int inked = 0;
        for (int y = 150; y < 250; ++y) {
            for (int x = 150; x < 250; ++x)
                inked += image.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
        }
        QVERIFY(inked > 0);
        layerColorList = saved;
    }
};

VELTRANE_TEST(TestItemPainting)
#include "tst_ItemPainting.moc"
