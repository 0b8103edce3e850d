/*
 * Checks the return codes and edge cases of the pattern matcher, along with its contour detector,
 * the box overlap filter and the outline drawing. Most cases are table driven: a _data slot fills
 * the rows and the slot of the same name fetches them one at a time. Where a matcher is needed it
 * is built anew for each row, through prepared() or in the slot itself, so no learned state passes
 * from one row to the next. In matchCodes and contourDetector the result list starts filled, so a
 * refused call has to empty it.
 */
#include "matcher/Pattern_Matching/ContourDetector.h"
#include "matcher/Pattern_Matching/PatternMatcher.h"

#include "TestWait.h"

#include "SyntheticScenes.h"
#include "TestRegistry.h"

#include <cmath>
#include <limits>

using namespace template_matching;

namespace {

enum class TemplateState { None, Learned, Unlearned };

// A matcher holding a template of `size` in the given state; "unlearned" is
// a good template followed by a mask without any set pixel.
std::unique_ptr<PatternMatcher> prepared(TemplateState state, const cv::Size &size)
{
    auto matcher = std::make_unique<PatternMatcher>();
    if (state == TemplateState::None)
        return matcher;
    const cv::Mat templ = scenes::texturedTemplate(size, 21);
    if (matcher->setTemplate(templ) != 0)
        return nullptr;
    // The all-zero mask has to be refused with -3 and leave the matcher unlearned; any other code
    // means the state was not reached, and the null return fails the caller's QVERIFY.
    if (state == TemplateState::Unlearned
        && matcher->setTemplateWithMask(templ, cv::Mat::zeros(size, CV_8UC1)) != -3)
        return nullptr;
    return matcher;
}

} // namespace

// Lets the enum travel through a QTest column; the macro specialises a Qt template and so has to
// stand outside the namespace.
Q_DECLARE_METATYPE(TemplateState)

// Refused input of the pattern matcher, code by code.
class TestPatternMatcherCodes : public QObject
{
    Q_OBJECT
private slots:
    // Rows where several causes hold show which check comes first.
    void matchCodes_data()
    {
        QTest::addColumn<cv::Mat>("image");
        QTest::addColumn<TemplateState>("state");
        QTest::addColumn<cv::Size>("templ");
        QTest::addColumn<int>("code");
        const auto image = [](int w, int h) { return cv::Mat(h, w, CV_8UC1, cv::Scalar(90)); };
        // No template is set here either, so -1 shows that the image is checked before the -5 for
        // a missing template.
        QTest::newRow("empty image before anything") << cv::Mat() << TemplateState::None << cv::Size() << -1;
        QTest::newRow("colour image") << cv::Mat(50, 50, CV_8UC3) << TemplateState::Learned << cv::Size(20, 20) << -1;
        QTest::newRow("no template") << image(50, 50) << TemplateState::None << cv::Size() << -5;
        // The template is 45 high in an image of height 40, but 30 wide in 50: one side too large
        // and the other smaller gives -2. It is also unlearned, so the size check comes before the
        // -4.
        QTest::newRow("narrower but taller") << image(50, 40) << TemplateState::Unlearned << cv::Size(30, 45) << -2;
        QTest::newRow("wider but lower") << image(40, 50) << TemplateState::Unlearned << cv::Size(45, 30) << -2;
        QTest::newRow("larger both ways") << image(30, 30) << TemplateState::Unlearned << cv::Size(40, 40) << -3;
        // Only the width is too large, but the heights are equal rather than smaller, and the
        // answer is -3, not -2.
        QTest::newRow("wider at equal height") << image(30, 30) << TemplateState::Learned << cv::Size(40, 30) << -3;
        QTest::newRow("unlearned after an empty mask") << image(60, 60) << TemplateState::Unlearned
                                                       << cv::Size(20, 20) << -4;
        // Equal size is allowed: one placement fits, and the uniform image gives 0 matches.
        QTest::newRow("as large as the image") << image(20, 20) << TemplateState::Learned << cv::Size(20, 20) << 0;
    }
    void matchCodes()
    {
        QFETCH(cv::Mat, image);
        QFETCH(TemplateState, state);
        QFETCH(cv::Size, templ);
        QFETCH(int, code);
        auto matcher = prepared(state, templ);
        QVERIFY(matcher);
        // Three stale records, so that a negative code has to come with a cleared list.
        std::vector<MatchResult> results(3);
        QCOMPARE(matcher->match(image, results), code);
        if (code < 0)
            QVERIFY(results.empty());
    }

