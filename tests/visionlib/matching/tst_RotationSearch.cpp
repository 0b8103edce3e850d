/*
 * Tests the parts of the rotation search one by one, without running a whole search. They cover
 * the angles to try, the maxima taken from a score map with or without a block table, the size of
 * the turned image, the overlap filter, the conversion of a candidate to a reported record and the
 * final verification against the image. Expected numbers are fixed in the rows, or come from a
 * plain full scan in the case of the block table. Three helpers build the inputs: candidate() for
 * the overlap filter, quad() and learnedFrom() for the verification.
 */
#include "matcher/Pattern_Matching/BlockMaxTable.h"
#include "matcher/Pattern_Matching/LearnPattern.h"
#include "matcher/Pattern_Matching/RotationGeometry.h"
#include "matcher/Pattern_Matching/RotationSearch.h"

#include "TestWait.h"

#include "SyntheticScenes.h"
#include "TestRegistry.h"

#include <cmath>

using namespace template_matching;

namespace {

// The box is upright and given by its centre, so candidate(5, 5, 10, 10, s) covers 0 to 10 both
// ways. Position and angle keep their defaults; the overlap cases set just the rectangle and the
// score.
MatchCandidate candidate(float cx, float cy, float w, float h, double score)
{
    MatchCandidate c;
    c.rect = cv::RotatedRect(cv::Point2f(cx, cy), cv::Size2f(w, h), 0);
    c.score = score;
    return c;
}

MatchResult quad(const std::vector<cv::Point2f> &corners)   // lt, rt, rb, lb
{
    MatchResult r;
    r.lt_x = corners[0].x; r.lt_y = corners[0].y;
    r.rt_x = corners[1].x; r.rt_y = corners[1].y;
    r.rb_x = corners[2].x; r.rb_y = corners[2].y;
    r.lb_x = corners[3].x; r.lb_y = corners[3].y;
    return r;
}

LearnedTemplate learnedFrom(const cv::Mat &templ)
{
    LearnedTemplate learned;
    // Assigning a cv::Mat shares the pixels, so templ must not be painted over while the learned
    // template is in use.
    learned.matDst = templ;
    const double minArea = 256;
    LearnPattern(learned.data, templ, &minArea, cv::Mat());
    return learned;
}

} // namespace

Q_DECLARE_METATYPE(std::vector<MatchCandidate>)
Q_DECLARE_METATYPE(std::vector<cv::Point2f>)

// The steps of the rotation search: angles, maxima, overlap and checks.
class TestRotationSearch : public QObject
{
    Q_OBJECT
private slots:
    void angleList_data()
    {
        QTest::addColumn<cv::Size>("top");
        QTest::addColumn<double>("range");
        QTest::addColumn<int>("positive");
        QTest::addColumn<double>("last");
        QTest::addColumn<int>("negative");
        QTest::addColumn<double>("first");
        // The step is atan(2 / 16) = 7.125 degrees. 25 steps reach 178.1, short of 180, so a 26th
        // to 185.25 is added: 27 angles with the 0, and 26 on the negative side.
        QTest::newRow("16 pixels, 180 degrees") << cv::Size(16, 12) << 180.0 << 27 << 185.25 << 26 << -185.25;
        QTest::newRow("range 0 searches upright only") << cv::Size(16, 16) << 0.0 << 1 << 0.0 << 0 << 0.0;
        // Ranges this small count as zero, so one angle remains instead of a step to each side.
        QTest::newRow("range below 1e-7") << cv::Size(16, 16) << 5e-8 << 1 << 0.0 << 0 << 0.0;
        // atan(2/10) = 11.31 degrees: 0..22.62 and -11.31..-22.62.
        QTest::newRow("10 pixels, 20 degrees") << cv::Size(10, 4) << 20.0 << 3 << 22.62 << 2 << -22.62;
    }
    void angleList()
    {
        QFETCH(cv::Size, top);
        QFETCH(double, range);
        QFETCH(int, positive);
        QFETCH(double, last);
        QFETCH(int, negative);
        QFETCH(double, first);
        const std::vector<double> angles = topLevelAngles(top, range);
        QCOMPARE(int(angles.size()), positive + negative);
        // The list starts at 0, runs up the positive side and then down the negative one, so index
        // positive - 1 is the largest angle and back() the lowest.
        QCOMPARE(angles.front(), 0.0);
        QVERIFY(std::fabs(angles[size_t(positive - 1)] - last) < 0.01);
        if (negative > 0)
            QVERIFY(std::fabs(angles.back() - first) < 0.01);
    }

