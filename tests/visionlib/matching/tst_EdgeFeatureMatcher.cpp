/*
 * Tests the edge matcher at two depths. The static steps are called directly with hand-made
 * gradients and match lists, which pins down level counts, feature selection, angle steps, score
 * limits, merging and suppression. The other slots teach a matcher a synthetic template, then
 * check the points it holds and draws or let it search noisy frames with copies at known places. A
 * matcher has to be taught before it can find anything, and a refused template leaves the one
 * taught before in place. Fixed random seeds give the same scenes on each run.
 */
#include "EdgeFeatureMatcher.h"

#include "TestWait.h"

#include "SyntheticScenes.h"
#include "TestRegistry.h"

#include <cmath>
#include <memory>

Q_DECLARE_METATYPE(std::vector<EdgeMatch>)

namespace {

// Strong isolated edge pixels on a grid 3 apart, so no neighbourhood of
// one covers another: every candidate can be selected.
GradientLevel gridOfEdges(int columns, int rows)
{
    GradientLevel g;
    g.width = 3 * columns;
    g.height = 3 * rows;
    const size_t size = size_t(g.width) * size_t(g.height);
    g.gx.assign(size, 0.0f);
    g.gy.assign(size, 0.0f);
    g.magnitude.assign(size, 0.0f);
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            // Each edge sits in the middle of its own 3x3 block, which leaves two empty pixels
            // between neighbours. A grid of 50 by 20 gives a level of 150 x 60 pixels with 1000
            // edges.
            const size_t k = size_t(1 + 3 * j) * size_t(g.width) + size_t(1 + 3 * i);
            // A 3-4-5 triangle: the length is exactly the magnitude of 100, and the direction is
            // (0.6, 0.8), which featureSelection expects back.
            g.gx[k] = 60;
            g.gy[k] = 80;
            g.magnitude[k] = 100;
        }
    }
    return g;
}

// Returns a matcher ready for match(). The result of createTemplate is not passed on, so callers
// must hand in a template that can be taught.
std::unique_ptr<EdgeFeatureMatcher> taught(const cv::Mat &templ)
{
    auto matcher = std::make_unique<EdgeFeatureMatcher>();
    matcher->createTemplate(scenes::toQImage(templ), 0.4f);
    return matcher;
}

} // namespace

class TestEdgeFeatureMatcher : public QObject
{
    Q_OBJECT
private slots:
    // These are the levels asked for by size alone. The pyramid actually built can be shorter: a
    // 1x1 template ends with a single level in refusedInput.
    void levelCount_data()
    {
        QTest::addColumn<cv::Size>("size");
        QTest::addColumn<int>("levels");
        QTest::newRow("64x64 raised to the minimum") << cv::Size(64, 64) << 3;
        QTest::newRow("2048x2048 limited to 6") << cv::Size(2048, 2048) << 6;
        QTest::newRow("200x150") << cv::Size(200, 150) << 4;
        QTest::newRow("empty") << cv::Size(0, 0) << 3;
    }
    void levelCount()
    {
        QFETCH(cv::Size, size);
        QFETCH(int, levels);
        QCOMPARE(EdgeFeatureMatcher::levelCountFor(size.width, size.height), levels);
    }

    void taughtPyramid()
    {
        const auto matcher = taught(scenes::texturedTemplate({64, 64}, 61));
        QCOMPARE(matcher->levelCount(), 3);
        QCOMPARE(matcher->center(), QPointF(32, 32));
        const std::vector<QPointF> points = matcher->getTemplatePoints();
        QVERIFY(!points.empty());
        // Points are relative to the template's centre, so in a 64-pixel template none lies more
        // than 32 from zero on either axis.
        for (const QPointF &p : points)
            QVERIFY(std::fabs(p.x()) <= 32 && std::fabs(p.y()) <= 32);
    }

