/*
 * Tests the red and blue spot detector, first its static steps and then the whole detection. The
 * static steps get hand-made input: uniform HSV patches for the colour masks, painted binary masks
 * for the choice of a spot, plain points for the side and plain numbers for the text. The whole
 * detection runs on drawn BGR frames, turned by toQImage into the format under test, and its
 * centres, distance, side and annotated copy are compared with where the spots were drawn. A spot
 * that is not found has the centre (-1, -1), and a failed detection gives the distance -1.
 */
#include "RedDotDetector.h"
#include "SpotFrames.h"

#include "TestWait.h"

#include <opencv2/imgproc.hpp>

#include <cmath>

#include "TestRegistry.h"

namespace {

using SpotFrames::Disc;
using SpotFrames::frameWith;
using SpotFrames::pureBlue;
using SpotFrames::pureRed;

// OpenCV frames are in BGR order while Format_RGB888 stores red first, so the outer two channels
// change places. Going through RGB888 lets convertToFormat make whichever format a data row asks
// for. The input must be CV_8UC3, since three bytes are read per pixel.
QImage toQImage(const cv::Mat &bgr, QImage::Format format)
{
    QImage rgb(bgr.cols, bgr.rows, QImage::Format_RGB888);
    // Rows are copied one by one because QImage aligns its scan lines to four bytes: at width 301
    // a row has 903 bytes of pixels but takes 904, and one block copy would shear the picture.
    for (int y = 0; y < bgr.rows; ++y) {
        const auto *row = bgr.ptr<cv::Vec3b>(y);
        uchar *out = rgb.scanLine(y);
        for (int x = 0; x < bgr.cols; ++x) {
            out[3 * x] = row[x][2];
            out[3 * x + 1] = row[x][1];
            out[3 * x + 2] = row[x][0];
        }
    }
    return rgb.convertToFormat(format);
}

} // namespace

// Test columns store their values by meta-type, so types Qt does not register itself are declared
// for addColumn and QFETCH. The macro specialises a global template and therefore stands outside
// the unnamed namespace.
Q_DECLARE_METATYPE(QImage::Format)
Q_DECLARE_METATYPE(cv::Size)
Q_DECLARE_METATYPE(cv::Point)
Q_DECLARE_METATYPE(cv::Point2f)

class TestRedDotDetector : public QObject
{
    Q_OBJECT
private slots:
    // Colour limits on a uniform HSV patch, where the clean-up changes
    // nothing and only the thresholds decide.
    void colourThresholds_data()
    {
        QTest::addColumn<int>("hue");
        QTest::addColumn<int>("saturation");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("red");
        QTest::addColumn<bool>("blue");
        // OpenCV keeps 8-bit hue in half degrees, 0 to 179, so red lies at both ends of the scale
        // and needs two ranges, 0 to 10 and 156 to 179.
        QTest::newRow("hue 0") << 0 << 255 << 255 << true << false;
        QTest::newRow("hue 10") << 10 << 255 << 255 << true << false;
        QTest::newRow("hue 11") << 11 << 255 << 255 << false << false;
        QTest::newRow("hue 155") << 155 << 255 << 255 << false << false;
        QTest::newRow("hue 156") << 156 << 255 << 255 << true << false;
        QTest::newRow("hue 179") << 179 << 255 << 255 << true << false;
        // Blue is a single range from 90 to 124, both ends included; 89 and 125 belong to neither
        // colour.
        QTest::newRow("hue 89") << 89 << 255 << 255 << false << false;
        QTest::newRow("hue 90") << 90 << 255 << 255 << false << true;
        QTest::newRow("hue 100") << 100 << 255 << 255 << false << true;
        QTest::newRow("hue 124") << 124 << 255 << 255 << false << true;
        QTest::newRow("hue 125") << 125 << 255 << 255 << false << false;
        // Red needs saturation 43 and value 46, blue needs 80 in both. In the refused rows one
        // channel is a step short and the other is 255, so a failure points to a single limit.
        QTest::newRow("red saturation 42") << 0 << 42 << 255 << false << false;
        QTest::newRow("red saturation 43 value 46") << 0 << 43 << 46 << true << false;
        QTest::newRow("red value 45") << 0 << 255 << 45 << false << false;
        QTest::newRow("blue saturation 79") << 110 << 79 << 255 << false << false;
        QTest::newRow("blue value 79") << 110 << 255 << 79 << false << false;
        QTest::newRow("blue at 80 80") << 110 << 80 << 80 << false << true;
    }
    void colourThresholds()
    {
        QFETCH(int, hue);
        QFETCH(int, saturation);
        QFETCH(int, value);
        QFETCH(bool, red);
        QFETCH(bool, blue);
        const cv::Mat hsv(21, 21, CV_8UC3, cv::Scalar(hue, saturation, value));
        const cv::Mat redMask = RedDotDetector::createRedMask(hsv);
        const cv::Mat blueMask = RedDotDetector::createBlueMask(hsv);
        QCOMPARE(redMask.type(), CV_8UC1);
        // The centre is sampled, ten pixels from the nearest edge, to stay clear of what a
        // neighbourhood filter does at the border.
        QCOMPARE(redMask.at<uchar>(10, 10), uchar(red ? 255 : 0));
        QCOMPARE(blueMask.at<uchar>(10, 10), uchar(blue ? 255 : 0));
    }