    void reportedRecord_data()
    {
        QTest::addColumn<double>("searchAngle");
        QTest::addColumn<double>("reported");
        QTest::addColumn<std::vector<cv::Point2f>>("corners");
        QTest::newRow("upright") << 0.0 << 0.0
                                 << std::vector<cv::Point2f> {{10, 20}, {40, 20}, {40, 40}, {10, 40}};
        // Turning the image clockwise finds a part turned counter-clockwise.
        QTest::newRow("quarter turn") << -90.0 << 90.0
                                      << std::vector<cv::Point2f> {{10, 20}, {10, -10}, {30, -10}, {30, 20}};
        // The sign turns first and then a full turn is added or taken away: -185.25 + 360 =
        // 174.75, and 185.25 - 360 = -174.75 in the next row.
        QTest::newRow("beyond +180 folds back") << 185.25 << 174.75 << std::vector<cv::Point2f>();
        QTest::newRow("beyond -180 folds back") << -185.25 << -174.75 << std::vector<cv::Point2f>();
    }
    void reportedRecord()
    {
        QFETCH(double, searchAngle);
        QFETCH(double, reported);
        QFETCH(std::vector<cv::Point2f>, corners);
        MatchCandidate c;
        c.position = {10, 20};
        c.angle = searchAngle;
        c.score = 0.9;
        // The position is the corner the box turns about: in the quarter turn row (10, 20) stays
        // and the 30 pixel top edge runs up to (10, -10), as y grows downwards.
        const MatchResult r = candidateToResult(c, {30, 20});
        QVERIFY(std::fabs(r.angle - reported) < 1e-9);
        QVERIFY(r.angle >= -180 && r.angle <= 180);
        QCOMPARE(r.score, 0.9);
        if (corners.empty())
            return;
        const double got[8] = {r.lt_x, r.lt_y, r.rt_x, r.rt_y, r.rb_x, r.rb_y, r.lb_x, r.lb_y};
        for (int i = 0; i < 4; ++i) {
            QVERIFY(std::fabs(got[2 * i] - corners[size_t(i)].x) < 1e-9);
            QVERIFY(std::fabs(got[2 * i + 1] - corners[size_t(i)].y) < 1e-9);
        }
        // The centre is the midpoint of the diagonal from lt to rb, (25, 30) for the upright row
        // and (20, 5) for the quarter turn.
        QVERIFY(std::fabs(r.center_x - (corners[0].x + corners[2].x) / 2) < 1e-9);
        QVERIFY(std::fabs(r.center_y - (corners[0].y + corners[2].y) / 2) < 1e-9);
    }

    void blockTableUse_data()
    {
        QTest::addColumn<cv::Size>("level");
        QTest::addColumn<int>("maxCount");
        QTest::addColumn<bool>("used");
        QTest::newRow("maxCount 10 never") << cv::Size(1600, 1600) << 10 << false;
        // 400 * 400 / (16 * 16) = 625 areas; the table needs more than 500 of them as well as a
        // maxCount above 10. The row above has 10000 areas and still goes without it.
        QTest::newRow("maxCount 11, 625 areas") << cv::Size(400, 400) << 11 << true;
        QTest::newRow("maxCount 11, exactly 500 areas") << cv::Size(16 * 25, 16 * 20) << 11 << false;
        QTest::newRow("maxCount 11, 501 areas") << cv::Size(16 * 501, 16) << 11 << true;
    }
    void blockTableUse()
    {
        QFETCH(cv::Size, level);
        QFETCH(int, maxCount);
        QFETCH(bool, used);
        QCOMPARE(usesBlockTable(level, {16, 16}, maxCount), used);
    }

    // The table must find the same maxima, in the same order, as a full
    // scan of the map after each blanking.
    void blockTableAgreesWithFullScan_data()
    {
        QTest::addColumn<cv::Size>("map");
        QTest::addColumn<cv::Size>("templ");
        QTest::newRow("right and bottom strips") << cv::Size(301, 203) << cv::Size(10, 8);
        QTest::newRow("exact blocks") << cv::Size(200, 160) << cv::Size(10, 8);
        QTest::newRow("map smaller than a block") << cv::Size(15, 9) << cv::Size(10, 8);
    }
    void blockTableAgreesWithFullScan()
    {
        QFETCH(cv::Size, map);
        QFETCH(cv::Size, templ);
        cv::Mat plain(map, CV_32F);
        cv::RNG(31).fill(plain, cv::RNG::UNIFORM, 0.0, 1.0);
        // Each search blanks its own map, so the second one needs pixels of its own; a plain
        // assignment would share them.
        cv::Mat blocked = plain.clone();
        BlockMaxTable table(blocked, templ);
        double a = 0, b = 0;
        cv::Point pa, pb;
        cv::minMaxLoc(plain, nullptr, &a, nullptr, &pa);
        table.maximum(b, pb);
        for (int i = 0; i < 40; ++i) {
            QCOMPARE(b, a);
            QCOMPARE(pb, pa);
            // Both calls blank the surroundings of the last maximum and return the next one, the
            // first by scanning the map, the second through the table. A table not brought up to
            // date after the blanking would show in the next round's comparison.
            nextMaxLoc(plain, pa, templ, 0.2, nullptr, a, pa);
            nextMaxLoc(blocked, pb, templ, 0.2, &table, b, pb);
        }
        // The maps must also have been blanked alike, not just have given the same maxima.
        QCOMPARE(cv::norm(plain, blocked, cv::NORM_INF), 0.0);
    }

