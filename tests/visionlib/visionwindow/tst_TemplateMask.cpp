#include "preprocess/MatchChannel.h"
#include "preprocess/TemplateMask.h"

#include "TestWait.h"

#include <opencv2/imgproc.hpp>

#include "TestRegistry.h"

using namespace TemplateMask;

#include "VisionMetaTypes.h"

namespace {
cv::Mat grayWith(cv::Size size, const std::vector<cv::Rect> &blobs)
{
    cv::Mat gray(size, CV_8UC1, cv::Scalar(20));
    for (const cv::Rect &blob : blobs)
        gray(blob).setTo(230);
    return gray;
}

int maskedInside(const cv::Mat &mask, const cv::Rect &rect)
{
    return cv::countNonZero(mask(rect));
}
} // namespace

class TestTemplateMask : public QObject
{
    Q_OBJECT
private slots:
    // A template without structure keeps every pixel (training then uses no
    // mask); a black one keeps none, so a training with it fails loudly.
    void uniformTemplates_data()
    {
        QTest::addColumn<cv::Scalar>("colour");
        QTest::addColumn<int>("kept");
        QTest::newRow("orange") << cv::Scalar(0, 128, 255) << 60 * 50;
        QTest::newRow("gray") << cv::Scalar(90, 90, 90) << 60 * 50;
        QTest::newRow("black") << cv::Scalar(0, 0, 0) << 0;
    }
    void uniformTemplates()
    {
        QFETCH(cv::Scalar, colour);
        QFETCH(int, kept);
        const cv::Mat image(50, 60, CV_8UC3, colour);
        for (const cv::Mat &plane : candidatePlanes(image))
            QVERIFY(!scorePlane(plane).usable);
        const AutoMask result = autoMaskDetailed(image);
        QCOMPARE(result.plane, -1);
        QCOMPARE(result.mask.size(), image.size());
        QCOMPARE(result.mask.type(), CV_8UC1);
        QCOMPARE(cv::countNonZero(result.mask), kept);
    }

    // Blue covers exactly half of the template (an 83 x 62 block has a
    // contour of area 5000 once the opening cut its corners); red and green
    // are empty. The later planes tie, and the earlier one stays.
    void halfInOneChannelTakesThatPlane()
    {
        cv::Mat image(100, 100, CV_8UC3, cv::Scalar(0, 0, 0));
        const cv::Rect part(10, 20, 83, 62);
        image(part).setTo(cv::Scalar(255, 0, 0));
        const AutoMask result = autoMaskDetailed(image);
        QCOMPARE(result.plane, int(Blue));
        QCOMPARE(result.score, 1.0);
        QCOMPARE(cv::countNonZero(result.mask) - maskedInside(result.mask, part), 0);
        // Only the four corner pixels the opening removed are missing.
        QVERIFY(maskedInside(result.mask, part) >= part.area() - 4);
    }

    // Same covered area, one piece more than five: the score drops to 0.8.
    void manyContoursScoreLess()
    {
        cv::Mat five = cv::Mat::zeros(200, 200, CV_8UC1);
        for (int i = 0; i < 5; ++i)
            five(cv::Rect(5 + i * 38, 10, 31, 31)).setTo(255);
        // 5 x (30 x 30 - 2) against 5 x (25 x 30 - 2) + (16 x 47 - 2).
        cv::Mat six = cv::Mat::zeros(200, 200, CV_8UC1);
        for (int i = 0; i < 5; ++i)
            six(cv::Rect(5 + i * 38, 10, 26, 31)).setTo(255);
        six(cv::Rect(20, 100, 17, 48)).setTo(255);

        const PlaneScore fiveScore = scorePlane(five);
        const PlaneScore sixScore = scorePlane(six);
        QCOMPARE(fiveScore.contours, 5);
        QCOMPARE(sixScore.contours, 6);
        QVERIFY(fiveScore.usable && sixScore.usable);
        QCOMPARE(sixScore.fraction, fiveScore.fraction);
        QCOMPARE(sixScore.score, 0.8 * fiveScore.score);
    }

    // Outer contours under a fifth of the median are dust; with an even
    // count the median is the upper middle one. Holes inside a part fill.
    void grayMaskDropsDust_data()
    {
        QTest::addColumn<std::vector<cv::Rect>>("blobs");
        QTest::addColumn<QList<bool>>("kept");
        const cv::Rect big(10, 10, 40, 40), tiny(70, 70, 10, 10), middle(70, 10, 18, 18);
        // 81 < 0.2 x 1521: dropped against the larger of two.
        QTest::newRow("two") << std::vector<cv::Rect>{big, tiny} << QList<bool>{true, false};
        // 81 >= 0.2 x 289: the median of three is the middle one.
        QTest::newRow("three") << std::vector<cv::Rect>{big, tiny, middle} << QList<bool>{true, true, true};
    }
    void grayMaskDropsDust()
    {
        QFETCH(std::vector<cv::Rect>, blobs);
        QFETCH(QList<bool>, kept);
        const cv::Mat mask = adaptiveMaskFromGray(grayWith(cv::Size(100, 100), blobs));
        int expected = 0;
        for (size_t i = 0; i < blobs.size(); ++i) {
            QCOMPARE(maskedInside(mask, blobs[i]), kept[qsizetype(i)] ? blobs[i].area() : 0);
            expected += kept[qsizetype(i)] ? blobs[i].area() : 0;
        }
        QCOMPARE(cv::countNonZero(mask), expected);
    }

