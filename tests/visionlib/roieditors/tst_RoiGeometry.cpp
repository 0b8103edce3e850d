/*
 * Checks the RoiGeometry functions with plain numbers, without a view or a scene: handle size and
 * layout, resizing, drawing, wheel scaling, restoring, cropping, masks and gray lookup. Most are
 * table driven, with each row of a _data slot giving the input and the exact result. Rectangles
 * for drawing and resizing exclude the pen, while those for cropping and storing include it.
 */
#include "roi/RoiGeometry.h"

#include "TestWait.h"

#include "TestRegistry.h"

using namespace RoiGeometry;

class TestRoiGeometry : public QObject
{
    Q_OBJECT
private slots:
    void handleSize_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("half");
        // The rows fit one hundredth of the smaller side, held between 3 and 12: 100 gives 1 and
        // is raised to 3, 640 gives 6.4, and 4000 gives 40 and is cut to 12.
        QTest::newRow("small image stays at 3") << 100 << 200 << 3.0;
        QTest::newRow("smaller side counts") << 2000 << 640 << 6.4;
        QTest::newRow("large image stops at 12") << 5000 << 4000 << 12.0;
    }
    void handleSize()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(double, half);
        QCOMPARE(handleHalfSide(rows, columns), half);
    }

    void handleLayout()
    {
        const auto p = handlePositions(QRectF(10, 20, 40, 60));
        // The order is top row, left, right, bottom row. Resizing takes these same indices, so a
        // changed order would make a handle move the wrong edge.
        const std::array<QPointF, 8> expected{QPointF(10, 20), QPointF(30, 20), QPointF(50, 20), QPointF(10, 50),
                                              QPointF(50, 50), QPointF(10, 80), QPointF(30, 80), QPointF(50, 80)};
        for (int i = 0; i < 8; ++i)
            QCOMPARE(p[i], expected[i]);
    }

    void resize_data()
    {
        QTest::addColumn<QRectF>("start");
        QTest::addColumn<int>("index");
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<bool>("keepCircle");
        QTest::addColumn<QRectF>("expected");
        const QRectF box(100, 100, 50, 30);
        QTest::newRow("top-left corner") << box << 0 << QPointF(-5, -7) << false << QRectF(95, 93, 55, 37);
        QTest::newRow("bottom-right corner") << box << 7 << QPointF(10, 5) << false << QRectF(100, 100, 60, 35);
        // An edge handle uses one component of the delta: the 8 sideways is dropped, the top goes
        // to 104 and the height falls to 26 while the bottom stays at 130.
        QTest::newRow("top edge moves only the top") << box << 1 << QPointF(8, 4) << false << QRectF(100, 104, 50, 26);
        QTest::newRow("right edge narrowed to the minimum")
            << box << 4 << QPointF(-48, 0) << false << QRectF(100, 100, 10, 30);
        // The height would be 30 - 80 = -50. It stops at 10 with the top edge fixed, so the
        // rectangle never flips over.
        QTest::newRow("bottom edge crossing the top stops at the minimum")
            << box << 6 << QPointF(0, -80) << false << QRectF(100, 100, 50, 10);
        QTest::newRow("circle by a side handle stays a circle on the larger side")
            << QRectF(0, 0, 40, 40) << 4 << QPointF(20, 0) << true << QRectF(0, 0, 60, 60);
        // The height falls to 25 while the width stays 40, and the larger side sets both, so the
        // circle keeps its size.
        QTest::newRow("circle shrunk by the bottom handle")
            << QRectF(0, 0, 40, 40) << 6 << QPointF(0, -15) << true << QRectF(0, 0, 40, 40);
        // Valid indices are 0 to 7; 9 falls outside and returns the start rectangle unchanged.
        QTest::newRow("unknown handle leaves the rectangle") << box << 9 << QPointF(5, 5) << false << box;
    }
    void resize()
    {
        QFETCH(QRectF, start);
        QFETCH(int, index);
        QFETCH(QPointF, delta);
        QFETCH(bool, keepCircle);
        QFETCH(QRectF, expected);
        QCOMPARE(resized(start, index, delta, keepCircle), expected);
    }

    void drawnShape_data()
    {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<bool>("circle");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("forward") << QPointF(10, 20) << QPointF(60, 50) << false << QRectF(10, 20, 50, 30);
        QTest::newRow("backward equals forward") << QPointF(60, 50) << QPointF(10, 20) << false
                                                 << QRectF(10, 20, 50, 30);
        // Sides of 50 and 30 become 50 x 50, anchored at the top-left corner of the span and not
        // at the point where the drag began.
        QTest::newRow("circle from the top-left with the larger side")
            << QPointF(60, 50) << QPointF(10, 20) << true << QRectF(10, 20, 50, 50);
        // A click gives no area at all here; the pen is not part of this result.
        QTest::newRow("click is empty") << QPointF(5, 5) << QPointF(5, 5) << false << QRectF(5, 5, 0, 0);
    }
    void drawnShape()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(bool, circle);
        QFETCH(QRectF, expected);
        QCOMPARE(spanned(from, to, circle), expected);
    }

    void wheel_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QRectF>("expected");
        // Both sides grow by 5 percent and the top-left corner stays in place.
        QTest::newRow("ellipse grows") << QRectF(10, 10, 100, 40) << 120 << QRectF(10, 10, 105, 42);
        QTest::newRow("ellipse shrinks") << QRectF(10, 10, 100, 40) << -120 << QRectF(10, 10, 95, 38);
        // Sides of 100 and 100.5 count as a circle, so both become 105. Scaled separately the
        // height would be 105.525, and the small difference would persist.
        QTest::newRow("near circle becomes an exact circle")
            << QRectF(0, 0, 100, 100.5) << 120 << QRectF(0, 0, 105, 105);
    }
    void wheel()
    {
        QFETCH(QRectF, rect);
        QFETCH(int, delta);
        QFETCH(QRectF, expected);
        QCOMPARE(wheelScaled(rect, delta), expected);
    }

    // A stored rectangle restores to an item whose bounding rectangle (own
    // rectangle plus the pen's half width) is the stored one again, so a
    // load-train-save cycle keeps the region's size.
    void restoreRoundTrip()
    {
        const QRectF stored(19, 29, 52, 42);
        const QRectF own = restoredOwnRect(stored);
        // The pen takes one unit from each side, so the origin moves in by 1 and both sizes shrink
        // by 2.
        QCOMPARE(own, QRectF(20, 30, 50, 40));
        QCOMPARE(own.adjusted(-penHalfWidth, -penHalfWidth, penHalfWidth, penHalfWidth), stored);
    }

    // Position and size are rounded separately, with halves going up: in the first row 20.5
    // becomes 21 and 30.5 becomes 31.
    void crop_data()
    {
        QTest::addColumn<QRectF>("bounds");
        QTest::addColumn<QRect>("expected");
        // Image of 100 columns and 80 rows.
        QTest::newRow("inside") << QRectF(10.4, 20.5, 30.5, 10.2) << QRect(10, 21, 31, 10);
        // The origin is moved from -15 to 0 and the full width of 30 is kept, so the crop ends at
        // column 30 and not at 15.
        QTest::newRow("past the left edge keeps its width") << QRectF(-15, 5, 30, 20) << QRect(0, 5, 30, 20);
        // On the far side the size gives way instead: 100 - 90 and 80 - 70 leave 10 x 10.
        QTest::newRow("past the right edge is cut") << QRectF(90, 70, 30, 20) << QRect(90, 70, 10, 10);
        QTest::newRow("wider than the image") << QRectF(-50, 0, 500, 10) << QRect(0, 0, 100, 10);
        QTest::newRow("click region of pen width") << QRectF(4, 4, 2, 2) << QRect(4, 4, 2, 2);
        QTest::newRow("wholly right of the image") << QRectF(120, 10, 20, 20) << QRect();
        // The width 0.4 rounds to 0, which leaves nothing to crop.
        QTest::newRow("zero size") << QRectF(10, 10, 0.4, 5) << QRect();
    }
    void crop()
    {
        QFETCH(QRectF, bounds);
        QFETCH(QRect, expected);
        QCOMPARE(cropArea(bounds, 100, 80), expected);
    }

    void mask()
    {
        // QSize is width by height while a matrix is rows by columns, so unequal sides expose a
        // swap.
        const cv::Mat full = regionMask(QSize(7, 5), false);
        QCOMPARE(full.rows, 5);
        QCOMPARE(full.cols, 7);
        QCOMPARE(cv::countNonZero(full), 35);

        const cv::Mat ellipse = regionMask(QSize(41, 21), true);
        QCOMPARE(ellipse.type(), CV_8UC1);
        // Column 20 and row 10 are the middle of the 41 x 21 mask. The outermost pixels on both
        // axes are set as well, and the corners are not.
        QCOMPARE(int(ellipse.at<uchar>(10, 20)), 255);
        QCOMPARE(int(ellipse.at<uchar>(10, 0)), 255);
        QCOMPARE(int(ellipse.at<uchar>(0, 20)), 255);
        QCOMPARE(int(ellipse.at<uchar>(0, 0)), 0);
        QCOMPARE(int(ellipse.at<uchar>(20, 40)), 0);
        // Between the areas of the ellipses of semi-axes 20 x 10 and 21 x 11:
        // the outline pixels are set too.
        const int area = cv::countNonZero(ellipse);
        // The bounds are pi * 20 * 10 = 628.3 and pi * 21 * 11 = 725.7.
        QVERIFY2(area > 628 && area < 726, qPrintable(QString::number(area)));
        // Every set pixel lies inside the ellipse, and nothing else is set.
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < 41; ++x) {
                // The semi-axes are half of 41 and 21, which reach the outer edges of the end
                // pixels: column 0 gives (20 / 20.5)^2 = 0.95 and still passes.
                const double d = std::pow((x - 20) / 20.5, 2) + std::pow((y - 10) / 10.5, 2);
                if (ellipse.at<uchar>(y, x))
                    QVERIFY2(d <= 1.0, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                else
                    QVERIFY(ellipse.at<uchar>(y, x) == 0);
            }
        // One zero side is enough to give an empty mask.
        QVERIFY(regionMask(QSize(0, 4), true).empty());
    }

    void gray_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("expected");
        QTest::newRow("no image") << 0 << QPointF(1, 1) << -1;
        QTest::newRow("gray pixel") << 1 << QPointF(1, 2) << 21;
        // (1.5, 0.5) rounds to column 2, row 1, which holds 10 * 1 + 2 = 12.
        QTest::newRow("rounded half away from zero") << 1 << QPointF(1.5, 0.5) << 12;
        // Rounding comes before the bounds check: -0.6 becomes column -1 and is outside, while
        // -0.4 in the next row becomes column 0.
        QTest::newRow("left of the image") << 1 << QPointF(-0.6, 0) << -1;
        QTest::newRow("just inside after rounding") << 1 << QPointF(-0.4, 0) << 0;
        // Row 3 equals the row count, one past the last valid row.
        QTest::newRow("below the image") << 1 << QPointF(0, 3) << -1;
        QTest::newRow("colour pixel") << 3 << QPointF(1, 1) << 29;
        QTest::newRow("two channels have no gray") << 2 << QPointF(1, 1) << -1;
        QTest::newRow("16-bit has no gray") << 16 << QPointF(1, 1) << -1;
    }
    void gray()
    {
        QFETCH(int, kind);
        QFETCH(QPointF, point);
        QFETCH(int, expected);
        // Stays empty for kind 0, which is the case with no image.
        cv::Mat image;
        if (kind == 1) {
            image = cv::Mat(3, 4, CV_8UC1);
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 4; ++x)
                    image.at<uchar>(y, x) = uchar(10 * y + x);
        } else if (kind == 3) {
            // Pure blue: gray = 0.114 * 255.
            image = cv::Mat(3, 4, CV_8UC3, cv::Scalar(255, 0, 0));
        } else if (kind == 2) {
            image = cv::Mat(3, 4, CV_8UC2, cv::Scalar(9, 9));
        } else if (kind == 16) {
            image = cv::Mat(3, 4, CV_16UC1, cv::Scalar(500));
        }
        QCOMPARE(grayAt(image, point), expected);
    }
};

VELTRANE_TEST(TestRoiGeometry)
#include "tst_RoiGeometry.moc"