    void templateCodes_data()
    {
        QTest::addColumn<bool>("withMask");
        QTest::addColumn<cv::Mat>("templ");
        QTest::addColumn<cv::Mat>("mask");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("learnedAfter");   // a good template was set before
        QTest::addColumn<cv::Size>("learnedSize");
        const cv::Mat good = scenes::texturedTemplate({40, 30}, 22);
        cv::Mat partial = cv::Mat::zeros(30, 40, CV_8UC1);
        // The set pixels span 20 x 17, which is the learned size expected when the template is
        // cropped to the mask.
        partial(cv::Rect(5, 4, 20, 17)).setTo(255);
        QTest::newRow("plain: empty keeps the old") << false << cv::Mat() << cv::Mat() << -1 << true << cv::Size(40, 30);
        QTest::newRow("plain: colour keeps the old") << false << cv::Mat(30, 40, CV_8UC3) << cv::Mat() << -2 << true
                                                     << cv::Size(40, 30);
        QTest::newRow("plain: 16-bit is not grey") << false << cv::Mat(30, 40, CV_16UC1, cv::Scalar(9)) << cv::Mat()
                                                   << -2 << true << cv::Size(40, 30);
        QTest::newRow("plain: good") << false << good << cv::Mat() << 0 << true << cv::Size(40, 30);
        QTest::newRow("mask: empty template") << true << cv::Mat() << partial << -1 << true << cv::Size(40, 30);
        QTest::newRow("mask: colour template") << true << cv::Mat(30, 40, CV_8UC3) << partial << -2 << true
                                               << cv::Size(40, 30);
        // Unlike -1 and -2, which keep the old template, -3 leaves the matcher unlearned, though
        // matDst is 40 x 30 all the same. zeros() returns a matrix expression; the cv::Mat around
        // it gives the row the type its column was declared with.
        QTest::newRow("mask: all zero") << true << good << cv::Mat(cv::Mat::zeros(30, 40, CV_8UC1)) << -3 << false
                                        << cv::Size(40, 30);
        QTest::newRow("mask: other size") << true << good << cv::Mat(cv::Mat::zeros(60, 80, CV_8UC1)) << -3 << false
                                          << cv::Size(40, 30);
        QTest::newRow("mask: crops to its box") << true << good << partial << 0 << true << cv::Size(20, 17);
        QTest::newRow("mask: empty mask uses it whole") << true << good << cv::Mat() << 0 << true << cv::Size(40, 30);
    }
    void templateCodes()
    {
        QFETCH(bool, withMask);
        QFETCH(cv::Mat, templ);
        QFETCH(cv::Mat, mask);
        QFETCH(int, code);
        QFETCH(bool, learnedAfter);
        QFETCH(cv::Size, learnedSize);
        PatternMatcher matcher;
        QCOMPARE(matcher.setTemplate(scenes::texturedTemplate({40, 30}, 22)), 0);
        QCOMPARE(withMask ? matcher.setTemplateWithMask(templ, mask) : matcher.setTemplate(templ), code);
        const auto learned = matcher.learnedTemplate();
        QCOMPARE(learned->data.learned, learnedAfter);
        QCOMPARE(learned->matDst.size(), learnedSize);
        std::vector<MatchResult> results;
        // The same state seen from outside: on a uniform image a learned template finds 0 matches
        // and an unlearned one gives -4.
        const int matched = matcher.match(cv::Mat(100, 100, CV_8UC1, cv::Scalar(50)), results);
        QCOMPARE(matched, learnedAfter ? 0 : -4);
    }

    // Bright filled rectangles: after the opening rounds their corners off,
    // a block of w x h pixels outlines an area of (w - 1)(h - 1) - 2.
    void contourDetector_data()
    {
        QTest::addColumn<cv::Mat>("image");
        QTest::addColumn<int>("maxCount");
        QTest::addColumn<int>("code");
        const auto scene = [](const std::vector<cv::Rect> &parts) {
            cv::Mat image(300, 400, CV_8UC3, cv::Scalar(20, 25, 30));
            for (const cv::Rect &r : parts)
                cv::rectangle(image, r, cv::Scalar(230, 220, 210), cv::FILLED);
            return image;
        };
        QTest::newRow("empty") << cv::Mat() << 20 << -1;
        QTest::newRow("grey") << cv::Mat(50, 50, CV_8UC1, cv::Scalar(0)) << 20 << -2;
        // 11 * 91 - 2 = 999, just below the limit; the next row has 6 * 167 - 2 = 1000 and is
        // kept.
        QTest::newRow("area 999 ignored") << scene({{50, 50, 12, 92}}) << 20 << 0;
        QTest::newRow("area 1000 kept") << scene({{50, 50, 7, 168}}) << 20 << 1;
        QTest::newRow("three parts") << scene({{20, 20, 60, 40}, {150, 30, 50, 50}, {250, 150, 80, 30}}) << 20 << 3;
        QTest::newRow("maxCount cuts") << scene({{20, 20, 60, 40}, {150, 30, 50, 50}, {250, 150, 80, 30}}) << 2 << 2;
    }
    void contourDetector()
    {
        QFETCH(cv::Mat, image);
        QFETCH(int, maxCount);
        QFETCH(int, code);
        MatcherConfig config;
        config.maxCount = maxCount;
        PatternMatcher matcher(config);
        std::vector<MatchResult> results(2);
        QCOMPARE(matcher.detectContours(image, results), code);
        // The two records put in beforehand must be gone whatever the code; a negative code goes
        // with an empty list.
        QCOMPARE(int(results.size()), std::max(code, 0));
        for (const MatchResult &r : results) {
            QVERIFY(r.score > 0.9 && r.score <= 1.0);
            QVERIFY(r.lt_x <= r.rt_x && r.lt_y <= r.lb_y);
        }
    }