    void grayMaskFillsHoles()
    {
        cv::Mat gray = grayWith(cv::Size(80, 80), {cv::Rect(10, 10, 50, 50)});
        gray(cv::Rect(25, 25, 20, 20)).setTo(20);
        const cv::Mat mask = adaptiveMaskFromGray(gray);
        QCOMPARE(cv::countNonZero(mask), 50 * 50);
    }

    // The nested contours of the largest one are drawn with it: a ring's
    // hole stays out of the colour mask.
    void colourMaskKeepsHoles()
    {
        cv::Mat image(100, 100, CV_8UC3, cv::Scalar(0, 0, 0));
        image(cv::Rect(10, 10, 80, 80)).setTo(cv::Scalar(0, 200, 0));
        image(cv::Rect(40, 40, 20, 20)).setTo(cv::Scalar(0, 0, 0));
        const AutoMask result = autoMaskDetailed(image);
        QCOMPARE(result.plane, int(Green));
        QCOMPARE(maskedInside(result.mask, cv::Rect(42, 42, 16, 16)), 0);
        QVERIFY(maskedInside(result.mask, cv::Rect(12, 12, 20, 76)) == 20 * 76);
    }

    void unsupportedPicturesGiveNoMask()
    {
        QVERIFY(autoMask(cv::Mat()).empty());
        QVERIFY(autoMask(cv::Mat(60, 60, CV_8UC2, cv::Scalar(10, 200))).empty());
        QVERIFY(autoMask(cv::Mat(60, 60, CV_16UC3, cv::Scalar::all(1000))).empty());
    }

    // The matcher's plane: gray conversion, or one colour plane with gray off.
    void matchChannel_data()
    {
        QTest::addColumn<cv::Mat>("image");
        QTest::addColumn<bool>("gray");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("value"); // at the centre
        const cv::Mat red(20, 20, CV_8UC3, cv::Scalar(0, 0, 255));
        const cv::Mat redAlpha(20, 20, CV_8UC4, cv::Scalar(0, 0, 255, 255));
        const cv::Mat gray(20, 20, CV_8UC1, cv::Scalar(77));
        // Gray of pure red: 0.299 x 255.
        QTest::newRow("gray of three") << red << true << 9 << 1 << 76;
        QTest::newRow("gray of four") << redAlpha << true << 0 << 1 << 76;
        QTest::newRow("gray of one unchanged") << gray << true << 4 << 1 << 77;
        QTest::newRow("red plane") << red << false << 0 << 1 << 255;
        QTest::newRow("blue plane") << redAlpha << false << 2 << 1 << 0;
        QTest::newRow("hue of red") << red << false << 3 << 1 << 0;
        QTest::newRow("saturation") << red << false << 4 << 1 << 255;
    }
    void matchChannel()
    {
        QFETCH(cv::Mat, image);
        QFETCH(bool, gray);
        QFETCH(int, channel);
        QFETCH(int, channels);
        QFETCH(int, value);
        const std::optional<cv::Mat> plane = MatchChannel::reduce(image, gray, channel);
        QVERIFY(plane.has_value());
        QCOMPARE(plane->channels(), channels);
        QCOMPARE(plane->size(), image.size());
        QCOMPARE(int(plane->at<uchar>(10, 10)), value);
        QVERIFY(plane->data != image.data);
    }

    // A red that leans to blue wraps round to the top of the hue range.
    void hueOfRedWraps()
    {
        const cv::Mat bluishRed(4, 4, CV_8UC3, cv::Scalar(20, 0, 255));
        const int hue = MatchChannel::reduce(bluishRed, false, 3)->at<uchar>(0, 0);
        QVERIFY2(hue >= 175 && hue <= 179, qPrintable(QString::number(hue)));
    }

    void unknownChannelIsRefused()
    {
        const cv::Mat red(4, 4, CV_8UC3, cv::Scalar(0, 0, 255));
        QVERIFY(!MatchChannel::reduce(red, false, 6).has_value());
        QVERIFY(!MatchChannel::reduce(red, false, -1).has_value());
        QVERIFY(MatchChannel::reduce(red, true, 6).has_value());
    }
};

VELTRANE_TEST(TestTemplateMask)
#include "tst_TemplateMask.moc"
