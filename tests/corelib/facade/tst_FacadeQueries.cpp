/*
 * Checks what the facade reports of items on a canvas: property records, galvo rectangles, group
 * contents, and the lists of top-level and selected items. Each test builds a canvas of its own,
 * places items on it, and compares the facade's answers with values worked out from scene units,
 * 50 to the millimetre. The galvo tests need the device parameters set before they ask for a
 * rectangle. Null items, items of a foreign class and groups without a shape have to give empty
 * answers.
 */
#include "FacadeTestSupport.h"

#include "codes/CodeParams.h"

#include "TestWait.h"

#include "TestRegistry.h"

using FacadeTest::Centre;

class TestFacadeQueries : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before shapeRecord and calls that once per row; the column names and types
    // have to match its QFETCH lines.
    void shapeRecord_data()
    {
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<int>("side");
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<double>("size");
        QTest::newRow("centre") << QPointF(0, 0) << 1000 << QPointF(0, 0) << 20.0;
        QTest::newRow("right and below") << QPointF(500, 250) << 1000 << QPointF(10, 5) << 20.0;
        // 617 units / 50 is 12.34 mm, which a float can't hold exactly. The expected size is
        // therefore the float's value widened again, not the double 12.34.
        QTest::newRow("left and above") << QPointF(-617, -1) << 617 << QPointF(-12.34, -0.02) << double(12.34f);
    }
    void shapeRecord()
    {
        QFETCH(QPointF, offset);
        QFETCH(int, side);
        QFETCH(QPointF, pos);
        QFETCH(double, size);
        FacadeTest::Canvas c;
        GraphicsShapeRectItem *a = c.addRectangle(Centre + offset, 1.0, side);
        a->setIndexLayer(QStringLiteral("3"));
        a->hMirror = true;
        a->angle = 33.3333;
        a->setProperty("useLayer", true);
        // The record is edited as a local variable, so the new speed reaches the item only through
        // setBaseParam.
        MARK_PARAM param = a->baseParam();
        param.SPEED = 777;
        a->setBaseParam(param);

        const s_itemPropety r = c.facade->getItemPropety(a);
        QCOMPARE(r.id, int(RectShapeId));
        QCOMPARE(r.layer, QStringLiteral("3"));
        // Positions are expected with float precision: -617 / 50 gives -12.34, narrowed to float
        // and widened before comparing. QCOMPARE on doubles tolerates about 1 part in 10^12, far
        // less than that rounding.
        QCOMPARE(r.pos.x(), double(float(pos.x())));
        QCOMPARE(r.pos.y(), double(float(pos.y())));
        QCOMPARE(r.width, size);
        QCOMPARE(r.height, size);
        // Unlike position and size, the angle keeps its double precision; a value rounded through
        // float would fail here.
        QCOMPARE(r.angle, 33.3333);
        // Only hMirror and useLayer were set above. The rest are what a new rectangle reports:
        // printed, not kept, not mirrored vertically.
        QVERIFY(r.hMirror && !r.vMirror && r.print && r.useLayer && !r.keep);
        QCOMPARE(r.markParam.SPEED, 777.0);
    }

    // A box asked for before its item exists lands where an item placed
    // there would: two roads to the same galvo rectangle.
    void galvoBoxOfAnItemToBe_data()
    {
        QTest::addColumn<QVariantMap>("device");
        QTest::addColumn<QPointF>("offset"); // scene units from the centre
        QTest::addColumn<int>("source");
        const QVariantMap plain{{"$CF07", 1.0}, {"$CF08", 1.0}, {"$CF11", 1.0}, {"$CF12", 1.0}};
        QTest::newRow("centre") << plain << QPointF(0, 0) << 1;
        // 2500 and 1000 scene units move the item 50 mm and 20 mm from the centre.
        QTest::newRow("right and below") << plain << QPointF(2500, 1000) << 1;
        QVariantMap scaled{{"$CF07", 0.98}, {"$CF08", 1.03}, {"$OF00", 1.5}, {"$OF01", -2.0}, {"$3", 3}};
        QTest::newRow("scaled, offset, mirrored") << scaled << QPointF(-3000, 500) << 1;
        // Starts from the scaled row, so this case keeps its scale, offset and mirror values and
        // adds to them.
        QVariantMap second = scaled;
        second.insert("$HW05", 1);
        second.insert("$CF31", 1.1);
        second.insert("$CF32", 0.9);
        QTest::newRow("second lens, the pointer's set") << second << QPointF(400, -4000) << 3;
    }
    void galvoBoxOfAnItemToBe()
    {
        QFETCH(QVariantMap, device);
        QFETCH(QPointF, offset);
        QFETCH(int, source);
        FacadeTest::Canvas c;
        c.facade->setGlobaDevParam(device);
        GraphicsShapeRectItem *item = c.addRectangle(Centre + offset, 1.0, 1000);
        MARK_PARAM param = item->baseParam();
        // The item carries its source in its mark parameters, while galvoBox takes it as an
        // argument. Both must be the same number, or the two rectangles would be worked out for
        // different sources.
        param.BLUE_LIGHT = source;
        item->setBaseParam(param);
        const QRectF scene = item->sceneBoundingRect();
        // In millimetres from the work-area centre, as items are placed.
        const QRectF fromCentre((scene.left() - Centre.x()) / 50, (scene.top() - Centre.y()) / 50, scene.width() / 50,
                                scene.height() / 50);
        const QRectF box = c.facade->galvoBox(fromCentre, source);
        const QRectF extent = c.facade->galvoExtents({item}, false).first();
        // Comparing all four edges catches a wrong size as well as a shift; the tolerance absorbs
        // rounding from the two ways of calculating.
        const auto near = [](const QRectF &a, const QRectF &b) {
            return qAbs(a.left() - b.left()) < 1e-6 && qAbs(a.top() - b.top()) < 1e-6
                && qAbs(a.right() - b.right()) < 1e-6 && qAbs(a.bottom() - b.bottom()) < 1e-6;
        };
        QVERIFY2(near(box, extent),
                 qPrintable(QStringLiteral("box %1,%2 %3x%4, item %5,%6 %7x%8")
                                .arg(box.x())
                                .arg(box.y())
                                .arg(box.width())
                                .arg(box.height())
                                .arg(extent.x())
                                .arg(extent.y())
                                .arg(extent.width())
                                .arg(extent.height())));
    }

    // A barcode's readable text is marked under its bars, outside the
    // outline the item is sized by: the box asked before a job reaches it,
    // or a text taken beyond the field would be sent.
    void galvoExtentHoldsABarcodesText()
    {
        FacadeTest::Canvas c;
        c.facade->setGlobaDevParam({{"$CF07", 1.0}, {"$CF08", 1.0}, {"$CF11", 1.0}, {"$CF12", 1.0}});
        c.facade->addBCToScene(QStringLiteral("12345"));
        const QList<QGraphicsItem *> items = c.facade->getGraphicsItems();
        QCOMPARE(items.size(), 1);
        QGraphicsItem *item = items.first();
        // Taken before the text is enabled, as the height the later extent has to exceed.
        const QRectF bars = c.facade->galvoExtents({item}, false).first();
        s_barCodeParam *p = c.facade->getBCParam(item);
        p->textParam.enableText = true;
        p->textParam.size = 500; // 10 mm
        // The edited parameters are handed back to the item before its bounds and extent are read
        // again.
        c.facade->setBCParam(item, p);
        const QRectF scene = item->sceneBoundingRect();
        const QRectF fromCentre((scene.left() - Centre.x()) / 50, (scene.top() - Centre.y()) / 50, scene.width() / 50,
                                scene.height() / 50);
        // Built from the item's scene bounds after the text is on, so it shows what those bounds
        // alone would cover.
        const QRectF outline = c.facade->galvoBox(fromCentre, 1);
        const QRectF withText = c.facade->galvoExtents({item}, false).first();
        // 10 mm of text on a 110 mm field of 65535 steps: about 6000 steps.
        const double textSteps = 10.0 * 65535.0 / 110.0;
        // 10 * 65535 / 110 is about 5958 steps, and 0.6 of that about 3575. The extent has to be
        // at least that much higher than the outline, though not by the full nominal text size.
        QVERIFY2(withText.height() >= outline.height() + 0.6 * textSteps,
                 qPrintable(QStringLiteral("outline %1 high, with text %2").arg(outline.height()).arg(withText.height())));
        QVERIFY(withText.contains(outline));
        QVERIFY(bars.height() < withText.height());
    }

    void nullAndForeignItems()
    {
        FacadeTest::Canvas c;
        auto *plain = c.scene->addRect(0, 0, 10, 10);
        // The casts give both entries one type, which the braced list needs to be deduced. Either
        // item must yield the default record.
        for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(nullptr), static_cast<QGraphicsItem *>(plain)}) {
            const s_itemPropety r = c.facade->getItemPropety(item);
            QCOMPARE(r.id, 0);
            QVERIFY(r.layer.isEmpty());
            QCOMPARE(r.markParam.SPEED, 1000.0);
            QCOMPARE(r.fill.fillLayer, QStringLiteral("1"));
            QVERIFY(c.facade->getGroupItems(item).isEmpty());
            QVERIFY(c.facade->getGroupSingleItems(item).isEmpty());
        }
        // The plain rectangle is still in the scene, yet it isn't listed.
        QVERIFY(c.facade->allGraphicsItems().isEmpty());
    }

    // A loose shape, and a group of two shapes plus a nested group of one.
    void groups()
    {
        FacadeTest::Canvas c;
        GraphicsShapeRectItem *loose = c.addRectangle(Centre + QPointF(-5000, 0));
        GraphicsShapeRectItem *a = c.addRectangle(Centre);
        GraphicsShapeRectItem *b = c.addRectangle(Centre + QPointF(1000, 0));
        GraphicsShapeRectItem *n = c.addRectangle(Centre + QPointF(0, 1000));
        a->setIndexLayer(QStringLiteral("4"));
        auto *inner = new GraphicsItemGroup;
        c.scene->addItem(inner);
        // The nested group gets its member before it joins the outer one.
        inner->addMembers(QList<QGraphicsItem *>{n});
        auto *group = new GraphicsItemGroup;
        c.scene->addItem(group);
        group->addMembers(QList<QGraphicsItem *>{a, b, inner});
        group->setProperty("keep", true);

        // getGroupItems gives direct members, the nested group included; getGroupSingleItems goes
        // down into it and gives its shape instead. A loose shape comes back as a list of itself.
        QCOMPARE(c.facade->getGroupItems(group), (QList<QGraphicsItem *>{a, b, inner}));
        QCOMPARE(c.facade->getGroupSingleItems(group), (QList<QGraphicsItem *>{a, b, n}));
        QCOMPARE(c.facade->getGroupSingleItems(loose), (QList<QGraphicsItem *>{loose}));
        QCOMPARE(c.facade->getGraphicsItems().size(), 4);

        const s_itemPropety r = c.facade->getItemPropety(group);
        QCOMPARE(r.id, 18);
        QCOMPARE(r.layer, QStringLiteral("4")); // the first shape's
        QCOMPARE(r.angle, 0.0);
        QVERIFY(r.keep);
        const QRectF bounds = group->boundingRect();
        QCOMPARE(r.width, ItemSummary::toMm(bounds.width()));
        // A group's position is the middle of its bounds measured from 25000. The group hasn't
        // been moved, so its own coordinates are still those of the scene.
        QCOMPARE(r.pos.x(), ItemSummary::toMm(bounds.center().x() - 25000));

        // One entry per top-level item, bottom-most first; none for members.
        const auto all = c.facade->allGraphicsItems();
        QCOMPARE(all.size(), 2);
        QCOMPARE(all[0].firstKey(), static_cast<QGraphicsItem *>(loose));
        QCOMPARE(all[1].firstKey(), static_cast<QGraphicsItem *>(group));

        // Selection: the first selected item only, never a group member.
        c.facade->setSelecteds({loose, group}, false);
        QCOMPARE(c.facade->selectedItems().size(), 1);
        // Asking for a member selects neither it nor its group, and the earlier selection is gone
        // as well.
        c.facade->setSelected(a, true);
        QVERIFY(c.facade->selectedItems().isEmpty());
    }

    // Nesting doesn't make a group count: with no shape at any depth it is left out of the list,
    // can't be selected and reports id 0, as a null item does.
    void groupOfEmptyGroups()
    {
        FacadeTest::Canvas c;
        auto *inner = new GraphicsItemGroup;
        auto *outer = new GraphicsItemGroup;
        c.scene->addItem(outer);
        c.scene->addItem(inner);
        outer->addMembers(QList<QGraphicsItem *>{inner});
        QVERIFY(c.facade->allGraphicsItems().isEmpty());
        c.facade->setSelected(outer, true);
        QVERIFY(c.facade->selectedItems().isEmpty());
        QCOMPARE(c.facade->getItemPropety(outer).id, 0);
    }
};

// The class is declared in a .cpp, so its moc file has to be included after it.
VELTRANE_TEST(TestFacadeQueries)
#include "tst_FacadeQueries.moc"