    void featureSelection_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("level");
        QTest::addColumn<float>("gamma");
        QTest::addColumn<int>("selected");
        // gamma is the share left out: 1000 * (1 - 0.4) = 600, which is below the level-0 cap of
        // 1500.
        QTest::newRow("1000 candidates, gamma 0.4") << 50 << 20 << 0 << 0.4f << 600;
        // Here 5000 * 0.6 = 3000 would remain, so the cap of the level decides, and it shrinks
        // towards the coarser levels.
        QTest::newRow("5000 candidates, level-0 cap") << 100 << 50 << 0 << 0.4f << 1500;
        QTest::newRow("5000 candidates, level-1 cap") << 100 << 50 << 1 << 0.4f << 800;
        QTest::newRow("5000 candidates, level-3 cap") << 100 << 50 << 3 << 0.4f << 400;
        QTest::newRow("gamma 0 keeps every spread one") << 50 << 20 << 0 << 0.0f << 1000;
    }
    void featureSelection()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, level);
        QFETCH(float, gamma);
        QFETCH(int, selected);
        const GradientLevel g = gridOfEdges(columns, rows);
        const std::vector<FeaturePoint> points = EdgeFeatureMatcher::selectFeatures(
                g, gamma, g.width * 0.5f, g.height * 0.5f, level, 100.0f);
        QCOMPARE(int(points.size()), selected);
        // The direction is stored as a unit vector, 60 / 100 and 80 / 100, while the magnitude
        // keeps its raw value. All edges are alike, so the first one can stand for the rest.
        const FeaturePoint &p = points.front();
        QVERIFY(std::fabs(p.dx - 0.6f) < 1e-6f && std::fabs(p.dy - 0.8f) < 1e-6f);
        QCOMPARE(p.magnitude, 100.0f);
    }

    void crowdedEdgesAreThinned()
    {
        // A solid block of strong pixels: the occupancy map keeps them apart.
        GradientLevel g = gridOfEdges(1, 1);
        // Only the struct is reused; its size and arrays are replaced together, as each array must
        // hold 30 * 30 = 900 values to match.
        g.width = g.height = 30;
        g.gx.assign(900, 30.0f);
        g.gy.assign(900, 40.0f);
        g.magnitude.assign(900, 50.0f);
        // With gamma 0 no share is left out, so the gaps between the points cannot come from that
        // filter.
        const std::vector<FeaturePoint> points = EdgeFeatureMatcher::selectFeatures(g, 0.0f, 15, 15, 2, 50.0f);
        QVERIFY(!points.empty());
        // The larger of the two axis distances must exceed 1, so no two chosen pixels touch, not
        // even at a corner.
        for (size_t i = 0; i < points.size(); ++i)
            for (size_t j = i + 1; j < points.size(); ++j)
                QVERIFY(std::max(std::fabs(points[i].x - points[j].x), std::fabs(points[i].y - points[j].y)) > 1.0f);
    }

    void searchSchedule()
    {
        // The pairs 19 and 20, and 59 and 60, stand on both sides of a threshold, so a comparison
        // that is off by one is caught.
        QCOMPARE(EdgeFeatureMatcher::topAngleStep(19), 10.0f);
        QCOMPARE(EdgeFeatureMatcher::topAngleStep(20), 5.0f);
        QCOMPARE(EdgeFeatureMatcher::topAngleStep(59), 5.0f);
        QCOMPARE(EdgeFeatureMatcher::topAngleStep(60), 2.0f);
        // Three levels: level 1 is the second from the top, level 0 the third.
        QCOMPARE(EdgeFeatureMatcher::acceptanceLimit(1, 3, 0.8f), 0.5f * 0.8f);
        // The factor depends on the distance from the top and not on the level number alone: level
        // 0 needs 0.6 of the score in a pyramid of three, but the full score in one of four.
        QCOMPARE(EdgeFeatureMatcher::acceptanceLimit(0, 3, 0.8f), 0.6f * 0.8f);
        QCOMPARE(EdgeFeatureMatcher::acceptanceLimit(0, 4, 0.8f), 0.8f);
        QCOMPARE(EdgeFeatureMatcher::acceptanceLimit(2, 6, 0.8f), 0.8f);
        QCOMPARE(EdgeFeatureMatcher::acceptanceLimit(1, 6, 0.8f), 0.7f * 0.8f);
        QCOMPARE(EdgeFeatureMatcher::candidateCap(0), 200);
        QCOMPARE(EdgeFeatureMatcher::candidateCap(4), 25);
        QCOMPARE(EdgeFeatureMatcher::candidateCap(9), 20);
    }

    void mergeNearby_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<float>("apart");
        QTest::addColumn<int>("kept");
        // The merging distance grows with the template: 60 pixels keep two matches apart at a side
        // of 100 but not at 200.
        QTest::newRow("100x100, 40 apart merge") << 100 << 40.0f << 1;
        QTest::newRow("100x100, 60 apart stay") << 100 << 60.0f << 2;
        QTest::newRow("200x200, 40 apart merge") << 200 << 40.0f << 1;
        QTest::newRow("200x200, 60 apart merge") << 200 << 60.0f << 1;
    }
    void mergeNearby()
    {
        QFETCH(int, side);
        QFETCH(float, apart);
        QFETCH(int, kept);
        // The list goes in with the best score first, and the first of a close pair is the one
        // that stays.
        const std::vector<EdgeMatch> sorted = {{100, 100, 0, 0.9f}, {100 + apart, 100, 0, 0.8f}};
        const std::vector<EdgeMatch> merged = EdgeFeatureMatcher::mergeNearby(sorted, side, side);
        QCOMPARE(int(merged.size()), kept);
        QCOMPARE(merged.front().score, 0.9f);
    }

    void suppressionWrapsAngles()
    {
        // 350 degrees apart is 10 degrees apart.
        std::vector<EdgeMatch> candidates = {{10, 10, -175, 0.7f}, {10, 10, 175, 0.9f}, {60, 10, 175, 0.8f}};
        // Works in place and leaves the best score first, although the list goes in unsorted. The
        // first two share a position, so 0.9 removes 0.7; the third has the winner's angle but
        // lies 50 pixels away, so it stays.
        EdgeFeatureMatcher::suppressCandidates(candidates, 1.0f, 100, 100);
        QCOMPARE(int(candidates.size()), 2);
        QCOMPARE(candidates[0].score, 0.9f);
        QCOMPARE(candidates[1].score, 0.8f);
    }

    void findsPlacedCopies_data()
    {
        QTest::addColumn<std::vector<scenes::Copy>>("copies");
        // Neighbours stand at least 250 pixels apart, well over the 128-pixel diagonal of the 100
        // x 80 template, so no copy covers another at any angle.
        QTest::newRow("six copies over +-180")
                << std::vector<scenes::Copy> {{{150, 150}, 0},   {{400, 150}, 70},    {{650, 150}, 140},
                                              {{150, 430}, -175}, {{400, 430}, -95}, {{650, 430}, -35}};
        // 180 and -180 are the same pose. angleDistance folds the difference, so either answer
        // passes.
        QTest::newRow("half turn") << std::vector<scenes::Copy> {{{300, 300}, 180}};
    }
    void findsPlacedCopies()
    {
        QFETCH(std::vector<scenes::Copy>, copies);
        const cv::Mat templ = scenes::texturedTemplate({100, 80}, 62);
        const auto matcher = taught(templ);
        const cv::Mat frame = scenes::frame({800, 600}, templ, copies, 63);
        // A matchCount of 0 sets no limit, so a double or false hit shows up in the size
        // comparison below. The final 0 switches the defect check off.
        const std::vector<EdgeMatch> found = matcher->match(scenes::toQImage(frame), 0.7f, 0, 0.2f, 0.0f);
        QCOMPARE(found.size(), copies.size());
        for (const scenes::Copy &c : copies) {
            // Refined on the full-size level: within two pixels and two
            // degrees; the matcher's angles turn the other way.
            const bool seen = std::any_of(found.begin(), found.end(), [&](const EdgeMatch &m) {
                // A copy placed at 70 degrees must be reported near -70, hence the minus sign.
                return std::hypot(m.x - c.centre.x, m.y - c.centre.y) <= 2.0
                        && scenes::angleDistance(m.angle, -c.angle) <= 2.0;
            });
            QVERIFY2(seen, QByteArray::number(c.centre.x) + "," + QByteArray::number(c.centre.y));
        }
    }

    void resultFilters_data()
    {
        QTest::addColumn<bool>("inverted");
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<int>("matchCount");
        QTest::addColumn<float>("maxDefectRatio");
        QTest::addColumn<int>("expected");
        QTest::newRow("matchCount 0 returns all") << false << false << 0 << 0.0f << 3;
        QTest::newRow("matchCount 2 cuts") << false << false << 2 << 0.0f << 2;
        QTest::newRow("inverted polarity is not found") << true << false << 0 << 0.0f << 0;
        // The check compares at the coarsest level, where even a whole copy
        // differs by about a tenth of its pixels.
        QTest::newRow("whole copies pass the defect check") << false << false << 0 << 0.12f << 3;
        QTest::newRow("damaged copies fail the defect check") << false << true << 0 << 0.12f << 0;
        QTest::newRow("defect check off at 0") << false << true << 0 << 0.0f << 3;
    }
    void resultFilters()
    {
        QFETCH(bool, inverted);
        QFETCH(bool, damaged);
        QFETCH(int, matchCount);
        QFETCH(float, maxDefectRatio);
        QFETCH(int, expected);
        const cv::Mat templ = scenes::texturedTemplate({90, 70}, 64);
        const auto matcher = taught(templ);
        // Subtracting from 255 leaves each edge where it was but reverses its gradient, so edges
        // in the right places must not be enough for a match.
        cv::Mat copy = inverted ? cv::Mat(255 - templ) : templ.clone();
        // The disc covers about 1257 of the 6300 pixels, a fifth, in the grey of the frame's
        // ground. That is over the allowed 0.12, yet enough edges remain for a score of 0.7, so
        // all three copies are found once the check is off.
        if (damaged)
            cv::circle(copy, {45, 35}, 20, cv::Scalar(30), cv::FILLED);
        const cv::Mat frame = scenes::frame({600, 300}, copy, {{{120, 150}, 20}, {{300, 150}, -60}, {{480, 150}, 100}},
                                            65);
        const std::vector<EdgeMatch> found = matcher->match(scenes::toQImage(frame), 0.7f, matchCount, 0.2f,
                                                           maxDefectRatio);
        QCOMPARE(int(found.size()), expected);
    }

    void refusedInput()
    {
        EdgeFeatureMatcher matcher;
        // With no copies to paste the template is not read, so an empty Mat will do.
        const QImage frame = scenes::toQImage(scenes::frame({200, 150}, cv::Mat(), {}, 66));
        QVERIFY(matcher.match(frame, 0.7f, 0, 0.2f, 0.05f).empty());
        QVERIFY(matcher.getTemplatePoints().empty());
        // With nothing taught there are no points to draw, and the picture comes back unchanged,
        // format included.
        QCOMPARE(matcher.drawFeaturePoints(frame), frame);
        QVERIFY(!matcher.createTemplate(QImage(), 0.4f));
        QCOMPARE(matcher.levelCount(), 0);

        QVERIFY(matcher.createTemplate(scenes::toQImage(scenes::texturedTemplate({80, 60}, 67)), 0.4f));
        QVERIFY(matcher.match(QImage(), 0.7f, 0, 0.2f, 0.05f).empty());
        // Smaller than the template, down to one pixel: nothing, no crash.
        QVERIFY(matcher.match(frame.copy(0, 0, 30, 20), 0.7f, 0, 0.2f, 0.05f).empty());
        QVERIFY(matcher.match(frame.copy(0, 0, 1, 1), 0.7f, 0, 0.2f, 0.05f).empty());
        // The same refusal as above, but now on a taught matcher: its three levels must survive,
        // so this has to follow the successful call.
        QVERIFY(!matcher.createTemplate(QImage(), 0.4f));
        QCOMPARE(matcher.levelCount(), 3);

        // A template of a single pixel has no level to halve into.
        QVERIFY(matcher.createTemplate(frame.copy(0, 0, 1, 1), 0.4f));
        // A successful call replaces the old pyramid, so the three levels are gone. Being taught
        // is not the same as being able to find: the search below still returns nothing.
        QCOMPARE(matcher.levelCount(), 1);
        QVERIFY(matcher.match(frame, 0.7f, 0, 0.2f, 0.05f).empty());
    }

    void featureDrawing()
    {
        const auto matcher = taught(scenes::texturedTemplate({80, 60}, 68));
        const QImage picture(80, 60, QImage::Format_Grayscale8);
        QImage blank = picture;
        // QImage shares pixels until one side writes, so this detaches blank and gives it a known
        // black ground on which the ring's colour can be read.
        blank.fill(0);
        const QImage drawn = matcher->drawFeaturePoints(blank);
        // Grayscale goes in, but coloured rings need a colour format, so the result is a converted
        // copy.
        QCOMPARE(drawn.format(), QImage::Format_RGB32);
        // Adding center() turns the centred point into pixel coordinates. This works because the
        // picture has the template's own size of 80 x 60.
        const QPointF p = matcher->getTemplatePoints().front() + matcher->center();
        // The ring of radius 3 passes three pixels right of the point.
        const QColor ring = drawn.pixelColor(qRound(p.x()) + 3, qRound(p.y()));
        // Wide limits on red and green leave room for a ring pixel that is blended with the black
        // ground.
        QVERIFY(ring.red() > 100 && ring.green() < 100);
    }
};

VELTRANE_TEST(TestEdgeFeatureMatcher)
#include "tst_EdgeFeatureMatcher.moc"
