/*
 * Checks how scene and user points become galvo coordinates, and how the pass that runs before
 * generation finds the minima used for rotary marking. Scene units are 50 to the millimetre and
 * the 100 mm work area starts at 450 mm, so a full range of 65535 gives 655.35 counts per
 * millimetre. The scale set, the current source and the rotary minima are reached through static
 * calls, so a test sets them first and then maps or reads them back.
 */
#include "MarkTestSupport.h"

#include "markdata/DataGeneration.h"

#include "TestWait.h"

#include <limits>

#include "TestRegistry.h"

class TestGalvoMapping : public QObject
{
    Q_OBJECT
private slots:
    // Static mapping state outlives a test function, so the environment is reset before every row.
    void init() { GenerationTestEnvironment::reset(MarkTest::flatDevice()); }

    void mapPoint_data()
    {
        QTest::addColumn<QPointF>("scene");
        QTest::addColumn<double>("fieldWidth");
        QTest::addColumn<bool>("mirrorX");
        QTest::addColumn<bool>("mirrorY");
        QTest::addColumn<bool>("keepOrder");
        QTest::addColumn<double>("extraShift");
        QTest::addColumn<QPointF>("galvo");
        // Work area 100 mm: scene 22500..27500 on both axes.
        QTest::newRow("centre") << QPointF(25000, 25000) << 100.0 << false << false << true << 0.0
                                << QPointF(32767.5, 32767.5);
        // 22500 / 50 = 450 mm, the start of the work area, which maps to 0 on both axes.
        QTest::newRow("origin") << QPointF(22500, 22500) << 100.0 << false << false << true << 0.0 << QPointF(0, 0);
        QTest::newRow("far edge") << QPointF(27500, 27500) << 100.0 << false << false << true << 0.0
                                  << QPointF(65535, 65535);
        QTest::newRow("mirror x") << QPointF(22500, 22500) << 100.0 << true << false << true << 0.0
                                  << QPointF(65535, 0);
        // y lies at the field centre, which is its own mirror image, so it stays at 32767.5 while
        // x remains 0.
        QTest::newRow("mirror y") << QPointF(22500, 25000) << 100.0 << false << true << true << 0.0
                                  << QPointF(0, 32767.5);
        // Mirroring x first turns 0 into 65535, and the exchange then carries it to y. Exchanged
        // first, the mirror would meet 32767.5 on x and leave y at 0.
        QTest::newRow("exchanged after mirroring") << QPointF(22500, 25000) << 100.0 << true << false << false << 0.0
                                                   << QPointF(32767.5, 65535);
        // The shift is taken off x while x is still 32767.5, giving 32667.5, which the exchange
        // moves to y. Taken off after the exchange it would give (-100, 32767.5).
        QTest::newRow("extra shift before exchange") << QPointF(25000, 22500) << 100.0 << false << false << false
                                                     << 100.0 << QPointF(0, 32667.5);
        // A 110 mm field around the 100 mm work area: centred on 55 mm.
        QTest::newRow("wider field") << QPointF(25250, 25000) << 110.0 << false << false << true << 0.0
                                     << QPointF(32767.5, 29788.636363636364);
    }

    void mapPoint()
    {
        QFETCH(QPointF, scene);
        QFETCH(double, fieldWidth);
        QFETCH(bool, mirrorX);
        QFETCH(bool, mirrorY);
        QFETCH(bool, keepOrder);
        QFETCH(double, extraShift);
        QFETCH(QPointF, galvo);
        GalvoMapping::Options o;
        o.mirrorX = mirrorX;
        o.mirrorY = mirrorY;
        o.keepOrder = keepOrder;
        o.extraShift = extraShift;
        // Split into item position and point to show both are added.
        const QPointF g = GalvoMapping::mapScenePoint(scene - QPointF(100, 200), QPointF(100, 200), fieldWidth, o);
        // A fixed tolerance is used because some expected values are 0, where the relative
        // comparison of QCOMPARE allows no rounding error. The message prints 17 digits, enough to
        // tell any two doubles apart.
        QVERIFY2(qAbs(g.x() - galvo.x()) < 1e-6 && qAbs(g.y() - galvo.y()) < 1e-6,
                 qPrintable(QStringLiteral("(%1, %2)").arg(g.x(), 0, 'g', 17).arg(g.y(), 0, 'g', 17)));
    }

