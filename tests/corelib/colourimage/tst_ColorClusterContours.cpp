/*
 * Feeds small painted pictures to the contour extractor and compares the groups it returns with
 * expected rectangles. Each contour is reduced to its bounding box and matched with a tolerance,
 * because tracing does not hit the painted edge exactly. Further tests cover input that cannot be
 * clustered, the border removal tied to a slanted rotation, and OpenCV's random generator, a
 * per-thread state that must neither influence an extraction nor be changed by it.
 */
#include "imported/ColorClusterContours.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include "TestWait.h"

#include <algorithm>
#include <cmath>

#include <opencv2/core.hpp>

#include "TestRegistry.h"

namespace {

// Flat colours only: antialiased edges would add shades of their own.
QImage whiteCanvas(int width = 200, int height = 200)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Paints in place. The painter ends with this function, so the image may be copied or handed on as
// soon as it returns.
void paintShape(QImage &image, const QPainterPath &path, const QColor &colour)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(path, colour);
}

QPainterPath circle(QPointF centre, double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QRectF bounds(const QList<QPointF> &contour)
{
    return QPolygonF(contour).boundingRect();
}

// Within a few pixels: cleaning and smoothing widen a region by about one.
bool near(const QRectF &actual, const QRectF &expected, double tolerance = 3.0)
{
    // The four edges are compared one by one, so a shifted box fails as well as a grown one. With
    // the default tolerance an expected left edge of 50 accepts 47 to 53.
    return std::abs(actual.left() - expected.left()) <= tolerance
           && std::abs(actual.top() - expected.top()) <= tolerance
           && std::abs(actual.right() - expected.right()) <= tolerance
           && std::abs(actual.bottom() - expected.bottom()) <= tolerance;
}

// Text for failure messages: each contour as its box, groups parted by a bar, so a failing row
// shows what was found instead of only a wrong count.
QString describe(const ContourGroups &groups)
{
    QStringList parts;
    for (const ContourGroup &group : groups) {
        QStringList contours;
        for (const QList<QPointF> &contour : group) {
            const QRectF r = bounds(contour);
            contours << QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        }
        parts << contours.join(QLatin1Char(' '));
    }
    return parts.join(QStringLiteral(" | "));
}

} // namespace

