/*
 * Runs the circle detector on drawn sheets whose dot positions are known, and its contour filter
 * on hand-made polygons with known area and radius. Whole runs are judged by the returned list,
 * the completion signal and the two pictures the detector keeps. The annotated picture is checked
 * by cutting out the place of a label and comparing it with the same text drawn here. Runs that
 * cannot work must return an empty list without the signal.
 */
#include "calibration/CircleDetector.h"

#include <QSignalSpy>
#include "TestWait.h"

#include <opencv2/imgproc.hpp>

#include "CircleSheets.h"
#include "TestRegistry.h"

// Needed so that a contour can travel through a test data column; it must stay outside the unnamed
// namespace below.
Q_DECLARE_METATYPE(CircleDetector::Contour)

namespace {
// Pure blue pixels (the label colour) in a window right of and below a centre.
cv::Mat labelMask(const cv::Mat &annotated, cv::Point2f centre)
{
    // The window must lie inside the picture or OpenCV throws: the centre needs 12 pixels above
    // it, 8 below and 28 to its right. For a centre at (320, 240) it starts at (324, 228).
    const cv::Rect window(cvRound(centre.x) + 4, cvRound(centre.y) - 12, 24, 20);
    cv::Mat mask;
    // Lower and upper bound are equal, so a pixel must match the blue exactly. That works because
    // the expected text is drawn with LINE_8, which blends no edge pixels.
    cv::inRange(annotated(window), cv::Scalar(255, 0, 0), cv::Scalar(255, 0, 0), mask);
    return mask;
}

cv::Mat expectedLabel(const std::string &text)
{
    cv::Mat canvas(20, 24, CV_8UC3, cv::Scalar(0, 0, 0));
    // The text origin (1, 17) inside the window corresponds to the centre plus (5, 5). Font,
    // scale, thickness and offset must agree with the detector's labels, or the masks differ.
    cv::putText(canvas, text, cv::Point(1, 17), cv::FONT_HERSHEY_SIMPLEX, 0.5, cv::Scalar(255, 0, 0), 1, cv::LINE_8);
    cv::Mat mask;
    cv::inRange(canvas, cv::Scalar(255, 0, 0), cv::Scalar(255, 0, 0), mask);
    return mask;
}

// A closed polygon through the twelve integer points at distance 10 from
// (50, 50): area 296, enclosing radius 10 (OpenCV widens it a hair).
CircleDetector::Contour twelveGon()
{
    // All twelve points are exact since 6² + 8² = 10². One quarter adds 60 + 28 + 60 = 148 to the
    // shoelace sum, so the area is 4 * 148 / 2 = 296.
    const int pts[12][2] = {{10, 0},  {8, 6},   {6, 8},   {0, 10},  {-6, 8}, {-8, 6},
                            {-10, 0}, {-8, -6}, {-6, -8}, {0, -10}, {6, -8}, {8, -6}};
    CircleDetector::Contour contour;
    for (const auto &p : pts)
        contour.emplace_back(50 + p[0], 50 + p[1]);
    return contour;
}
} // namespace