    void scaleAndOffset()
    {
        // Scale 2 about the field centre, offset 1 mm (scaled too).
        GalvoMapping::setCurrentSet({2.0, 0.5, 1.0, -2.0});
        // 460 mm is 10 mm into the field. x becomes -80 + 50 + 2 = -28 mm, so a point scaled out
        // of the field keeps its negative coordinate and is not clamped. y becomes -20 + 50 - 1 =
        // 29 mm.
        const QPointF g = GalvoMapping::mapUserPoint(460.0, 460.0, 65535.0, 100.0, GalvoMapping::Options());
        QCOMPARE(g.x(), ((10.0 - 50.0) * 2.0 + 50.0 + 2.0) * 655.35);
        QCOMPARE(g.y(), ((10.0 - 50.0) * 0.5 + 50.0 - 1.0) * 655.35);
        // The bitmap form takes its own set and range and ignores the shift.
        GalvoMapping::Options o;
        o.extraShift = 500.0;
        // 50 mm of 100 in a range of 1000 is 500. The set installed above would give 520 on x and
        // 490 on y, and the shift would take 500 off x, so a leak of either shows.
        const QPointF b = GalvoMapping::mapUserPoint(500.0, 500.0, 1000.0, 100.0, GalvoMapping::ScaleSet(), o);
        QCOMPARE(b, QPointF(500.0, 500.0));
    }