class tst_ColorClusterContours : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row, so the order of the rows
    // cannot change the generator's starting state.
    void init() { cv::theRNG().state = 12345; }

    // Expected: one rectangle per contour of each group, in order.
    void regions_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QList<QList<QRectF>>>("expected");

        QTest::newRow("plain white") << whiteCanvas() << QList<QList<QRectF>>();

        QImage disc = whiteCanvas();
        paintShape(disc, circle({100, 100}, 50), Qt::black);
        QTest::newRow("black disc") << disc << QList<QList<QRectF>>{{QRectF(50, 50, 100, 100)}};

        QImage ring = whiteCanvas();
        // Subtracting the inner circle leaves a white hole, so the one group carries two contours:
        // the outer box from 50 to 150 and the inner one from 70 to 130.
        paintShape(ring, circle({100, 100}, 50) - circle({100, 100}, 30), Qt::black);
        QTest::newRow("black ring: outer, then inner")
            << ring << QList<QList<QRectF>>{{QRectF(50, 50, 100, 100), QRectF(70, 70, 60, 60)}};

        QImage speck = whiteCanvas();
        QPainterPath square;
        // 8 by 8 gives 64 pixels, few enough for the region to be dropped.
        square.addRect(20, 20, 8, 8);
        paintShape(speck, square, Qt::black);
        QTest::newRow("region under the minimum area") << speck << QList<QList<QRectF>>();

        QImage pinhole = whiteCanvas();
        QPainterPath hole;
        // The same 64 pixels as a hole: the disc keeps its group, but the hole adds no second
        // contour to it.
        hole.addRect(96, 96, 8, 8);
        paintShape(pinhole, circle({100, 100}, 50) - hole, Qt::black);
        QTest::newRow("hole under the minimum area left out")
            << pinhole << QList<QList<QRectF>>{{QRectF(50, 50, 100, 100)}};

        QImage pale = whiteCanvas();
        // Near enough to white to be taken as background, so not even an empty group is returned.
        paintShape(pale, circle({100, 100}, 50), QColor(235, 240, 255));
        QTest::newRow("pale region counts as white") << pale << QList<QList<QRectF>>();

        // An input whose pixels are not stored as RGB has to give the same box as the black disc
        // above.
        QImage grey8 = whiteCanvas().convertToFormat(QImage::Format_Grayscale8);
        paintShape(grey8, circle({100, 100}, 50), Qt::black);
        QTest::newRow("grey picture converted") << grey8 << QList<QList<QRectF>>{{QRectF(50, 50, 100, 100)}};
    }

    void regions()
    {
        QFETCH(QImage, image);
        QFETCH(QList<QList<QRectF>>, expected);
        const ContourGroups groups = ColorClusterContours().extract(image);
        // Counts are checked before the boxes are indexed. A failed check leaves the function, so
        // at() below never runs past the shorter list.
        QVERIFY2(groups.size() == expected.size(), qPrintable(describe(groups)));
        for (qsizetype g = 0; g < groups.size(); ++g) {
            QVERIFY2(groups.at(g).size() == expected.at(g).size(), qPrintable(describe(groups)));
            for (qsizetype c = 0; c < groups.at(g).size(); ++c)
                QVERIFY2(near(bounds(groups.at(g).at(c)), expected.at(g).at(c)), qPrintable(describe(groups)));
        }
    }

    void tooFewPixelsFailClustering()
    {
        // Four pixels are too few to cluster. The expected warning has to be announced before the
        // call, and the test also fails if it never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^K-Means clustering failed:")));
        QVERIFY(ColorClusterContours().extract(whiteCanvas(2, 2)).isEmpty());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Failed to convert QImage")));
        QVERIFY(ColorClusterContours().extract(QImage()).isEmpty());
    }

    // A picture turned by 45 degrees brings black corners from outside;
    // only a turn that is not a multiple of 90 cuts them away.
    void rotationBorder_data()
    {
        QTest::addColumn<double>("rotation");
        QTest::addColumn<int>("groups");
        // The four corner triangles do not touch, so each is a group of its own although they
        // share a colour: with the disc that makes 5. Once the corners are cut, only the disc is
        // left.
        QTest::newRow("45 cuts the corners") << 45.0 << 1;
        QTest::newRow("90 cuts nothing") << 90.0 << 5;
        QTest::newRow("0 cuts nothing") << 0.0 << 5;
    }

    void rotationBorder()
    {
        QFETCH(double, rotation);
        QFETCH(int, groups);
        QImage image = whiteCanvas();
        QPainterPath corners;
        // Each triangle runs 60 pixels along two picture edges, which keeps it well apart from the
        // disc between 70 and 130.
        corners.addPolygon(QPolygonF({{0, 0}, {60, 0}, {0, 60}}));
        corners.addPolygon(QPolygonF({{200, 0}, {200, 60}, {140, 0}}));
        corners.addPolygon(QPolygonF({{0, 200}, {60, 200}, {0, 140}}));
        corners.addPolygon(QPolygonF({{200, 200}, {140, 200}, {200, 140}}));
        paintShape(image, corners, Qt::black);
        paintShape(image, circle({100, 100}, 30), Qt::red);
        ColorClusterContours extractor;
        extractor.rotation = rotation;
        const ContourGroups found = extractor.extract(image);
        QVERIFY2(found.size() == groups, qPrintable(describe(found)));
        // The red disc is there whatever is cut.
        const bool disc = std::any_of(found.cbegin(), found.cend(), [](const ContourGroup &g) {
            // The outer contour comes first in a group, so its box is the size of the region.
            return near(bounds(g.constFirst()), QRectF(70, 70, 60, 60));
        });
        QVERIFY2(disc, qPrintable(describe(found)));
    }

    // The turned-in area around a turned picture is cut away; the picture
    // itself is left as it was.
    void removeBorderWhitensTheTurnedInArea()
    {
        cv::Mat image(100, 100, CV_8UC3, cv::Scalar(0, 0, 0));
        // A light diamond on black, like a square picture turned by 45 degrees.
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if (std::abs(x - 50) + std::abs(y - 50) < 45)
                    image.at<cv::Vec3b>(y, x) = cv::Vec3b(220, 230, 240);
        // A dark pixel well inside the diamond: being dark must not be enough to be cut away, only
        // belonging to the surrounding border.
        image.at<cv::Vec3b>(50, 50) = cv::Vec3b(10, 20, 30);
        const cv::Mat result = ColorClusterContours::removeBorder(image);
        QCOMPARE(result.size(), image.size());
        QCOMPARE(result.type(), image.type());
        QCOMPARE(result.at<cv::Vec3b>(0, 0), cv::Vec3b(255, 255, 255));
        QCOMPARE(result.at<cv::Vec3b>(99, 99), cv::Vec3b(255, 255, 255));
        QCOMPARE(result.at<cv::Vec3b>(50, 50), cv::Vec3b(10, 20, 30));
        // at() takes the row first, so this is x 20, y 50: a distance sum of 30, below 45 and
        // therefore inside the diamond.
        QCOMPARE(result.at<cv::Vec3b>(50, 20), cv::Vec3b(220, 230, 240));
        QVERIFY(ColorClusterContours::removeBorder(cv::Mat()).empty());
        // Nothing but border: returned unchanged.
        const cv::Mat flat(20, 20, CV_8UC3, cv::Scalar(0, 0, 0));
        QTest::ignoreMessage(QtWarningMsg, "No valid contour found after removing black borders");
        // countNonZero accepts a single channel only, hence the reshape; zero means that every
        // channel is still black.
        QCOMPARE(cv::countNonZero(ColorClusterContours::removeBorder(flat).reshape(1)), 0);
    }

    // The same picture gives the same groups, whatever the thread's
    // generator held before.
    void repeatable()
    {
        // The centres lie about 85 pixels apart and the radii add up to 80, so the two discs do
        // not touch.
        QImage image = whiteCanvas();
        paintShape(image, circle({70, 70}, 40), Qt::red);
        paintShape(image, circle({130, 130}, 40), Qt::blue);
        cv::theRNG().state = 1;
        const ContourGroups first = ColorClusterContours().extract(image);
        cv::theRNG().state = 987654321;
        // Compared without tolerance: both starting states must lead to exactly the same points in
        // the same order.
        QCOMPARE(ColorClusterContours().extract(image), first);
        // The extraction hands the generator back as it found it, so other code drawing from it on
        // this thread is not disturbed.
        QCOMPARE(cv::theRNG().state, uint64(987654321));
    }
};

VELTRANE_TEST(tst_ColorClusterContours)
#include "tst_ColorClusterContours.moc"
