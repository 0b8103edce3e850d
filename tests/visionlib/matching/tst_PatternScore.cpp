/*
 * Tests how a template is learned into a pyramid and how matchLevel() scores one level of it
 * against an image. Apart from the mask case, templates go through learned(), which wraps
 * LearnPattern(), and the score maps are then compared with OpenCV or with values that must hold
 * exactly. Fixed random seeds make each run see the same pixels. A score map has one entry per
 * placement, so its size is the image size less the template size plus 1 each way.
 */
#include "matcher/Pattern_Matching/LearnPattern.h"
#include "matcher/Pattern_Matching/MatchLevel.h"

#include "TestWait.h"

#include <opencv2/imgproc.hpp>

#include "SyntheticScenes.h"
#include "TestRegistry.h"

#include <cmath>

using namespace template_matching;

namespace {

// The result of LearnPattern() is not passed on; whether it worked shows in data.learned. minArea
// sets where the pyramid stops.
TemplateData learned(const cv::Mat &templ, double minArea = 256.0)
{
    TemplateData data;
    LearnPattern(data, templ, &minArea, cv::Mat());
    return data;
}

cv::Mat randomImage(const cv::Size &size, uint64 seed)
{
    cv::Mat image(size, CV_8UC1);
    cv::RNG(seed).fill(image, cv::RNG::UNIFORM, 0, 256);
    return image;
}

} // namespace

// Template learning and the score of one pyramid level.
class TestPatternScore : public QObject
{
    Q_OBJECT
private slots:
    void pyramidDepth_data()
    {
        QTest::addColumn<cv::Size>("size");
        QTest::addColumn<double>("minArea");
        QTest::addColumn<int>("levels");
        QTest::newRow("16x16 is already small") << cv::Size(16, 16) << 256.0 << 1;
        QTest::newRow("17x16 needs one reduction") << cv::Size(17, 16) << 256.0 << 2;
        // The sides halve, rounded up, until the area is small enough: 200 x 150, 100 x 75, 50 x
        // 38, 25 x 19 and 13 x 10, five levels. 25 x 19 = 475 is still above 256.
        QTest::newRow("200x150") << cv::Size(200, 150) << 256.0 << 5;
        // 17 x 17 = 289 is not above 17 * 17, so no reduction follows.
        QTest::newRow("minArea 300 uses floor(sqrt) = 17") << cv::Size(17, 17) << 300.0 << 1;
        QTest::newRow("non-finite minArea stays finite") << cv::Size(8, 8) << std::nan("") << 5;
    }
    void pyramidDepth()
    {
        QFETCH(cv::Size, size);
        QFETCH(double, minArea);
        QFETCH(int, levels);
        const cv::Mat templ = scenes::texturedTemplate(size, 1);
        // pyramidTopLevel() returns the index of the last level, one less than the number of
        // levels.
        QCOMPARE(pyramidTopLevel(templ, minArea) + 1, levels);
        const TemplateData data = learned(templ, minArea);
        QVERIFY(data.learned);
        QCOMPARE(int(data.levels.size()), levels);
        QCOMPARE(int(data.norm.size()), levels);
        QCOMPARE(data.levels[0].size(), size);
    }

    void learningRefusesMismatchedMask()
    {
        TemplateData data;
        const double minArea = 256;
        const cv::Mat templ = scenes::texturedTemplate({20, 20}, 2);
        // cv::Mat takes rows first, so the mask is 20 wide and 10 high against a 20 x 20 template.
        QVERIFY(!LearnPattern(data, templ, &minArea, cv::Mat(10, 20, CV_8UC1, cv::Scalar(255))));
        QVERIFY(!data.learned);
        QVERIFY(data.levels.empty());
    }

