/*
 * Pins down what a freshly made canvas item contains and how it reacts to selection. The first
 * cases compare default marking, fill and array settings, so changing a default in the library
 * means changing it here too. The others check which point lies opposite a handle, how selection
 * drives the handles in a scene and in a group, and what drawing an icon leaves behind in the
 * item.
 */
#include "ItemTestSupport.h"
#include "canvas/items/GraphicsShapeRectItem.h"

#include <QGraphicsItemGroup>
#include <QGraphicsScene>
#include "TestWait.h"

#include "TestRegistry.h"

class TestItemModel : public QObject
{
    Q_OBJECT
private slots:
    void newItemDefaults()
    {
        BakedShape item(BakedShape::rectPath(100, 50));
        // This is QGraphicsItem::UserType, 65536, plus 1. Qt leaves values from UserType upwards
        // to custom items.
        QCOMPARE(item.type(), 65537);
        QCOMPARE(item.indexLayer(), QStringLiteral("1"));
        QVERIFY(item.print);
        QCOMPARE(item.fillParams.size(), 3);
        for (const fillParam &fill : std::as_const(item.fillParams)) {
            QVERIFY(fill.enableOutline);
            QVERIFY(!fill.enableFill);
            QCOMPARE(fill.dist, 2.0f);
            QCOMPARE(fill.angle, 90.0);
        }
        QCOMPARE(item.arrayCols, 1);
        QCOMPARE(item.arrayRows, 1);
        QCOMPARE(item.arrayOffsetX, QList<QList<double>>({{0.0}}));
        QCOMPARE(item.arrayColMargin, 400.0);
        QCOMPARE(item.arrayRowMargin, 400.0);
        QCOMPARE(item.handles().size(), 9);
        // Marking shapes drop the geometry-change notifications.
        QCOMPARE(int(item.flags()), int(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable));
    }

    void markParamDefaults()
    {
        BakedShape item(BakedShape::rectPath(100, 50));
        const MARK_PARAM p = item.baseParam();
        // The values are compared by position, so this list and the expected one must keep the
        // same order. The conversion of BLUE_LIGHT lets it share the list of doubles.
        const QList<double> fields{p.SPEED, p.POWER_MIN, p.POWER_MAX, p.REPEAT, p.DDELAY, p.DPI,
                                   p.LASER_POWER, double(p.BLUE_LIGHT), p.FREQ, p.PLUSE, p.MSPEED};
        QCOMPARE(fields, QList<double>({1000, 60, 100, 1, 120, 300, 50, 1, 30, 200, 20}));
    }

    void fillParamDefaults()
    {
        const fillParam fill;
        QVERIFY(!fill.enableFill);
        QCOMPARE(fill.index, 0);
        QVERIFY(!fill.enbaleindentOutline);
        QVERIFY(!fill.useCustom);
        QCOMPARE(fill.speed, 1000.0);
        QCOMPARE(fill.power, 30.0);
        QCOMPARE(fill.freq, 40.0);
        QCOMPARE(fill.pulse, 200.0);
        QCOMPARE(fill.fillLayer, QStringLiteral("1"));
        // Settings 2 and 3 of an item start from the plain record.
        BakedShape item(BakedShape::rectPath(100, 50));
        // This record differs from the entries of fillParams, which start with the outline on and
        // a distance of 2.
        QVERIFY(!item.fillParam2.enableOutline);
        QCOMPARE(item.fillParam2.dist, 0.0f);
    }

    void opposite_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QPointF>("expected");
        // Rubber band on (0, 0, 100, 50): handles sit on that rectangle.
        QTest::newRow("1 -> 5") << 1 << QPointF(100, 50);
        QTest::newRow("2 -> 6") << 2 << QPointF(50, 50);
        QTest::newRow("3 -> 7") << 3 << QPointF(0, 50);
        // Left and right pair up as 4 and 9, because code 8 belongs to the rotation handle.
        QTest::newRow("4 -> 9") << 4 << QPointF(0, 25);
        QTest::newRow("5 -> 1") << 5 << QPointF(0, 0);
        QTest::newRow("6 -> 2") << 6 << QPointF(50, 0);
        QTest::newRow("7 -> 3") << 7 << QPointF(100, 0);
        QTest::newRow("9 -> 4") << 9 << QPointF(100, 25);
        // Code -1 gives the centre of the rectangle. The codes in the rows after it have no
        // opposite handle and yield (0, 0), the same value as the genuine top-left corner in the
        // row for 5.
        QTest::newRow("-1 between the sides") << -1 << QPointF(50, 25);
        QTest::newRow("8 rotation") << 8 << QPointF(0, 0);
        QTest::newRow("0") << 0 << QPointF(0, 0);
        QTest::newRow("12 vertex") << 12 << QPointF(0, 0);
    }

    void opposite()
    {
        QFETCH(int, code);
        QFETCH(QPointF, expected);
        GraphicsShapeRectItem item(QRect(0, 0, 100, 50), false);
        QCOMPARE(item.opposite(code), expected);
    }

    void selectionShowsHandles()
    {
        QGraphicsScene scene;
        auto *item = new BakedShape(BakedShape::rectPath(100, 50));
        scene.addItem(item);
        item->setSelected(true);
        // Selecting the item is enough to put all its handles into state 2; nothing here touches
        // them directly.
        for (SizeHandleRect *handle : std::as_const(item->handles())) {
            QCOMPARE(handle->state(), 2);
            QVERIFY(handle->isVisible());
        }
        item->setSelected(false);
        for (SizeHandleRect *handle : std::as_const(item->handles()))
            QVERIFY(!handle->isVisible());
    }

    void groupedChildNeverStaysSelected()
    {
        QGraphicsScene scene;
        auto *group = new QGraphicsItemGroup;
        scene.addItem(group);
        auto *item = new BakedShape(BakedShape::rectPath(100, 50));
        scene.addItem(item);
        group->addToGroup(item);
        // Qt hands the selection of a grouped item on to its group, and a plain QGraphicsItemGroup
        // is not selectable, so the request has no effect. The handles must stay hidden as well.
        item->setSelected(true);
        QVERIFY(!item->isSelected());
        for (SizeHandleRect *handle : std::as_const(item->handles()))
            QVERIFY(!handle->isVisible());
    }

    void iconLeavesBlackPenAndWhiteBrush()
    {
        BakedShape item(BakedShape::rectPath(40, 20));
        // The icon is 64 x 64 whatever the size of the item, here 40 x 20. Drawing it also changes
        // the item, whose own pen and brush are checked afterwards.
        const QPixmap icon = item.image();
        QCOMPARE(icon.size(), QSize(64, 64));
        QCOMPARE(item.pen.color(), QColor(Qt::black));
        QCOMPARE(item.pen.style(), Qt::SolidLine);
        QCOMPARE(item.brush.color(), QColor(Qt::white));
    }
};

VELTRANE_TEST(TestItemModel)
#include "tst_ItemModel.moc"
