/*
 * Checks the two steps that turn a picture into a black and white one: taking a single channel
 * plane out of it, then thresholding that plane. Tables of rows feed each check, covering the six
 * channels, pictures or channel numbers that yield no plane, and thresholds at and beyond the ends
 * of the range. An unusable input is expected to give an empty plane, so callers have to test for
 * that before reading pixels.
 */
#include "preprocess/ChannelThreshold.h"

#include "TestWait.h"

#include "TestRegistry.h"

using namespace ChannelThreshold;

namespace {
// One pixel of pure orange-red (BGR 0, 64, 255) beside one of mid gray.
cv::Mat twoPixels()
{
    cv::Mat image(1, 2, CV_8UC3);
    image.at<cv::Vec3b>(0, 0) = cv::Vec3b(0, 64, 255);
    image.at<cv::Vec3b>(0, 1) = cv::Vec3b(90, 90, 90);
    return image;
}
} // namespace

class TestChannelThreshold : public QObject
{
    Q_OBJECT
private slots:
    // For the coloured pixel, hue is 60 * 64 / 255, about 15.06 degrees; halved that is 7.53,
    // which rounds to the 8 expected below.
    void channels_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        // Channel numbers run R, G, B while the pixels are stored B, G, R, so channel 0 must read
        // the last stored value, 255, and channel 2 the first, 0.
        QTest::newRow("R") << 0 << "R" << 255 << 90;
        QTest::newRow("G") << 1 << "G" << 64 << 90;
        QTest::newRow("B") << 2 << "B" << 0 << 90;
        // Hue 15 degrees in OpenCV's half-degree scale; gray has none.
        QTest::newRow("H") << 3 << "H" << 8 << 0;
        // Saturation is the spread over the maximum, scaled to 255: (255 - 0) / 255 gives 255, and
        // equal colours give 0.
        QTest::newRow("S") << 4 << "S" << 255 << 0;
        QTest::newRow("V") << 5 << "V" << 255 << 90;
    }
    void channels()
    {
        QFETCH(int, channel);
        QFETCH(QString, name);
        QFETCH(int, first);
        QFETCH(int, second);
        const cv::Mat plane = extractChannel(twoPixels(), channel);
        QCOMPARE(plane.type(), CV_8UC1);
        QCOMPARE(int(plane.at<uchar>(0, 0)), first);
        QCOMPARE(int(plane.at<uchar>(0, 1)), second);
        QCOMPARE(channelName(channel), name);
    }

    void unusablePictures_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("hasPlane");
        QTest::newRow("gray picture gives its gray as V") << int(CV_8UC1) << 5 << true;
        QTest::newRow("two channels") << int(CV_8UC2) << 0 << false;
        QTest::newRow("16-bit colour") << int(CV_16UC3) << 0 << false;
        // Valid channels are 0 to 5, so 6 and -1 are the nearest numbers outside.
        QTest::newRow("unknown channel") << int(CV_8UC3) << 6 << false;
        QTest::newRow("negative channel") << int(CV_8UC3) << -1 << false;
    }
    void unusablePictures()
    {
        QFETCH(int, type);
        QFETCH(int, channel);
        QFETCH(bool, hasPlane);
        // The fill reaches all channels of the type, so a plane that is delivered must read 77.
        const cv::Mat image(4, 4, type, cv::Scalar::all(77));
        const cv::Mat plane = extractChannel(image, channel);
        QCOMPARE(!plane.empty(), hasPlane);
        if (hasPlane)
            QCOMPARE(int(plane.at<uchar>(2, 2)), 77);
        QVERIFY(extractChannel(cv::Mat(), 0).empty());
    }

    void thresholds_data()
    {
        QTest::addColumn<int>("threshold");
        QTest::addColumn<int>("whiteCount");
        // Plane values 0, 1, 127, 128, 254, 255.
        QTest::newRow("255 is all black") << 255 << 0;
        QTest::newRow("0 whitens every pixel above 0") << 0 << 5;
        QTest::newRow("equal to the threshold stays black") << 128 << 2;
        // Limited to 255, 300 leaves nothing white. Wrapped to 8 bits it would become 44 and
        // whiten four pixels.
        QTest::newRow("above the range is limited") << 300 << 0;
        // Limited to 0, -4 keeps the pixel of value 0 black. Compared as it stands, it would
        // whiten all six.
        QTest::newRow("below the range is limited") << -4 << 5;
    }
    void thresholds()
    {
        QFETCH(int, threshold);
        QFETCH(int, whiteCount);
        const cv::Mat plane = (cv::Mat_<uchar>(1, 6) << 0, 1, 127, 128, 254, 255);
        const cv::Mat result = binary(plane, threshold);
        QCOMPARE(cv::countNonZero(result), whiteCount);
        // Black and white pixels together must make up all six, so no other value may occur.
        QCOMPARE(cv::countNonZero(result == 255) + cv::countNonZero(result == 0), 6);
    }
};

VELTRANE_TEST(TestChannelThreshold)
#include "tst_ChannelThreshold.moc"