    void rotaryRecentring_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("axis");
        QTest::addColumn<QPointF>("expected");
        // The smallest x, 1000, is moved to 32767: 1000 - 1000 + 32767. The other axis keeps its
        // 2000.
        QTest::newRow("roller along x") << 1 << 0 << QPointF(32767.0, 2000.0);
        // Only y is recentred here, with its own minimum: 2000 - 1500 + 32767 = 33267.
        QTest::newRow("gripper along y") << 2 << 1 << QPointF(1000.0, 32767.0 + 2000.0 - 1500.0);
        // Axis -1 is what the extent pass works with: nothing is recentred while the minima are
        // still being collected.
        QTest::newRow("pre-pass axis") << 3 << -1 << QPointF(1000.0, 2000.0);
        QTest::newRow("flat ignores minima") << 0 << 0 << QPointF(1000.0, 2000.0);
    }

    void rotaryRecentring()
    {
        QFETCH(int, mode);
        QFETCH(int, axis);
        QFETCH(QPointF, expected);
        GalvoMapping::setRotaryMinima(1000.0, 1500.0);
        GalvoMapping::Options o;
        o.mode = mode;
        o.rotaryAxis = axis;
        // Dividing by 655.35 turns the wanted counts into millimetres, so before recentring the
        // point lies at (1000, 2000).
        const QPointF g = GalvoMapping::mapUserPoint(450.0 + 1000.0 / 655.35, 450.0 + 2000.0 / 655.35, 65535.0,
                                                     100.0, o);
        QVERIFY2(qAbs(g.x() - expected.x()) < 1e-6 && qAbs(g.y() - expected.y()) < 1e-6,
                 qPrintable(QStringLiteral("(%1, %2)").arg(g.x(), 0, 'g', 17).arg(g.y(), 0, 'g', 17)));
    }

    void scaleSetByLensAndSource_data()
    {
        QTest::addColumn<int>("hw05");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("cf");
        QTest::addColumn<int>("of");
        // The numbers are those of the x keys: scale from $CF07 and offset from $OF00, with y
        // taken from the next key of each kind.
        QTest::newRow("first lens, source 1") << 0 << 1 << 7 << 0;
        QTest::newRow("first lens, source 0") << 0 << 0 << 9 << 2;
        QTest::newRow("first lens, source 2") << 0 << 2 << 11 << 4;
        // Only hw05 1 selects the second lens here, whose keys lie 20 higher; 2 falls back to the
        // first. Sources other than 0 and 1 share the third set.
        QTest::newRow("first lens for hw05 2") << 2 << 3 << 11 << 4;
        QTest::newRow("second lens, source 1") << 1 << 1 << 27 << 20;
        QTest::newRow("second lens, source 0") << 1 << 0 << 29 << 22;
        QTest::newRow("second lens, source 3") << 1 << 3 << 31 << 24;
    }

    void scaleSetByLensAndSource()
    {
        QFETCH(int, hw05);
        QFETCH(int, source);
        QFETCH(int, cf);
        QFETCH(int, of);
        QMap<QString, QVariant> device;
        // Every key gets its own number so a wrong pick shows.
        for (int n = 0; n <= 32; ++n) {
            device.insert(QStringLiteral("$CF%1").arg(n, 2, 10, QLatin1Char('0')), 1.0 + n / 100.0);
            device.insert(QStringLiteral("$OF%1").arg(n, 2, 10, QLatin1Char('0')), double(n));
        }
        GenerationEnvironment::setDeviceParams(device);
        GalvoMapping::selectSet(hw05, source);
        const GalvoMapping::ScaleSet &s = GalvoMapping::currentSet();
        QCOMPARE(s.scaleX, 1.0 + cf / 100.0);
        QCOMPARE(s.scaleY, 1.0 + (cf + 1) / 100.0);
        QCOMPARE(s.offsetX, double(of));
        QCOMPARE(s.offsetY, double(of + 1));
    }

    void extentPrePass()
    {
        DataGeneration gen;
        gen.setFieldSize(100);
        QList<MarkItemView> items(4);
        items[0].shapeId = 15; // delay: no extent
        items[0].pos = QPointF(-100000, -100000);
        items[1].shapeId = 3;  // 10 x 20 mm rectangle around the centre
        items[1].pos = QPointF(25000, 25000);
        items[1].width = 500;
        items[1].height = 1000;
        items[2].shapeId = 3;  // not printed
        items[2].print = false;
        items[2].pos = QPointF(22500, 22500);
        items[2].width = 10;
        items[2].height = 10;
        items[3].shapeId = 11; // barcode: its outline counts, not its size
        items[3].pos = QPointF(25000, 25000);
        items[3].width = 5000;
        items[3].height = 5000;
        items[3].barcodeOutline = {QPolygonF({QPointF(-1000, 250), QPointF(0, 300)})};
        // The rectangle starts at 50 - 5 = 45 mm in x and 50 - 10 = 40 mm in y. The barcode
        // outline starts at 50 - 20 = 30 mm and 50 + 5 = 55 mm. The minima therefore come from
        // different items: x from the barcode, y from the rectangle. Its 100 mm size would have
        // given 0 for both.
        gen.computeRotaryExtent(items);
        QCOMPARE(gen.rotaryAxis(), -1);
        QCOMPARE(GalvoMapping::rotaryMinX(), 30 * 655.35);
        QCOMPARE(GalvoMapping::rotaryMinY(), 40 * 655.35);

        QList<MarkItemView> delayOnly(1);
        delayOnly[0].shapeId = 15;
        // The minima start afresh with every pass. With no item that has an extent they stay at
        // the largest double and do not keep the values found above.
        gen.computeRotaryExtent(delayOnly);
        QCOMPARE(GalvoMapping::rotaryMinX(), std::numeric_limits<double>::max());
        QCOMPARE(GalvoMapping::rotaryMinY(), std::numeric_limits<double>::max());
    }

    void extentPreviewSubtractsOffsetInRotaryModes()
    {
        auto device = MarkTest::flatDevice();
        device.insert(QStringLiteral("$OF04"), 2.0); // set of source 3 on the first lens
        GenerationEnvironment::setDeviceParams(device);
        QList<MarkItemView> items(1);
        items[0].shapeId = 3;
        items[0].source = 1;
        items[0].pos = QPointF(25000, 25000);
        DataGeneration gen;
        gen.setFieldSize(100);
        gen.setMode(1);
        gen.computeRotaryExtent(items, true);
        // The preview pass selects source 3, although the item asks for source 1, so $OF04 is the
        // x offset in force.
        QCOMPARE(GalvoMapping::currentSource(), 3);
        // The offset is taken off and added back: the plain centre.
        QCOMPARE(GalvoMapping::rotaryMinX(), 32767.5);
        gen.setMode(0);
        // In flat mode the offset stays in: 50 + 2 = 52 mm.
        gen.computeRotaryExtent(items, true);
        QCOMPARE(GalvoMapping::rotaryMinX(), 52.0 * 655.35);
    }
};

VELTRANE_TEST(TestGalvoMapping)
#include "tst_GalvoMapping.moc"