    // Filled rectangles of w x h pixels have the contour area (w-1)(h-1),
    // exact to the limit, and are round enough (about 0.78).
    void spotSizeLimits_data()
    {
        QTest::addColumn<cv::Size>("rect");
        QTest::addColumn<bool>("chosen");
        // The contour runs through the centres of the border pixels, hence the minus one: 8 x 12
        // gives 7 * 11 = 77, and 9 x 11 gives 8 * 10 = 80. Both 80 and 2000 are accepted, so the
        // limits are inclusive. Roundness is 4 * pi * area / perimeter squared, for 9 x 11 about
        // 1005 / 36² = 0.78.
        QTest::newRow("area 77") << cv::Size(8, 12) << false;
        QTest::newRow("area 80") << cv::Size(9, 11) << true;
        QTest::newRow("area 2000") << cv::Size(41, 51) << true;
        QTest::newRow("area 2021") << cv::Size(44, 48) << false;
        QTest::newRow("area 2025") << cv::Size(46, 46) << false;
    }
    void spotSizeLimits()
    {
        QFETCH(cv::Size, rect);
        QFETCH(bool, chosen);
        cv::Mat mask = cv::Mat::zeros(120, 120, CV_8UC1);
        // The region shares its pixels with mask, so setTo paints into mask itself. A rectangle in
        // a new row must still fit into 120 x 120 from (20, 30), or OpenCV throws.
        mask(cv::Rect(cv::Point(20, 30), rect)).setTo(255);
        cv::Point2f center(-1, -1);
        double radius = 0;
        QCOMPARE(RedDotDetector::findStrongestDot(mask, cv::Mat(), center, radius), chosen);
        if (chosen) {
            // The centre lies midway between the first and last pixel, not at half the width: 9
            // pixels from x = 20 cover 20 to 28, so the middle is 24.
            QCOMPARE(center.x, 20 + (rect.width - 1) / 2.0f);
            QCOMPARE(center.y, 30 + (rect.height - 1) / 2.0f);
            QVERIFY(radius > 0);
        } else {
            // With no spot chosen, both outputs keep the values they had before the call.
            QCOMPARE(center, cv::Point2f(-1, -1));
            QCOMPARE(radius, 0.0);
        }
    }