    void rotatedOverlap_data()
    {
        QTest::addColumn<std::vector<MatchCandidate>>("candidates");
        QTest::addColumn<double>("limit");
        QTest::addColumn<QList<double>>("keptScores");
        // 10 x 10 boxes 8 apart share 20 % of the first one's area.
        QTest::newRow("exactly the limit: both kept")
                << std::vector<MatchCandidate> {candidate(5, 5, 10, 10, 0.9), candidate(13, 5, 10, 10, 0.8)} << 0.2
                << QList<double> {0.9, 0.8};
        QTest::newRow("above the limit: lower dropped")
                << std::vector<MatchCandidate> {candidate(5, 5, 10, 10, 0.9), candidate(13, 5, 10, 10, 0.8)} << 0.19
                << QList<double> {0.9};
        QTest::newRow("apart: both kept")
                << std::vector<MatchCandidate> {candidate(5, 5, 10, 10, 0.9), candidate(30, 5, 10, 10, 0.8)} << 0.0
                << QList<double> {0.9, 0.8};
        // The inner box covers 100 of 1600, an overlap of 0.0625, so the limit of 1 would keep it;
        // being inside the other is what removes it.
        QTest::newRow("inner one removed whatever the limit")
                << std::vector<MatchCandidate> {candidate(50, 50, 40, 40, 0.9), candidate(50, 50, 10, 10, 0.8)} << 1.0
                << QList<double> {0.9};
        QTest::newRow("outer one removed when it scores lower")
                << std::vector<MatchCandidate> {candidate(50, 50, 10, 10, 0.9), candidate(50, 50, 40, 40, 0.8)} << 1.0
                << QList<double> {0.9};
        // Neighbours are 7 apart and share 30 of 100, above 0.25, while the first and the third do
        // not touch. The second falls to the first and must not take the third with it.
        QTest::newRow("chain: a dropped one drops nothing")
                << std::vector<MatchCandidate> {candidate(5, 5, 10, 10, 0.9), candidate(12, 5, 10, 10, 0.8),
                                                candidate(19, 5, 10, 10, 0.7)}
                << 0.25 << QList<double> {0.9, 0.7};
    }
    void rotatedOverlap()
    {
        QFETCH(std::vector<MatchCandidate>, candidates);
        QFETCH(double, limit);
        QFETCH(QList<double>, keptScores);
        filterByRotatedOverlap(candidates, limit);
        QList<double> scores;
        for (const MatchCandidate &c : candidates)
            scores << c.score;
        QCOMPARE(scores, keptScores);
    }

    void threePointRectangle()
    {
        // The first and third points span the diagonal, so their midpoint (20, 5) is the centre;
        // the sides are 40 and 10.
        const cv::RotatedRect r = rotatedRectFrom3Points({0, 0}, {40, 0}, {40, 10});
        QCOMPARE(r.center, cv::Point2f(20, 5));
        QCOMPARE(r.size, cv::Size2f(40, 10));
        QCOMPARE(r.angle, 0.0f);
        // Not square at all: OpenCV's own constructor would refuse it.
        const cv::RotatedRect skew = rotatedRectFrom3Points({0, 0}, {40, 3}, {41, 13});
        // The sides (40, 3) and (1, 10) have a dot product of 70 where a right angle would give 0.
        QVERIFY(std::isfinite(skew.angle));
    }