    void boxOverlap_data()
    {
        QTest::addColumn<double>("limit");
        QTest::addColumn<int>("kept");
        // 10 x 10 boxes 6 apart: 40 shared of 160, an overlap of 0.25.
        QTest::newRow("exactly the limit") << 0.25 << 2;
        QTest::newRow("just under the overlap") << 0.2499 << 1;
    }
    void boxOverlap()
    {
        QFETCH(double, limit);
        QFETCH(int, kept);
        const std::vector<cv::Rect> boxes = {{0, 0, 10, 10}, {6, 0, 10, 10}, {40, 40, 5, 5}};
        // The third box touches neither of the others, hence kept + 1. 40 / 160 = 0.25 is exact in
        // binary, so the first row proves that an overlap equal to the limit is kept.
        QCOMPARE(int(suppressOverlappingBoxes(boxes, limit).size()), kept + 1);
    }

    // Settings come from model files and templates from the operator's
    // region: odd ones must give a plain answer, never a crash.
    void oddTemplatesAndSettings_data()
    {
        QTest::addColumn<cv::Size>("templ");
        QTest::addColumn<int>("maxCount");
        QTest::addColumn<double>("iouThreshold");
        QTest::newRow("one pixel") << cv::Size(1, 1) << 20 << 0.2;
        QTest::newRow("one row") << cv::Size(9, 1) << 20 << 0.2;
        QTest::newRow("one column") << cv::Size(1, 9) << 20 << 0.2;
        QTest::newRow("maxCount 0") << cv::Size(20, 16) << 0 << 0.2;
        QTest::newRow("largest maxCount") << cv::Size(20, 16) << std::numeric_limits<int>::max() << 0.2;
        QTest::newRow("overlap not a number") << cv::Size(20, 16) << 20 << std::nan("");
        QTest::newRow("overlap hugely negative") << cv::Size(20, 16) << 20 << -1e300;
    }
    void oddTemplatesAndSettings()
    {
        QFETCH(cv::Size, templ);
        QFETCH(int, maxCount);
        QFETCH(double, iouThreshold);
        MatcherConfig config;
        config.maxCount = maxCount;
        config.iouThreshold = iouThreshold;
        config.angleRange = 30;
        config.minScore = 0.6;
        PatternMatcher matcher(config);
        const cv::Mat scene = scenes::frame({120, 90}, scenes::texturedTemplate({30, 24}, 23), {{{60, 45}, 10}}, 24);
        // The crops start at (50, 40) and the largest, 20 x 16, ends at (70, 56), inside the 120 x
        // 90 scene. clone() gives the template pixels of its own instead of a view into the scene.
        QCOMPARE(matcher.setTemplate(scene(cv::Rect(cv::Point(50, 40), templ)).clone()), 0);
        std::vector<MatchResult> results;
        const int count = matcher.match(scene, results);
        QVERIFY(count >= 0);
        // maxCount 0 has to give 0 results; max() keeps the bound from going below zero.
        QVERIFY(count <= std::max(maxCount, 0));
        QCOMPARE(int(results.size()), count);
    }

    void settingsAndResultsList()
    {
        MatcherConfig config;
        config.maxCount = 20;
        config.minScore = 0.85;
        config.angleRange = 180;
        PatternMatcher matcher(config);
        QCOMPARE(matcher.config().maxCount, 20);
        config.method = 1;
        matcher.setConfig(config);
        QCOMPARE(matcher.config().method, 1);
        matcher.setFlag(true);
        QVERIFY(matcher.flag());
        std::vector<MatchResult> results;
        // Clearing an empty list is no error: it returns 0 like the filled one below.
        QCOMPARE(matcher.clearResults(results), 0);
        results.resize(4);
        QCOMPARE(matcher.clearResults(results), 0);
        QVERIFY(results.empty());
    }

    void outlinesAreDrawnWithoutAWindow()
    {
        MatchResult r;
        r.lt_x = 10; r.lt_y = 10; r.rt_x = 30; r.rt_y = 10;
        r.rb_x = 30; r.rb_y = 20; r.lb_x = 10; r.lb_y = 20;
        const cv::Mat canvas = BaseMatcher::drawOutlines(cv::Mat(40, 40, CV_8UC1, cv::Scalar(0)), {r});
        QCOMPARE(canvas.type(), CV_8UC3);
        // at() takes the row before the column, so this is the point x = 20, y = 10 in the middle
        // of the top edge, green in BGR order. The next one, at y = 15, lies inside and shows that
        // the outline is not filled.
        QCOMPARE(canvas.at<cv::Vec3b>(10, 20), cv::Vec3b(0, 255, 0));
        QCOMPARE(canvas.at<cv::Vec3b>(15, 20), cv::Vec3b(0, 0, 0));
        QVERIFY(BaseMatcher::drawOutlines(cv::Mat(), {r}).empty());
    }
};

VELTRANE_TEST(TestPatternMatcherCodes)
#include "tst_PatternMatcher.moc"
