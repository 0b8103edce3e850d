#include "PrivateProertyBar/ShxDrawWidget.h"

#include <QImage>
#include "TestWait.h"

#include "TestRegistry.h"

namespace {

// Darkest grey level in the 3 x 3 pixels around p: an antialiased line of
// one pixel may fall across two.
int shxDarkestAround(const QImage &image, QPoint p)
{
    int darkest = 255;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx)
            darkest = std::min(darkest, qGray(image.pixel(p + QPoint(dx, dy))));
    }
    return darkest;
}

} // namespace

// The outline painter: white field, origin at (width / 2, 2 * height / 3)
// in whole pixels, y up.
class TestShxDrawWidget : public QObject
{
    Q_OBJECT
private slots:
    void drawsThePathYUp_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("odd size") << QSize(101, 91);
        QTest::newRow("even size") << QSize(200, 150);
    }
    void drawsThePathYUp()
    {
        QFETCH(QSize, size);
        ShxDrawWidget widget;
        widget.resize(size);
        QPainterPath square;
        square.addRect(10, 20, 10, 10);
        widget.setPath(square);
        const QImage image = widget.grab().toImage();
        const QPoint origin(size.width() / 2, 2 * size.height() / 3);

        // The square's edges at y = 20 and 30 lie above the origin.
        QVERIFY(shxDarkestAround(image, origin + QPoint(15, -20)) < 128);
        QVERIFY(shxDarkestAround(image, origin + QPoint(15, -30)) < 128);
        QVERIFY(shxDarkestAround(image, origin + QPoint(10, -25)) < 128);
        // Not where y down would put it, and only the outline is drawn.
        QCOMPARE(shxDarkestAround(image, origin + QPoint(15, 20)), 255);
        QCOMPARE(shxDarkestAround(image, origin + QPoint(15, -25)), 255);
        QCOMPARE(qGray(image.pixel(0, 0)), 255);
    }

    void emptyPathLeavesItWhite()
    {
        ShxDrawWidget widget;
        widget.resize(60, 40);
        QPainterPath nothing;
        widget.setPath(nothing);
        QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage white(image.size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        QCOMPARE(image, white);
    }
};

VELTRANE_TEST(TestShxDrawWidget)
#include "tst_ShxDrawWidget.moc"