class TestCircleDetector : public QObject
{
    Q_OBJECT
private slots:
    void findsDotsBestFirst()
    {
        // Eight round dots and one squashed one, which scores lowest.
        std::vector<Dot> dots = nineDots({320, 240}, 130, 32);
        const cv::Mat sheet = drawSheet({640, 480}, dots);
        cv::Mat withOval = sheet.clone();
        // Paints background over the top-left dot first; radius 36 covers its 32 with its soft
        // rim. The oval, 34 by 24, then stands alone in its place.
        cv::circle(withOval, cv::Point(190, 110), 36, cv::Scalar(220), cv::FILLED);
        cv::ellipse(withOval, cv::Point(190, 110), cv::Size(34, 24), 0, 0, 360, cv::Scalar(40), cv::FILLED);

        CircleDetector detector;
        // The spy has to be connected before the run, because the signal is emitted during
        // detectCircles().
        QSignalSpy done(&detector, &CircleDetector::detectionCompleted);
        const std::vector<CircleInfo> circles = detector.detectCircles(withOval, 3);
        QCOMPARE(circles.size(), size_t(9));
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).value<std::vector<CircleInfo>>().size(), circles.size());
        for (size_t i = 1; i < circles.size(); ++i)
            QVERIFY(circles[i - 1].confidence >= circles[i].confidence);
        // The last entry must be the oval, found near its own centre. The loop below leaves it out
        // and demands a high confidence of the other eight.
        QVERIFY(std::abs(circles.back().center.x - 190) < 2 && std::abs(circles.back().center.y - 110) < 2);
        for (size_t i = 0; i + 1 < circles.size(); ++i) {
            QVERIFY2(circles[i].confidence > 0.8f, qPrintable(QString::number(circles[i].confidence)));
        }

        // A gray picture gives a colour result with "1" on the best circle.
        QCOMPARE(detector.resultImage.type(), CV_8UC3);
        QCOMPARE(detector.binaryImage.size(), withOval.size());
        const cv::Mat expectedOne = expectedLabel("1");
        // Comparing two masks marks the pixels where they differ, so a count of 0 means the label
        // is "1" exactly. The runner-up must show some difference.
        QCOMPARE(cv::countNonZero(labelMask(detector.resultImage, circles[0].center) != expectedOne), 0);
        QVERIFY(cv::countNonZero(labelMask(detector.resultImage, circles[1].center) != expectedOne) > 0);
    }

    void onlyTheInnerEdgeOfARingIsReported()
    {
        const cv::Mat sheet = drawSheet({400, 300}, {{{200, 150}, 100, 50}});
        CircleDetector detector;
        // Limits wide enough for the outer edge: only the hierarchy keeps it out.
        detector.maxArea = 100000;
        detector.maxRadius = 200;
        const std::vector<CircleInfo> circles = detector.detectCircles(sheet, 1);
        QCOMPARE(circles.size(), size_t(1));
        // The ring runs from radius 50 to 100: what is found is its inner
        // edge (the outer one would be near 100).
        QVERIFY2(circles[0].radius > 45 && circles[0].radius < 75, qPrintable(QString::number(circles[0].radius)));
        QVERIFY(std::abs(circles[0].center.x - 200) < 1.5 && std::abs(circles[0].center.y - 150) < 1.5);
    }

    void emptyPictureChangesNothing()
    {
        CircleDetector detector;
        // A small marked picture shows whether the run touched earlier results: it must still be 2
        // wide afterwards.
        detector.resultImage = cv::Mat(2, 2, CV_8UC3, cv::Scalar(1, 2, 3));
        QSignalSpy done(&detector, &CircleDetector::detectionCompleted);
        // Has to be announced before the call. The case also fails if this warning never comes.
        QTest::ignoreMessage(QtWarningMsg, "输入图像为空");
        QVERIFY(detector.detectCircles(cv::Mat(), 3).empty());
        QCOMPARE(done.count(), 0);
        QCOMPARE(detector.resultImage.cols, 2);
        QVERIFY(detector.binaryImage.empty());
    }

    // Sizes OpenCV refuses end the run with no result instead of throwing
    // through the caller's slot.
    void refusedProcessingSizesGiveNoResult()
    {
        CircleDetector detector;
        // OpenCV's neighbourhood filters want an odd side, so that there is a middle pixel, and
        // throw otherwise.
        detector.onAdvancedParamReceived(18, 11, 21, 3); // even block side
        QSignalSpy done(&detector, &CircleDetector::detectionCompleted);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("圆检测失败"));
        QVERIFY(detector.detectCircles(drawSheet({200, 200}, {{{100, 100}, 30}}), 1).empty());
        QCOMPARE(done.count(), 0);
    }

    // Each limit passes at exactly its value and refuses just beyond it.
    void limitsAreInclusive_data()
    {
        QTest::addColumn<CircleDetector::Contour>("contour");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("passes");

        const CircleDetector::Contour gon = twelveGon();
        const double circularity = CircleDetector::circularity(gon);
        cv::Point2f centre;
        float radius = 0;
        cv::minEnclosingCircle(gon, centre, radius);
        // The enclosing radius lies slightly above 10, giving 10 and 11. A radius that was a whole
        // number would make both the same and the four radius rows contradict each other.
        const double below = std::floor(radius), above = std::ceil(radius);
        QTest::newRow("area at minArea") << gon << "minArea" << 296.0 << true;
        QTest::newRow("area below minArea") << gon << "minArea" << 297.0 << false;
        QTest::newRow("area at maxArea") << gon << "maxArea" << 296.0 << true;
        QTest::newRow("area above maxArea") << gon << "maxArea" << 295.0 << false;
        // The radius limits are whole pixels; the radius is not.
        QTest::newRow("radius above minRadius") << gon << "minRadius" << below << true;
        QTest::newRow("radius below minRadius") << gon << "minRadius" << above << false;
        QTest::newRow("radius below maxRadius") << gon << "maxRadius" << above << true;
        QTest::newRow("radius above maxRadius") << gon << "maxRadius" << below << false;
        QTest::newRow("circularity at minimum") << gon << "minCircularity" << circularity << true;
        // The step of 1e-4 is far above the resolution of a float near 1, so it survives the
        // conversion from the double column. The unchanged value in the row before converts back
        // exactly.
        QTest::newRow("circularity below minimum") << gon << "minCircularity" << circularity + 1e-4 << false;

        // Four corners only: circularity 0, so only a minimum of 0 lets it by.
        const CircleDetector::Contour square = {{40, 40}, {60, 40}, {60, 60}, {40, 60}};
        QTest::newRow("four points, minimum 0") << square << "minCircularity" << 0.0 << true;
        QTest::newRow("four points, minimum 0.01") << square << "minCircularity" << 0.01 << false;
    }

    void limitsAreInclusive()
    {
        QFETCH(CircleDetector::Contour, contour);
        QFETCH(QString, limit);
        QFETCH(double, value);
        QFETCH(bool, passes);

        CircleDetector detector;
        // All limits are opened wide first and one is then set from the row, so that one alone
        // decides. A name not matched below falls through to minCircularity.
        detector.minArea = 0;
        detector.maxArea = 100000;
        detector.minRadius = 0;
        detector.maxRadius = 1000;
        detector.minCircularity = 0.0f;
        if (limit == "minArea")
            detector.minArea = int(value);
        else if (limit == "maxArea")
            detector.maxArea = int(value);
        else if (limit == "minRadius")
            detector.minRadius = int(value);
        else if (limit == "maxRadius")
            detector.maxRadius = int(value);
        else
            detector.minCircularity = float(value);
        QCOMPARE(detector.filterCircles({contour}).size(), size_t(passes ? 1 : 0));
    }

    void fewerThanFivePointsAreNotRound()
    {
        // A square is compact by area and perimeter, yet the result must be exactly 0: the number
        // of points decides before the shape does.
        QCOMPARE(CircleDetector::circularity({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), 0.0f);
        const float gon = CircleDetector::circularity(twelveGon());
        // The usual measure 4π * area / perimeter² gives about 0.97 for this polygon, inside these
        // bounds.
        QVERIFY(gon > 0.95f && gon < 1.0f);
    }
};

VELTRANE_TEST(TestCircleDetector)
#include "tst_CircleDetector.moc"
