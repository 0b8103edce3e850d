/*
 * Searches whole synthetic frames and compares the results with the placements the frames were
 * built from. The main case learns a pattern, runs match(), checks each result against its nearest
 * copy, and then repeats the search through rotationSearch() with an OpenCV score as a second
 * opinion. Its tolerances come from the learned pyramid, so they follow the template size. Two
 * smaller cases pin the score threshold at exactly 1 and check that a frame without copies gives
 * no results.
 */
#include "matcher/Pattern_Matching/PatternMatcher.h"
#include "matcher/Pattern_Matching/RotationSearch.h"

#include "TestWait.h"

#include <opencv2/imgproc.hpp>

#include "SyntheticScenes.h"
#include "OpenCvLevelScore.h"
#include "TestRegistry.h"

#include <cmath>

using namespace template_matching;


namespace {

// The angle that shifts the far end of the longer side by about two pixels: for 100 x 80 it is
// atan(2 / 100), about 1.15 degrees.
double stepDegrees(const cv::Size &size)
{
    return std::atan(2.0 / std::max(size.width, size.height)) * 180.0 / CV_PI;
}

// Returns a pointer into copies, which the caller turns into an index, so the vector must outlive
// it and not be changed meanwhile. The result is null for an empty vector; on a tie the first copy
// stays.
const scenes::Copy *nearest(const std::vector<scenes::Copy> &copies, double x, double y)
{
    const scenes::Copy *best = nullptr;
    for (const scenes::Copy &c : copies) {
        if (!best || std::hypot(c.centre.x - x, c.centre.y - y) < std::hypot(best->centre.x - x, best->centre.y - y))
            best = &c;
    }
    return best;
}

} // namespace

// Whole searches over synthetic frames with copies at known placements.
class TestPatternScenes : public QObject
{
    Q_OBJECT
private slots:
    void findsPlacedCopies_data()
    {
        QTest::addColumn<cv::Size>("templ");
        QTest::addColumn<double>("angleRange");
        QTest::addColumn<std::vector<scenes::Copy>>("copies");
        QTest::newRow("six copies over +-180")
                << cv::Size(100, 80) << 180.0
                << std::vector<scenes::Copy> {{{150, 150}, 0},   {{400, 150}, 65},    {{650, 150}, 135},
                                              {{150, 430}, -170}, {{400, 430}, -100}, {{650, 430}, -30}};
        QTest::newRow("near a half turn both ways")
                << cv::Size(90, 70) << 180.0
                << std::vector<scenes::Copy> {{{200, 200}, 178}, {{520, 380}, -177}};
        QTest::newRow("upright only")
                << cv::Size(100, 80) << 0.0 << std::vector<scenes::Copy> {{{180, 160}, 0}, {{560, 400}, 0}};
        QTest::newRow("two-level pyramid, no refinement")
                << cv::Size(24, 20) << 0.0 << std::vector<scenes::Copy> {{{100, 100}, 0}, {{300, 250}, 0}};
    }
    void findsPlacedCopies()
    {
        QFETCH(cv::Size, templ);
        QFETCH(double, angleRange);
        QFETCH(std::vector<scenes::Copy>, copies);
        const cv::Mat pattern = scenes::texturedTemplate(templ, 51);
        const cv::Mat frame = scenes::frame({800, 600}, pattern, copies, 52);

        MatcherConfig config;
        config.maxCount = 20;
        config.minScore = 0.8;
        config.angleRange = angleRange;
        PatternMatcher matcher(config);
        QCOMPARE(matcher.setTemplate(pattern), 0);
        std::vector<MatchResult> results;
        QCOMPARE(matcher.match(frame, results), int(copies.size()));

        // The search ends on level 1: a position is good to two level-1
        // pixels, an angle to one level-1 step.
        const auto learned = matcher.learnedTemplate();
        const int levels = int(learned->data.levels.size());
        const double positionTolerance = levels > 1 ? 4.0 : 2.0;
        // With one or two levels the angle must be exact up to 1e-9, which suits the rows with
        // angleRange 0. For a level 1 of 50 x 40 the step is atan(2 / 50), about 2.3 degrees.
        const double angleTolerance = levels > 2 ? stepDegrees(learned->data.levels[1].size()) : 0.0;
        std::vector<bool> seen(copies.size(), false);
        for (const MatchResult &r : results) {
            const scenes::Copy *c = nearest(copies, r.center_x, r.center_y);
            const QByteArray where = QByteArray::number(r.center_x) + "," + QByteArray::number(r.center_y) + " at "
                    + QByteArray::number(r.angle);
            QVERIFY2(std::hypot(c->centre.x - r.center_x, c->centre.y - r.center_y) <= positionTolerance, where);
            QVERIFY2(scenes::angleDistance(c->angle, r.angle) <= angleTolerance + 1e-9, where);
            QVERIFY(r.score >= config.minScore);
            seen[size_t(c - copies.data())] = true;
        }
        // There are as many results as copies, so if each copy was nearest to some result, each
        // was found exactly once.
        QVERIFY(std::all_of(seen.begin(), seen.end(), [](bool s) { return s; }));
        if (angleRange == 0) {
            for (const MatchResult &r : results)
                QCOMPARE(std::fabs(r.angle), 0.0);
        }

        // The OpenCV-scored search reports the same placements.
        std::vector<MatchResult> baseline;
        QCOMPARE(rotationSearch(frame, *learned, config, 0.05, baseline, openCvLevelScore), int(results.size()));
        // The two searches may settle on different angles, so one step of the coarsest level is
        // allowed, at least as wide as the level-1 step above: a top level 13 pixels wide gives
        // about 8.7 degrees.
        const double topStep = stepDegrees(learned->data.levels.back().size());
        for (const MatchResult &r : results) {
            const bool same = std::any_of(baseline.begin(), baseline.end(), [&](const MatchResult &b) {
                return std::hypot(b.center_x - r.center_x, b.center_y - r.center_y) <= 2.0
                        && scenes::angleDistance(b.angle, r.angle) <= topStep;
            });
            QVERIFY(same);
        }
    }

