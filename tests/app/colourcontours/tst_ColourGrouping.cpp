/*
 * Checks the colour arithmetic that sorts contours into groups, from the hue and Lab helpers up to
 * the merge. The steps build on each other: contourGroupPath turns a group's polygons into a path,
 * extractMainColorFromContour finds the dominant colour inside it, colourDistance compares two
 * colours, and mergeContoursByColor joins contours whose distance to a group lies under a
 * threshold. Pictures are painted in memory with flat colours, so the expected values can be
 * worked out by hand. Functions ending in _data fill the rows that the test of the same name
 * fetches column by column.
 */
#include "MarkColours/ColourGrouping.h"

#include <QPainter>
#include "TestWait.h"

#include <cmath>

#include "TestRegistry.h"

using namespace ColourGrouping;

namespace {

// Hue runs from 0 to 359, saturation and value from 0 to 255. The tests below speak of half-hues,
// so hue 200 here is half-hue 100.
QColor hsv(int hue, int s, int v)
{
    return QColor::fromHsv(hue, s, v);
}

// The four corners, with the first not repeated at the end. A side of 19 fits a painted patch of
// 20 pixels, whose coordinates run from 0 to 19.
Polygon square(double left, double top, double side)
{
    return {{left, top}, {left + side, top}, {left + side, top + side}, {left, top + side}};
}

// RGB32 has no transparency; the alpha tests pass ARGB32 instead.
QImage filled(int w, int h, const QColor &c, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(w, h, format);
    image.fill(c);
    return image;
}

// Paints each rectangle in its colour on white.
QImage patches(const QList<QPair<QRect, QColor>> &rects, int w = 120, int h = 80)
{
    QImage image = filled(w, h, Qt::white);
    QPainter painter(&image);
    for (const auto &r : rects)
        painter.fillRect(r.first, r.second);
    return image;
}

} // namespace

class tst_ColourGrouping : public QObject
{
    Q_OBJECT
private slots:
    // The rows are spread over greys and several hue families, since neither the hue gate nor a
    // family or saturation penalty may apply to a colour compared with itself.
    void equalColoursAreAtZero_data()
    {
        QTest::addColumn<QColor>("c");
        QTest::newRow("white") << QColor(Qt::white);
        QTest::newRow("black") << QColor(Qt::black);
        QTest::newRow("grey") << QColor(128, 128, 128);
        QTest::newRow("red") << QColor(255, 0, 0);
        QTest::newRow("saturated yellow") << hsv(110, 230, 240);
        QTest::newRow("pale yellow") << hsv(120, 60, 250);
        QTest::newRow("blue family") << hsv(230, 200, 180);
        QTest::newRow("magenta top hue") << hsv(300, 150, 200);
        QTest::newRow("hue 359") << hsv(359, 255, 255);
    }
    void equalColoursAreAtZero()
    {
        QFETCH(QColor, c);
        QCOMPARE(colourDistance(c, c), 0.0);
    }

    void hueCircleWraps()
    {
        // The half-hue circle has 180 steps: 2 and 178 lie 176 apart one way and 180 - 176 = 4 the
        // other, and the shorter way counts. The largest possible difference is therefore 90.
        QCOMPARE(halfHueDifference(2, 178), 4);
        QCOMPARE(halfHueDifference(178, 2), 4);
        QCOMPARE(halfHueDifference(0, 90), 90);
        // Greys have no hue and count as half-hue 0, as does red.
        QCOMPARE(halfHue(QColor(90, 90, 90)), 0);
        // Halving drops the remainder: hue 1 gives 0 and hue 359 gives 179.
        QCOMPARE(halfHue(hsv(1, 200, 200)), 0);
        QCOMPARE(halfHue(hsv(359, 200, 200)), 179);
        // Across the wrap, red hues 4 and 356 are close, not unrelated.
        QVERIFY(colourDistance(hsv(4, 200, 200), hsv(356, 200, 200)) < 50);
    }