    void largestRoundSpotWins()
    {
        cv::Mat mask = cv::Mat::zeros(200, 200, CV_8UC1);
        // A thin streak, the largest contour (area 118, circularity 0.1).
        mask(cv::Rect(10, 10, 3, 60)).setTo(255);
        // Two round enough squares: area 100 and area 81.
        mask(cv::Rect(100, 100, 11, 11)).setTo(255);
        // With 9 * 9 = 81 this square is just over the lower limit, so it is a valid spot and
        // loses by size alone.
        mask(cv::Rect(150, 20, 10, 10)).setTo(255);
        cv::Point2f center;
        double radius = 0;
        QVERIFY(RedDotDetector::findStrongestDot(mask, cv::Mat(), center, radius));
        // The streak has the larger area, 118 against 100, so roundness must be judged before the
        // largest is picked. The winning square covers 100 to 110 on both axes, which puts its
        // centre at 105.
        QCOMPARE(center, cv::Point2f(105, 105));

        // Only the streak left: nothing qualifies.
        mask(cv::Rect(90, 0, 110, 200)).setTo(0);
        // The success above left (105, 105) here; the reset makes a write by the failing call
        // visible.
        center = cv::Point2f(-1, -1);
        QVERIFY(!RedDotDetector::findStrongestDot(mask, cv::Mat(), center, radius));
        QCOMPARE(center, cv::Point2f(-1, -1));
        // An empty mask also has to give false, not an OpenCV exception.
        QVERIFY(!RedDotDetector::findStrongestDot(cv::Mat(), cv::Mat(), center, radius));
    }