    // Every placement of a uniform template scores exactly 1: with minScore
    // 1 the results sit exactly on the threshold and are kept.
    void scoreEqualToMinScoreIsKept_data()
    {
        QTest::addColumn<double>("minScore");
        QTest::addColumn<bool>("found");
        QTest::newRow("exactly 1") << 1.0 << true;
        // The next double after 1 is about 2.2e-16 higher, so even the smallest slack in the
        // threshold comparison would show.
        QTest::newRow("just above 1") << std::nextafter(1.0, 2.0) << false;
    }
    void scoreEqualToMinScoreIsKept()
    {
        QFETCH(double, minScore);
        QFETCH(bool, found);
        MatcherConfig config;
        config.minScore = minScore;
        config.maxCount = 50;
        PatternMatcher matcher(config);
        // The template is uniform and the frame textured, so the defect check could throw results
        // out; a ratio of 1 lets them all through.
        matcher.setMaxDefectRatio(1.0);
        QCOMPARE(matcher.setTemplate(cv::Mat(16, 16, CV_8UC1, cv::Scalar(200))), 0);
        std::vector<MatchResult> results;
        const int count = matcher.match(scenes::texturedTemplate({120, 100}, 53), results);
        QCOMPARE(count > 0, found);
        for (const MatchResult &r : results)
            QCOMPARE(r.score, 1.0);
    }

    void nothingInAnEmptyFrame()
    {
        MatcherConfig config;
        config.minScore = 0.8;
        config.angleRange = 180;
        PatternMatcher matcher(config);
        QCOMPARE(matcher.setTemplate(scenes::texturedTemplate({60, 50}, 54)), 0);
        std::vector<MatchResult> results;
        // 0 and not a negative code: the search ran over the full angle range and found nothing.
        QCOMPARE(matcher.match(scenes::frame({300, 200}, cv::Mat(), {}, 55), results), 0);
    }
};

VELTRANE_TEST(TestPatternScenes)
#include "tst_PatternScenes.moc"
