/*
 * Checks the arithmetic that sizes and places the panels at the sides of the view and the zoom
 * widget. The functions take plain numbers and sizes and return a result, so no widget is created
 * and no state passes between tests. The two width tables look alike but differ in drag direction
 * and in which limit wins in a narrow view.
 */
#include "SidePanelGeometry.h"

#include "TestWait.h"

#include "TestRegistry.h"

class TestSidePanelGeometry : public QObject
{
    Q_OBJECT
private slots:
    void propertyBarWidth_data()
    {
        QTest::addColumn<int>("startWidth");
        QTest::addColumn<int>("startX");
        QTest::addColumn<int>("globalX");
        QTest::addColumn<int>("viewWidth");
        QTest::addColumn<int>("width");
        // Moving left by 100 adds 100: 268 + (1500 - 1400) = 368.
        QTest::newRow("drag left widens") << 268 << 1500 << 1400 << 1600 << 368;
        QTest::newRow("far right stops at 100") << 268 << 1500 << 1900 << 1600 << 100;
        QTest::newRow("far left stops at half the view") << 268 << 1500 << 0 << 1600 << 800;
        // Half of 150 is 75, below the usual minimum of 100. The upper limit wins here, so the bar
        // does not cover more than half the view.
        QTest::newRow("narrow view: half the view") << 268 << 100 << 500 << 150 << 75;
    }

    void propertyBarWidth()
    {
        QFETCH(int, startWidth);
        QFETCH(int, startX);
        QFETCH(int, globalX);
        QFETCH(int, viewWidth);
        QFETCH(int, width);
        QCOMPARE(SidePanelGeometry::propertyBarWidth(startWidth, startX, globalX, viewWidth), width);
    }

    void libraryWidth_data()
    {
        QTest::addColumn<int>("startWidth");
        QTest::addColumn<int>("startX");
        QTest::addColumn<int>("globalX");
        QTest::addColumn<int>("viewWidth");
        QTest::addColumn<int>("width");
        // The sign is opposite to the property bar: 300 + (350 - 300) = 350.
        QTest::newRow("drag right widens") << 300 << 300 << 350 << 1600 << 350;
        QTest::newRow("at most half the view") << 300 << 300 << 1500 << 1600 << 800;
        // The drag asks for 350 and half the view is 150, but the minimum of 200 is applied last
        // and wins.
        QTest::newRow("300-pixel view gives 200, not 150") << 250 << 300 << 400 << 300 << 200;
        QTest::newRow("never below 200") << 300 << 300 << 0 << 1600 << 200;
    }

    void libraryWidth()
    {
        QFETCH(int, startWidth);
        QFETCH(int, startX);
        QFETCH(int, globalX);
        QFETCH(int, viewWidth);
        QFETCH(int, width);
        QCOMPARE(SidePanelGeometry::libraryWidth(startWidth, startX, globalX, viewWidth), width);
    }

    void anchoredBar()
    {
        QCOMPARE(SidePanelGeometry::propertyBarX(1600, 268), 1600 - 268 - 7);
    }

    void zoomPlacement_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QSize>("widget");
        QTest::addColumn<QPoint>("position");
        // x is 130 unless the window is too narrow for that; y is the window height less 120 for a
        // widget 40 high, here 1020 - 120 = 900.
        QTest::newRow("wide window") << QSize(1920, 1020) << QSize(200, 40) << QPoint(130, 900);
        // Only 300 - 250 = 50 pixels remain beside the widget, so x drops from 130 to 50. When the
        // difference is negative, as in the "too narrow" row, x stops at 0.
        QTest::newRow("little room") << QSize(300, 500) << QSize(250, 40) << QPoint(50, 380);
        QTest::newRow("exact fit") << QSize(250, 500) << QSize(250, 40) << QPoint(0, 380);
        QTest::newRow("too narrow") << QSize(200, 500) << QSize(250, 40) << QPoint(0, 380);
        QTest::newRow("too low") << QSize(1920, 120) << QSize(200, 40) << QPoint(130, 0);
        QTest::newRow("one pixel left") << QSize(1920, 121) << QSize(200, 40) << QPoint(130, 1);
    }

    void zoomPlacement()
    {
        QFETCH(QSize, window);
        QFETCH(QSize, widget);
        QFETCH(QPoint, position);
        QCOMPARE(SidePanelGeometry::zoomWidgetPosition(window, widget), position);
    }
};

VELTRANE_TEST(TestSidePanelGeometry)
#include "tst_SidePanelGeometry.moc"