    // OpenCV's own normalised coefficient is the independent reference. Both
    // keep the raw correlation in single precision, so they agree to a few
    // float roundings: 1e-5 on scores of magnitude 1.
    void agreesWithOpenCv_data()
    {
        QTest::addColumn<cv::Size>("image");
        QTest::addColumn<cv::Size>("templ");
        QTest::newRow("8x8 in 60x50") << cv::Size(60, 50) << cv::Size(8, 8);
        QTest::newRow("17x13, odd widths") << cv::Size(73, 41) << cv::Size(17, 13);
        QTest::newRow("33 wide: vector and scalar tail") << cv::Size(90, 30) << cv::Size(33, 5);
        QTest::newRow("tall thin") << cv::Size(40, 80) << cv::Size(3, 29);
        QTest::newRow("template as large as the image") << cv::Size(24, 18) << cv::Size(24, 18);
    }
    void agreesWithOpenCv()
    {
        QFETCH(cv::Size, image);
        QFETCH(cv::Size, templ);
        const cv::Mat picture = randomImage(image, 11);
        const cv::Mat pattern = randomImage(templ, 12);
        // The huge minArea stops the reduction at once, so just level 0 exists and the comparison
        // stays on the full-size images.
        const TemplateData data = learned(pattern, 1e12);
        QCOMPARE(int(data.levels.size()), 1);

        const cv::Mat ours = matchLevel(picture, data, 0);
        cv::Mat reference;
        cv::matchTemplate(picture, pattern, reference, cv::TM_CCOEFF_NORMED);
        QCOMPARE(ours.size(), reference.size());
        QVERIFY(cv::norm(ours, reference, cv::NORM_INF) < 1e-5);
    }

    void uniformTemplateScoresOneEverywhere()
    {
        const TemplateData data = learned(cv::Mat(12, 9, CV_8UC1, cv::Scalar(77)));
        QVERIFY(data.flat[0]);
        const cv::Mat score = matchLevel(randomImage({40, 30}, 3), data, 0);
        // 40 - 9 + 1 = 32 and 30 - 12 + 1 = 19; the constructor above takes rows first, so the
        // template is 9 wide.
        QCOMPARE(score.size(), cv::Size(32, 19));
        double low = 0, high = 0;
        cv::minMaxLoc(score, &low, &high);
        QCOMPARE(low, 1.0);
        QCOMPARE(high, 1.0);
    }

    void uniformImageAreaScoresZero()
    {
        cv::Mat picture = randomImage({50, 40}, 4);
        picture(cv::Rect(0, 0, 30, 25)).setTo(200);
        const TemplateData data = learned(randomImage({10, 8}, 5));
        const cv::Mat score = matchLevel(picture, data, 0);
        // Every placement wholly inside the flat corner.
        const cv::Mat flatPart = score(cv::Rect(0, 0, 30 - 10 + 1, 25 - 8 + 1));
        // countNonZero() also sees tiny rounding residues, so flat windows must score exactly 0.
        QCOMPARE(cv::countNonZero(flatPart), 0);
        // Guards against a map that is zero everywhere.
        QVERIFY(cv::countNonZero(score) > 0);
    }

    void unusableInputGivesEmptyMap_data()
    {
        QTest::addColumn<cv::Mat>("image");
        QTest::addColumn<int>("level");
        QTest::newRow("empty image") << cv::Mat() << 0;
        QTest::newRow("smaller than the template") << randomImage({9, 30}, 6) << 0;
        QTest::newRow("colour image") << cv::Mat(30, 30, CV_8UC3, cv::Scalar::all(9)) << 0;
        // A 10 x 10 template has 100 pixels, below the default minArea, and so has level 0 alone.
        QTest::newRow("level not learned") << randomImage({30, 30}, 7) << 3;
    }
    void unusableInputGivesEmptyMap()
    {
        QFETCH(cv::Mat, image);
        QFETCH(int, level);
        const TemplateData data = learned(randomImage({10, 10}, 8));
        QVERIFY(matchLevel(image, data, level).empty());
    }
};

VELTRANE_TEST(TestPatternScore)
#include "tst_PatternScore.moc"
