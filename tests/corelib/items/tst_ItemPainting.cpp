#include "ItemTestSupport.h"
#include "canvas/scene/CanvasValues.h"
#include "canvas/items/CanvasItemCast.h"
#include "canvas/items/GraphicsBezier.h"
#include "canvas/items/GraphicsDelayShape.h"
#include "canvas/items/GraphicsItemGroup.h"
#include "canvas/items/GraphicsLineItem.h"
#include "canvas/items/GraphicsShapeEllipseItem.h"
#include "canvas/items/GraphicsShapeRectItem.h"
#include "imported/GraphicsColorImgShape.h"
#include "imported/GraphicsImgShape.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTest>

#include <memory>

#include "TestRegistry.h"

namespace {

enum Kind { Rect, Ellipse, Polygon, Bezier, Line, Delay, Baked, Group, Image, ColourImage, KindCount };

const char *const kindNames[KindCount] = {"rectangle", "ellipse",  "polygon", "bezier", "line",
                                          "delay",     "baked",    "group",   "image",  "colour image"};

std::unique_ptr<QGraphicsItem> makeItem(int kind)
{
    switch (kind) {
    case Rect: return std::make_unique<GraphicsShapeRectItem>(QRect(-100, -50, 200, 100), true);
    case Ellipse: return std::make_unique<GraphicsShapeEllipseItem>(QRect(-100, -50, 200, 100));
    case Polygon:
    case Bezier:
    case Line: {
        std::unique_ptr<GraphicsPolygonItem> item;
        if (kind == Polygon)
            item = std::make_unique<GraphicsPolygonItem>();
        else if (kind == Bezier)
            item = std::make_unique<GraphicsBezier>(true);
        else
            item = std::make_unique<GraphicsLineItem>();
        for (const QPointF &p : {QPointF(0, 0), QPointF(100, 30), QPointF(200, 0)})
            item->addPoint(p);
        item->endPoint(QPointF());
        item->updateCoordinate(false);
        return item;
    }
    case Delay: return std::make_unique<GraphicsDelayShape>(100, true);
    case Baked: return std::make_unique<BakedShape>(BakedShape::rectPath(300, 100));
    case Group: return std::make_unique<GraphicsItemGroup>();
    case Image: return std::make_unique<GraphicsImgShape>(QString(), false);
    case ColourImage: return std::make_unique<GraphicsColorImgShape>(QString(), false);
    default: return nullptr;
    }
}

} // namespace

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

    // The canvas view does not save the painter around each item, so what
    // one item sets must not reach the next: every paint() hands back the
    // pen, brush and render hints it found, in every editing state.
    void paintGivesThePainterBack_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("smooth");
        for (int kind = 0; kind < KindCount; ++kind) {
            QTest::addRow("%s, smooth", kindNames[kind]) << kind << true;
            QTest::addRow("%s, sharp", kindNames[kind]) << kind << false;
        }
    }

    void paintGivesThePainterBack()
    {
        QFETCH(int, kind);
        QFETCH(bool, smooth);
        const std::unique_ptr<QGraphicsItem> item = makeItem(kind);
        QVERIFY(item);
        item->setSelected(true);
        QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        const QPen pen(QColor(Qt::red), 3, Qt::DashLine);
        const QBrush brush(Qt::green, Qt::Dense4Pattern);
        const QPainter::RenderHints hints =
            smooth ? QPainter::Antialiasing | QPainter::SmoothPixmapTransform : QPainter::TextAntialiasing;
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, smooth);
        painter.setRenderHint(QPainter::TextAntialiasing, !smooth);
        QCOMPARE(painter.renderHints(), hints);
        for (int state = 0; state < 4; ++state) {
            if (CanvasItemCast::isShape(item.get())) {
                auto *shape = static_cast<GraphicsItem *>(item.get());
                shape->stretched = state == 2;
                shape->rotating = state == 3;
                shape->rotationPreview = shape->bakedPath;
            }
            painter.setPen(pen);
            painter.setBrush(brush);
            QStyleOptionGraphicsItem option;
            option.state = state == 0 ? QStyle::State_None : QStyle::State_Selected;
            item->paint(&painter, &option, nullptr);
            QCOMPARE(painter.pen(), pen);
            QCOMPARE(painter.brush(), brush);
            QCOMPARE(painter.renderHints(), hints);
        }
    }
};

VELTRANE_TEST(TestItemPainting)
#include "tst_ItemPainting.moc"