    // Both spots drawn into frames of every accepted format; odd widths make
    // QImage pad its rows.
    void detectsBothSpots_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<int>("width");
        QTest::addColumn<cv::Point>("red");
        QTest::addColumn<cv::Point>("blue");
        QTest::addColumn<QString>("side");
        // The side tells where red lies as seen from blue: x = 100 against 140 is left. Image y
        // grows downwards, so a red spot with the larger y is below.
        QTest::newRow("RGB32 red left") << QImage::Format_RGB32 << 320 << cv::Point(100, 80) << cv::Point(140, 80)
                                        << "左方";
        QTest::newRow("ARGB32 red right") << QImage::Format_ARGB32 << 320 << cv::Point(180, 80)
                                          << cv::Point(140, 80) << "右方";
        QTest::newRow("premultiplied red below")
            << QImage::Format_ARGB32_Premultiplied << 320 << cv::Point(140, 150) << cv::Point(140, 80) << "下方";
        QTest::newRow("RGB888 odd width red above") << QImage::Format_RGB888 << 301 << cv::Point(151, 40)
                                                    << cv::Point(120, 150) << "上方";
        // Red is off by (-200, -120) from blue, about 211 degrees clockwise from the right. That
        // is still inside the left sector, which ends at 225, although the spot is also higher up.
        QTest::newRow("RGB888 width 1 mod 4 red above left") << QImage::Format_RGB888 << 317 << cv::Point(60, 60)
                                                             << cv::Point(260, 180) << "左方";
    }
    void detectsBothSpots()
    {
        QFETCH(QImage::Format, format);
        QFETCH(int, width);
        QFETCH(cv::Point, red);
        QFETCH(cv::Point, blue);
        QFETCH(QString, side);
        const cv::Mat frame = frameWith(cv::Size(width, 200), {{red, 12, pureRed}, {blue, 12, pureBlue}});
        const QImage image = toQImage(frame, format);
        QCOMPARE(image.format(), format);

        RedDotDetector detector;
        QImage annotated;
        double distance = 0;
        QVERIFY(detector.detectRedBlueLaserDots(image, annotated, distance));
        QVERIFY(std::abs(detector.redCenter().x - red.x) <= 0.5f);
        QVERIFY(std::abs(detector.redCenter().y - red.y) <= 0.5f);
        QVERIFY(std::abs(detector.blueCenter().x - blue.x) <= 0.5f);
        QVERIFY(std::abs(detector.blueCenter().y - blue.y) <= 0.5f);
        // Both centres may be off by half a pixel per coordinate, so the distance gets a wider
        // tolerance than they do.
        QVERIFY(std::abs(distance - std::hypot(red.x - blue.x, red.y - blue.y)) < 1.0);
        QCOMPARE(detector.relativePosition(), side);

        // The copy keeps its colours (not channel-swapped) beside the
        // joining line, which is drawn last and green.
        QCOMPARE(annotated.size(), image.size());
        const double length = std::hypot(blue.x - red.x, blue.y - red.y);
        // A step of six pixels at right angles to the joining line, which covers the spot centres
        // themselves. In the first row the length is 40 and the step (0, 6), so the colours are
        // read at (100, 86) and (140, 86).
        const QPointF across(-(blue.y - red.y) * 6 / length, (blue.x - red.x) * 6 / length);
        QCOMPARE(annotated.pixelColor((QPointF(red.x, red.y) + across).toPoint()), QColor(255, 0, 0));
        QCOMPARE(annotated.pixelColor((QPointF(blue.x, blue.y) + across).toPoint()), QColor(0, 0, 255));
        // Integer division can land half a pixel beside the true middle, as with (151 + 120) / 2 =
        // 135, so the line has to be wide enough to cover that pixel.
        const QPoint middle((red.x + blue.x) / 2, (red.y + blue.y) / 2);
        QCOMPARE(annotated.pixelColor(middle), QColor(0, 255, 0));
    }

    void missingSpots_data()
    {
        QTest::addColumn<bool>("withRed");
        QTest::addColumn<bool>("withBlue");
        QTest::newRow("red only") << true << false;
        QTest::newRow("blue only") << false << true;
        QTest::newRow("none") << false << false;
    }
    void missingSpots()
    {
        QFETCH(bool, withRed);
        QFETCH(bool, withBlue);
        std::vector<Disc> discs;
        if (withRed)
            discs.push_back({{100, 100}, 12, pureRed});
        if (withBlue)
            discs.push_back({{200, 100}, 12, pureBlue});
        // A red dot too small to count is never a spot.
        discs.push_back({{250, 170}, 3, pureRed});
        const QImage image = toQImage(frameWith(cv::Size(320, 200), discs), QImage::Format_RGB32);

        RedDotDetector detector;
        QImage annotated;
        double distance = 0;
        QVERIFY(!detector.detectRedBlueLaserDots(image, annotated, distance));
        QCOMPARE(distance, -1.0);
        // A centre that was not found stays negative, so its sign tells the two colours apart:
        // with red alone the red centre is set even though the call returns false.
        QCOMPARE(detector.redCenter().x >= 0, withRed);
        QCOMPARE(detector.blueCenter().x >= 0, withBlue);
        QCOMPARE(detector.relativePosition(), QStringLiteral("点未检测到"));
        // The found/missing line is written onto the copy.
        QCOMPARE(annotated.size(), image.size());
        // QImage treats images of different formats as unequal, so without the conversion this
        // check could pass on the format alone and not on the drawn text.
        QVERIFY(annotated.convertToFormat(QImage::Format_RGB32) != image);
    }

    // Inputs that cannot be read fail without touching the output; a grey
    // frame is read but has no colour to find.
    void unreadableInputs_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<bool>("annotates");
        // Equal channels mean saturation 0, below the minimum of both colours. The 33 bytes of a
        // row are padded to 36, which also tests the row step for one-channel images.
        QImage grey(33, 17, QImage::Format_Grayscale8);
        grey.fill(200);
        QImage rgb16(32, 16, QImage::Format_RGB16);
        rgb16.fill(Qt::red);
        QImage indexed(32, 16, QImage::Format_Indexed8);
        indexed.setColorCount(1);
        // fill(0) writes a colour table index, so entry 0 has to be red for the image to be red.
        indexed.setColor(0, qRgb(255, 0, 0));
        indexed.fill(0);
        QTest::newRow("null") << QImage() << false;
        QTest::newRow("RGB16") << rgb16 << false;
        QTest::newRow("Indexed8") << indexed << false;
        QTest::newRow("grey odd width") << grey << true;
        // A single pixel has a contour area of 0, far below 80, so even pure red is no spot here;
        // the image is still read and its copy made.
        QImage onePixel(1, 1, QImage::Format_RGB32);
        onePixel.fill(Qt::red);
        QTest::newRow("one pixel") << onePixel << true;
    }
    void unreadableInputs()
    {
        QFETCH(QImage, image);
        QFETCH(bool, annotates);
        QImage untouched(5, 5, QImage::Format_RGB888);
        untouched.fill(Qt::yellow);
        // The two images share pixels until one is written to. A write to annotated detaches it,
        // so untouched remains a true reference.
        QImage annotated = untouched;
        // Starts away from -1, so the value checked below must have been set by the call, even for
        // a refused image.
        double distance = 12;
        RedDotDetector detector;
        QVERIFY(!detector.detectRedBlueLaserDots(image, annotated, distance));
        QCOMPARE(distance, -1.0);
        QCOMPARE(detector.redCenter(), cv::Point2f(-1, -1));
        QCOMPARE(detector.blueCenter(), cv::Point2f(-1, -1));
        if (annotates)
            QCOMPARE(annotated.size(), image.size());
        else
            QCOMPARE(annotated, untouched);
    }

    void sideOfTheRedSpot_data()
    {
        QTest::addColumn<cv::Point2f>("offset");
        QTest::addColumn<QString>("side");
        // Coincidence is judged per axis, not by distance: (4, 4) is 5.66 away and still counts,
        // while (5, 0) does not. Both offsets must be below 5.
        QTest::newRow("4, 4") << cv::Point2f(4, 4) << "重合";
        QTest::newRow("-4.9, 4.9") << cv::Point2f(-4.9f, 4.9f) << "重合";
        QTest::newRow("5, 0") << cv::Point2f(5, 0) << "右方";
        // The angle runs clockwise on screen from the right, as y grows downwards. A diagonal
        // belongs to the sector it opens: 45 is below, 135 left, 225 above and 315 right.
        QTest::newRow("10, 10 at 45") << cv::Point2f(10, 10) << "下方";
        QTest::newRow("-10, 10 at 135") << cv::Point2f(-10, 10) << "左方";
        QTest::newRow("-10, -10 at 225") << cv::Point2f(-10, -10) << "上方";
        QTest::newRow("10, -10 at 315") << cv::Point2f(10, -10) << "右方";
        QTest::newRow("0, -8") << cv::Point2f(0, -8) << "上方";
    }
    void sideOfTheRedSpot()
    {
        QFETCH(cv::Point2f, offset);
        QFETCH(QString, side);
        const cv::Point2f blue(50, 50);
        QCOMPARE(RedDotDetector::relativePosition(blue + offset, blue), side);
        QCOMPARE(RedDotDetector::relativePosition(cv::Point2f(-1, -1), blue), QStringLiteral("点未检测到"));
        // One negative coordinate is enough for a point to count as not found, even beside a valid
        // x of 3.
        QCOMPARE(RedDotDetector::relativePosition(blue + offset, cv::Point2f(3, -1)), QStringLiteral("点未检测到"));
    }

    void distanceText_data()
    {
        QTest::addColumn<double>("distance");
        QTest::addColumn<QString>("text");
        // The number is cut to six characters, point included, and not rounded: 123.456789 gives
        // 123.45 where rounding would give 123.46, and 5 is filled up to 5.0000.
        QTest::newRow("123.456789") << 123.456789 << "Distance: 123.45 pixels";
        QTest::newRow("5") << 5.0 << "Distance: 5.0000 pixels";
        QTest::newRow("1234567") << 1234567.0 << "Distance: 123456 pixels";
    }
    void distanceText()
    {
        QFETCH(double, distance);
        QFETCH(QString, text);
        QCOMPARE(RedDotDetector::distanceText(distance), text);
    }
};

VELTRANE_TEST(TestRedDotDetector)
#include "tst_RedDotDetector.moc"