    void rotatedSizeHoldsEveryPlacement_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<cv::Size>("expected");
        QTest::newRow("0") << 0.0 << cv::Size(100, 60);
        QTest::newRow("90 swaps") << 90.0 << cv::Size(60, 100);
        QTest::newRow("-90 swaps") << -90.0 << cv::Size(60, 100);
        QTest::newRow("180") << 180.0 << cv::Size(100, 60);
        QTest::newRow("30") << 30.0 << cv::Size();
        QTest::newRow("-135") << -135.0 << cv::Size();
        // Possible in a real search, as the angle list can run past 180 by up to one step.
        QTest::newRow("200") << 200.0 << cv::Size();
    }
    void rotatedSizeHoldsEveryPlacement()
    {
        QFETCH(double, angle);
        QFETCH(cv::Size, expected);
        const cv::Size size = bestRotatedSize({100, 60}, {16, 12}, angle);
        if (!expected.empty()) {
            QCOMPARE(size, expected);
            return;
        }
        // Oblique angles are checked by bounds: the template must still fit, and the diagonal of
        // 100 x 60 is about 116.6 pixels, for which the limit of 118 leaves a little room.
        QVERIFY(size.width >= 16 && size.height >= 12);
        // Never larger than the whole turned image.
        QVERIFY(size.width <= 118 && size.height <= 118);
    }

    // Verification: corners near the border, non-finite corners, and the
    // stop once maxCount records remain.
    void verification_data()
    {
        QTest::addColumn<std::vector<cv::Point2f>>("corners");
        QTest::addColumn<bool>("kept");
        QTest::newRow("inside") << std::vector<cv::Point2f> {{40, 40}, {80, 40}, {80, 70}, {40, 70}} << true;
        // Just one corner lies within 5 pixels of the border, which is allowed; in the next row a
        // second one, at 4.9, tips it over.
        QTest::newRow("one corner near the left")
                << std::vector<cv::Point2f> {{4, 40}, {44, 38}, {46, 68}, {6, 70}} << true;
        QTest::newRow("two corners near the left")
                << std::vector<cv::Point2f> {{4, 40}, {44, 40}, {44, 70}, {4.9f, 70}} << false;
        QTest::newRow("exactly 5 from the border is inside")
                << std::vector<cv::Point2f> {{5, 5}, {45, 5}, {45, 35}, {5, 35}} << true;
        QTest::newRow("two corners near the bottom right")
                << std::vector<cv::Point2f> {{100, 140}, {156, 140}, {156, 155.5f}, {100, 155.5f}} << false;
        // A NaN is neither below nor above any bound, so a plain border test would let it pass.
        QTest::newRow("not a number") << std::vector<cv::Point2f> {{NAN, 40}, {80, 40}, {80, 70}, {40, 70}} << false;
    }
    void verification()
    {
        QFETCH(std::vector<cv::Point2f>, corners);
        QFETCH(bool, kept);
        const LearnedTemplate learned = learnedFrom(scenes::texturedTemplate({40, 30}, 41));
        MatcherConfig config;
        config.maxCount = 5;
        std::vector<MatchResult> results = {quad(corners)};
        // A ratio of 1 lets every region pass the defect check.
        verifyResults(cv::Mat(160, 160, CV_8UC1, cv::Scalar(60)), learned, config, 1.0, results);
        QCOMPARE(results.size(), size_t(kept ? 1 : 0));
    }

    void verificationFindsMissingMaterial_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<bool>("kept");
        QTest::newRow("whole part") << false << true;
        QTest::newRow("a quarter painted over") << true << false;
    }
    void verificationFindsMissingMaterial()
    {
        QFETCH(bool, damaged);
        QFETCH(bool, kept);
        const cv::Mat templ = scenes::texturedTemplate({60, 40}, 42);
        const LearnedTemplate learned = learnedFrom(templ);
        cv::Mat scene(120, 140, CV_8UC1, cv::Scalar(30));
        templ.copyTo(scene(cv::Rect(30, 40, 60, 40)));
        // 30 x 20 of the 60 x 40 pixels are painted over, 600 of 2400 or 25 %, well above the
        // ratio of 0.05 passed below.
        if (damaged)
            scene(cv::Rect(30, 40, 30, 20)).setTo(0);
        MatcherConfig config;
        std::vector<MatchResult> results = {quad({{30, 40}, {90, 40}, {90, 80}, {30, 80}})};
        verifyResults(scene, learned, config, 0.05, results);
        QCOMPARE(results.size(), size_t(kept ? 1 : 0));
    }

    void verificationStopsAtMaxCount()
    {
        const LearnedTemplate learned = learnedFrom(scenes::texturedTemplate({40, 30}, 43));
        MatcherConfig config;
        config.maxCount = 2;
        const MatchResult good = quad({{40, 40}, {80, 40}, {80, 70}, {40, 70}});
        // Three corners lie on the border, so this record fails as soon as it is checked; it
        // stands first in the list because the check starts from the back.
        const MatchResult onEdge = quad({{0, 0}, {40, 0}, {40, 30}, {0, 30}});
        // Two records, the last passes: the first is returned unchecked.
        std::vector<MatchResult> results = {onEdge, good};
        verifyResults(cv::Mat(160, 160, CV_8UC1, cv::Scalar(60)), learned, config, 1.0, results);
        QCOMPARE(results.size(), size_t(2));
        // Fewer than maxCount: every record is checked.
        config.maxCount = 3;
        verifyResults(cv::Mat(160, 160, CV_8UC1, cv::Scalar(60)), learned, config, 1.0, results);
        QCOMPARE(results.size(), size_t(1));
    }
};

VELTRANE_TEST(TestRotationSearch)
#include "tst_RotationSearch.moc"