    // Each row: a, b, and whether the hue gate shuts.
    void hueGate_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<bool>("unrelated");
        // Saturation 200 gives a tolerance of 15 half-hue steps.
        QTest::newRow("tolerance 15, dH 15") << hsv(200, 200, 200) << hsv(230, 200, 200) << false;
        // Hues 200 and 232 are half-hues 100 and 116, so dH is 16. Even hues are used throughout
        // these rows so that halving is exact, and each pair of rows sits on either side of its
        // limit.
        QTest::newRow("tolerance 15, dH 16") << hsv(200, 200, 200) << hsv(232, 200, 200) << true;
        // Saturation 150: 20.
        QTest::newRow("tolerance 20, dH 20") << hsv(0, 150, 200) << hsv(40, 150, 200) << false;
        QTest::newRow("tolerance 20, dH 21") << hsv(0, 150, 200) << hsv(42, 150, 200) << true;
        // Saturation 100: 28.
        QTest::newRow("tolerance 28, dH 28") << hsv(300, 100, 200) << hsv(356, 100, 200) << false;
        // Half-hues 150 and 179 differ by 29, one more than the tolerance.
        QTest::newRow("tolerance 28, dH 29") << hsv(300, 100, 200) << hsv(358, 100, 200) << true;
        // Saturation 40: 38.
        QTest::newRow("tolerance 38, dH 38") << hsv(0, 40, 200) << hsv(76, 40, 200) << false;
        QTest::newRow("tolerance 38, dH 39") << hsv(0, 40, 200) << hsv(78, 40, 200) << true;
        // Yellow of saturation above 100: 12.
        QTest::newRow("yellow, dH 12") << hsv(100, 150, 200) << hsv(124, 150, 200) << false;
        // Half-hues 50 and 63 differ by 13. Saturation 150 alone would allow 20, as in the rows
        // above, so the yellow limit takes precedence over the one for saturation.
        QTest::newRow("yellow, dH 13") << hsv(100, 150, 200) << hsv(126, 150, 200) << true;
        // The tolerance is the classified colour's: strict A, lenient B.
        QTest::newRow("asymmetric, strict first") << hsv(20, 200, 200) << hsv(60, 50, 200) << true;
        // The same two colours as in the row before, half-hues 10 and 30, so dH is 20 both times.
        // It exceeds the 15 allowed at saturation 200 but not what saturation 50 allows, so
        // swapping the arguments of colourDistance can change the answer.
        QTest::newRow("asymmetric, lenient first") << hsv(60, 50, 200) << hsv(20, 200, 200) << false;
    }
    void hueGate()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(bool, unrelated);
        const double d = colourDistance(a, b);
        // A shut gate gives exactly the constant Unrelated, with nothing added. Otherwise the
        // distance has to stay below it, or a related pair could be taken for an unrelated one.
        if (unrelated)
            QCOMPARE(d, Unrelated);
        else
            QVERIFY2(d < Unrelated && std::isfinite(d), qPrintable(QString::number(d)));
    }

    // The penalties show as the distance minus its continuous parts, which
    // stay far below 40 for these close colours.
    void penalties_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("penalty");
        // Half-hues 25 and 35 differ by 10, which passes the gate, so the 80 comes from crossing
        // between families and not from the hue tolerance.
        QTest::newRow("orange vs yellow family") << hsv(50, 200, 200) << hsv(70, 200, 200) << 80.0;
        QTest::newRow("yellow vs orange family") << hsv(70, 130, 200) << hsv(50, 130, 200) << 80.0;
        // Half-hue 90 against 89: a single step costs 80 when it leaves the family, while the next
        // row moves 9 steps inside it for nothing.
        QTest::newRow("green left its family") << hsv(180, 50, 200) << hsv(178, 50, 200) << 80.0;
        QTest::newRow("green within its family") << hsv(182, 50, 200) << hsv(200, 50, 200) << 0.0;
        // Half-hue 145 against 139.
        QTest::newRow("top hues against lower") << hsv(290, 50, 200) << hsv(278, 50, 200) << 60.0;
        QTest::newRow("half-hue 140 against 141") << hsv(280, 50, 200) << hsv(282, 50, 200) << 80.0;
        // Hue 281 halves to 140 as well, so the two share a half-hue. The saturations differ by
        // 40, which adds no penalty here.
        QTest::newRow("half-hue 140 against 140") << hsv(280, 50, 200) << hsv(281, 90, 200) << 0.0;
        QTest::newRow("vivid yellow vs pale") << hsv(110, 150, 200) << hsv(110, 70, 200) << 70.0;
        // The reverse of the row above costs less: 40 for going from pale to vivid, 70 from vivid
        // to pale.
        QTest::newRow("pale yellow vs vivid") << hsv(110, 70, 200) << hsv(110, 130, 200) << 40.0;
        // Saturation drops by 250 - 140 = 110 and costs 60; the next row drops by 230 - 149 = 81
        // and costs 40.
        QTest::newRow("vivid, far less saturated") << hsv(200, 250, 200) << hsv(200, 140, 200) << 60.0;
        QTest::newRow("vivid, 81 less saturated") << hsv(200, 230, 200) << hsv(200, 149, 200) << 40.0;
        QTest::newRow("strong, 81 less saturated") << hsv(200, 170, 200) << hsv(200, 89, 200) << 40.0;
        // Here the second colour is the more saturated one, 131 against 50, and the same gap of 81
        // costs only 20.
        QTest::newRow("dull, 81 more saturated") << hsv(200, 50, 200) << hsv(200, 131, 200) << 20.0;
        // A drop of 90 is free from saturation 100, so the penalty depends on where the first
        // colour starts and not on the gap alone.
        QTest::newRow("middle saturation, no penalty") << hsv(200, 100, 200) << hsv(200, 10, 200) << 0.0;
    }
    void penalties()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, penalty);
        const double d = colourDistance(a, b);
        // The 35 leaves room for the continuous parts: an expected 80 accepts 80 up to just under
        // 115. Rows expecting 0 fail on any penalty of 40 or more.
        QVERIFY2(d >= penalty && d < penalty + 35, qPrintable(QString::number(d)));
    }

    void halfHues25And35GetTheFamilyPenalty()
    {
        // The same half-hues as in the first penalty rows, now at saturation 100, which is not
        // above the 100 that the strict yellow tolerance asks for. The margin is narrower too, 20
        // instead of 35.
        const double d = colourDistance(hsv(50, 100, 200), hsv(70, 100, 200));
        QVERIFY(d >= 80 && d < 100);
    }

    void labOfKnownColours_data()
    {
        QTest::addColumn<QColor>("c");
        QTest::addColumn<double>("L");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        // These are the usual Lab values of sRGB colours under the D65 white point, given to two
        // decimals. The test allows 0.1, which absorbs rounding and small differences in the
        // conversion constants.
        QTest::newRow("white") << QColor(Qt::white) << 100.0 << 0.0 << 0.0;
        QTest::newRow("black") << QColor(Qt::black) << 0.0 << 0.0 << 0.0;
        QTest::newRow("red") << QColor(Qt::red) << 53.24 << 80.09 << 67.20;
        QTest::newRow("blue") << QColor(Qt::blue) << 32.30 << 79.19 << -107.86;
    }
    void labOfKnownColours()
    {
        QFETCH(QColor, c);
        QFETCH(double, L);
        QFETCH(double, a);
        QFETCH(double, b);
        const Lab lab = rgbToLab(c);
        QVERIFY2(std::abs(lab.L - L) < 0.1, qPrintable(QString::number(lab.L)));
        QVERIFY2(std::abs(lab.a - a) < 0.1, qPrintable(QString::number(lab.a)));
        QVERIFY2(std::abs(lab.b - b) < 0.1, qPrintable(QString::number(lab.b)));
    }

    void mainColourOfARegion()
    {
        // The dominant colour wins; its two low bits are cleared.
        QImage image = filled(40, 40, QColor(203, 102, 51));
        // Covers 10 of the 40 columns, a quarter of the picture, so (203, 102, 51) stays dominant.
        // Clearing the two low bits turns that into (200, 100, 48).
        QPainter(&image).fillRect(0, 0, 10, 40, QColor(7, 7, 7));
        const QPainterPath whole = contourGroupPath({square(0, 0, 39)});
        QCOMPARE(extractMainColorFromContour(image, whole), QColor(200, 100, 48));
        // Through the mapping: scene (100, 100) is pixel (0, 0).
        const QPainterPath moved = contourGroupPath({square(100, 100, 8)});
        // The square from 100 to 108 lands on pixels 0 to 8, inside the dark strip, where 7
        // becomes 4. The transform leads from scene to image, hence the negative offsets.
        QCOMPARE(extractMainColorFromContour(image, moved, QTransform::fromTranslate(-100, -100)),
                 QColor(4, 4, 4));
        // A hole is outside: a ring around a different centre.
        QImage ring = filled(60, 60, QColor(0, 200, 0));
        QPainter(&ring).fillRect(20, 20, 20, 20, QColor(200, 0, 0));
        const QPainterPath centreOnly = contourGroupPath({square(20, 20, 19)});
        // The second square runs from 18 to 41 and so encloses the whole red block, which covers
        // pixels 20 to 39.
        const QPainterPath ringOnly = contourGroupPath({square(0, 0, 59), square(18, 18, 23)});
        QCOMPARE(extractMainColorFromContour(ring, centreOnly), QColor(200, 0, 0));
        QCOMPARE(extractMainColorFromContour(ring, ringOnly), QColor(0, 200, 0));
    }

    // Every pixel a colour of its own, red 4x and green 4y: all samples
    // count once, so the lowest value wins, the sample furthest left and
    // then highest. A point-in-path test over the same grid must agree.
    void mainColourSamplesExactlyTheGridInside_data()
    {
        QTest::addColumn<Group>("group");
        // Its bounding box grows to 46 by 56 whole pixels, an area of 2576, so the grid step is 2.
        QTest::newRow("triangle") << Group{{{10.3, 50.7}, {30.2, 3.1}, {55.9, 58.4}}};
        QTest::newRow("steep sliver") << Group{{{20.6, 2.2}, {23.4, 2.2}, {40.1, 59.5}}};
        // The band between the two outlines is only 2.2 wide on the left and at the top. With a
        // step of 2 starting at 3, coordinate 3 lies outside, 5 in the band and 7 already in the
        // hole, so pixel (5, 5) with red 20 and green 20 should win.
        QTest::newRow("ring") << Group{{{3.3, 3.3}, {57.7, 3.3}, {57.7, 57.7}, {3.3, 57.7}},
                                       {{5.5, 5.5}, {50.5, 5.5}, {50.5, 50.5}, {5.5, 50.5}}};
        // A box of 11 by 11 pixels has an area of 121, so each whole coordinate is tested.
        QTest::newRow("small diamond, step 1") << Group{{{15.5, 10.2}, {20.7, 15.5}, {15.5, 20.9}, {10.1, 15.5}}};
    }
    void mainColourSamplesExactlyTheGridInside()
    {
        QFETCH(Group, group);
        QImage image(60, 60, QImage::Format_RGB32);
        // Multiples of 4 have their two low bits clear already, so the extraction gives these
        // colours back unchanged. The largest, 4 * 59 = 236, still fits in a byte.
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x)
                image.setPixel(x, y, qRgb(4 * x, 4 * y, 0));
        const QPainterPath path = contourGroupPath(group);
        // The box is widened outwards to whole pixels, and the grid starts at its top left corner.
        // Origin and step both have to match the extraction, or the two would test different
        // points.
        const QRect r = path.boundingRect().toAlignedRect();
        const qint64 area = qint64(r.width()) * r.height();
        const int step = area > 5000 ? 3 : area > 1000 ? 2 : 1;
        // Starts with all bits set, so the first sample inside replaces it. Compared as plain
        // numbers, the opaque pixels order by red and then green, which here means by x and then
        // y.
        QRgb lowest = 0xffffffff;
        for (int y = r.top(); y <= r.bottom(); y += step)
            for (int x = r.left(); x <= r.right(); x += step)
                if (path.contains(QPointF(x, y)))
                    lowest = std::min(lowest, image.pixel(x, y));
        QCOMPARE(extractMainColorFromContour(image, path), QColor::fromRgb(lowest));
    }

    void noMainColour_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<Group>("group");
        QTest::newRow("null image") << QImage() << Group{square(0, 0, 5)};
        QTest::newRow("outside the image") << filled(20, 20, Qt::red) << Group{square(50, 50, 10)};
        // Just under the limit: a pixel of alpha 9 is ignored, while alphaTenCounts shows that 10
        // is enough.
        QTest::newRow("alpha 9") << filled(20, 20, QColor(255, 0, 0, 9), QImage::Format_ARGB32) << Group{square(0, 0, 19)};
        QTest::newRow("empty contour") << filled(20, 20, Qt::red) << Group{};
    }
    void noMainColour()
    {
        QFETCH(QImage, image);
        QFETCH(Group, group);
        // An invalid QColor is the sign for no colour, which keeps it distinct from a real black.
        QVERIFY(!extractMainColorFromContour(image, contourGroupPath(group)).isValid());
    }

    void alphaTenCounts()
    {
        // ARGB32 does not premultiply, so red is still 255 at alpha 10; clearing the two low bits
        // makes it 252.
        const QImage image = filled(20, 20, QColor(255, 0, 0, 10), QImage::Format_ARGB32);
        QCOMPARE(extractMainColorFromContour(image, contourGroupPath({square(0, 0, 19)})), QColor(252, 0, 0));
    }

    void contourGroupPathSkipsShortPolygons()
    {
        // Two points enclose no area, so the first polygon adds nothing and the box is that of the
        // square.
        const QPainterPath path = contourGroupPath({{{0, 0}, {5, 5}}, square(0, 0, 10)});
        QCOMPARE(path.boundingRect(), QRectF(0, 0, 10, 10));
        QVERIFY(contourGroupPath({{{0, 0}, {5, 5}}}).isEmpty());
    }

    // Each row: image, contours and the number of groups that come back.
    void merge_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<Groups>("contours");
        QTest::addColumn<double>("threshold");
        QTest::addColumn<int>("groups");
        const QImage twoReds = patches({{QRect(0, 0, 20, 20), QColor(200, 0, 0)},
                                        {QRect(40, 0, 20, 20), QColor(200, 0, 0)},
                                        {QRect(80, 0, 20, 20), QColor(0, 0, 200)}});
        // Each contour is itself a group of polygons, here with just one, lying over one painted
        // patch.
        const Groups three{{square(0, 0, 19)}, {square(40, 0, 19)}, {square(80, 0, 19)}};
        QTest::newRow("equal colours join at 4") << twoReds << three << 4.0 << 2;
        // The two reds are at distance 0, and even that does not join them at a threshold of 0, so
        // each contour stays by itself.
        QTest::newRow("threshold 0 never joins") << twoReds << three << 0.0 << 3;
        QTest::newRow("negative threshold") << twoReds << three << -1.0 << 3;
        // Here the threshold is high enough that even red and blue end up together.
        QTest::newRow("above 999 joins all") << twoReds << three << 1000.0 << 1;
        QTest::newRow("no contours") << twoReds << Groups{} << 4.0 << 0;
        // Only the first contour comes back. The threshold of 0 rules out a join, so the count of
        // 1 must come from the dropped contour.
        QTest::newRow("contour without points is dropped") << twoReds << Groups{{square(0, 0, 19)}, {}} << 0.0 << 1;
    }
    void merge()
    {
        QFETCH(QImage, image);
        QFETCH(Groups, contours);
        QFETCH(double, threshold);
        QFETCH(int, groups);
        QCOMPARE(mergeContoursByColor(image, contours, threshold).size(), groups);
    }

    void invalidColoursFormBlackGroups()
    {
        // Contour 0 lies outside the picture; contour 1 is black and joins
        // its black group; contour 2 is white and stays apart.
        const QImage image = patches({{QRect(0, 0, 20, 20), Qt::black}});
        // A contour without a main colour is kept and treated as black, not dropped. All three are
        // covered: two polygons in the black group and one in the white.
        const Groups result = mergeContoursByColor(
            image, {{square(500, 500, 10)}, {square(0, 0, 19)}, {square(40, 0, 19)}}, 4.0);
        QCOMPARE(result.size(), 2);
        QCOMPARE(result.at(0).size(), 2); // the two members stay apart as polygons
        QCOMPARE(result.at(1).size(), 1);
    }

    void groupColourMovesByMidpoints()
    {
        // Each channel is averaged and rounded down: (100 + 103) / 2 is 101.5 and gives 101.
        QCOMPARE(joinedGroupColour(QColor(100, 100, 100), QColor(103, 100, 100)), QColor(101, 100, 100));
        QCOMPARE(joinedGroupColour(QColor(0, 255, 7), QColor(255, 0, 8)), QColor(127, 127, 7));
        // In a merge: (100,100,100) joined by (104,100,100) gives 102, and a
        // third contour at 108 is measured against 102, not the first member.
        const QImage image = patches({{QRect(0, 0, 20, 20), QColor(100, 100, 100)},
                                      {QRect(40, 0, 20, 20), QColor(104, 100, 100)},
                                      {QRect(80, 0, 20, 20), QColor(108, 100, 100)}});
        // 100, 104 and 108 are multiples of 4, so clearing the low bits in the extraction does not
        // shift them.
        const Groups three{{square(0, 0, 19)}, {square(40, 0, 19)}, {square(80, 0, 19)}};
        // A threshold between the distance 102→108 and 100→108 shows that the
        // group colour moved.
        const double toMoved = colourDistance(QColor(108, 100, 100), QColor(102, 100, 100));
        // The contour being placed comes first and the group colour second; the order matters
        // because the distance is not symmetric.
        const double toFirst = colourDistance(QColor(108, 100, 100), QColor(100, 100, 100));
        const double joinSecond = colourDistance(QColor(104, 100, 100), QColor(100, 100, 100));
        // A precondition of the test: were 108 no nearer to 102 than to 100, no threshold could
        // tell a moved group colour from a fixed one.
        QVERIFY(toMoved < toFirst && joinSecond < toFirst);
        // Halfway between the larger of the two distances that must pass and the one that must
        // not. Measured against 100 the third contour would stay out and leave two groups;
        // measured against 102 it joins.
        const double threshold = std::max(toMoved, joinSecond) + (toFirst - std::max(toMoved, joinSecond)) / 2;
        QCOMPARE(mergeContoursByColor(image, three, threshold).size(), 1);
    }

    void overlappingMembersBecomeOnePolygon()
    {
        // One colour everywhere puts all three contours at distance 0, so only their shapes decide
        // how many polygons remain.
        const QImage image = filled(100, 100, QColor(0, 120, 0));
        const Groups overlapping{{square(10, 10, 30)}, {square(30, 30, 30)}, {square(80, 80, 10)}};
        const Groups result = mergeContoursByColor(image, overlapping, 4.0);
        QCOMPARE(result.size(), 1);
        // The squares from 10 to 40 and from 30 to 60 overlap and become one outline; the one from
        // 80 to 90 touches neither and stays a polygon of its own.
        QCOMPARE(result.at(0).size(), 2);
        // Every polygon comes back closed.
        for (const Polygon &p : result.at(0))
            QCOMPARE(p.first(), p.last());
        const QRectF joined = QPolygonF(result.at(0).at(0)).boundingRect();
        const QRectF apart = QPolygonF(result.at(0).at(1)).boundingRect();
        // Uniting the two boxes makes the check independent of the order of the polygons: 10 to 60
        // together with 80 to 90 spans 10 to 90, a side of 80.
        QCOMPARE(joined.united(apart), QRectF(10, 10, 80, 80));
    }
};

VELTRANE_TEST(tst_ColourGrouping)
#include "tst_ColourGrouping.moc"
