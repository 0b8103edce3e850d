/*
 * Checks the generator of square point rings and the simulation that turns rings into preview
 * positions through nine coefficients per axis. The ring tests call TestSquares::makeSquarePoints
 * directly; the simulation tests go through Trellick::SimulateRectsData, which appends to a list
 * the caller owns. A slot ending in _data supplies the rows for the slot of the same name, which
 * Qt Test runs once per row. Every slot builds its own inputs, so their order does not matter.
 */
#include "TestSquares.h"
#include "Trellick.h"

#include "TestWait.h"

#include "TestRegistry.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// Slot 0 is a constant offset, as modelMovesRings uses it. A lone 1 in slot 1 for x and in slot 2
// for y passes the coordinates through unchanged, so expected positions follow from the side
// alone.
std::vector<double> identityX() { return {0, 1, 0, 0, 0, 0, 0, 0, 0}; }
std::vector<double> identityY() { return {0, 0, 1, 0, 0, 0, 0, 0, 0}; }

QString pointText(const cv::Point2f &p)
{
    return QStringLiteral("(%1, %2)").arg(p.x).arg(p.y);
}

} // namespace

class TestSquareRings : public QObject
{
    Q_OBJECT
private slots:
    void cornersOnly()
    {
        const std::vector<cv::Point2f> ring = TestSquares::makeSquarePoints(2.0, 0);
        QStringList got;
        for (const cv::Point2f &p : ring)
            got << pointText(p);
        // Side 2 gives corners at plus and minus 1, which print exactly, and comparing text shows
        // the whole ring when it fails.
        QCOMPARE(got, QStringList({"(-1, -1)", "(1, -1)", "(1, 1)", "(-1, 1)"}));
    }

    // Counter-clockwise from the lower left corner, evenly spaced, ending one
    // step above the start.
    void ringShape_data()
    {
        QTest::addColumn<double>("side");
        QTest::addColumn<int>("inserted");
        QTest::newRow("one per edge") << 4.0 << 1;
        QTest::newRow("forty per edge") << 12000.0 << 40;
    }

    void ringShape()
    {
        QFETCH(double, side);
        QFETCH(int, inserted);
        const std::vector<cv::Point2f> ring = TestSquares::makeSquarePoints(side, inserted);
        // Each edge contributes its first corner and its inserted points: 4 * (1 + 1) = 8, or 4 *
        // (40 + 1) = 164. A wrong size ends the slot here, before the indexing below could run
        // past the end.
        QCOMPARE(int(ring.size()), 4 * (inserted + 1));
        const double h = side / 2;
        // The inserted points cut an edge into inserted + 1 gaps: 4 / 2 = 2, or 12000 / 41, about
        // 292.7.
        const double step = side / (inserted + 1);
        QCOMPARE(ring.front(), cv::Point2f(float(-h), float(-h)));
        QCOMPARE(ring[inserted + 1], cv::Point2f(float(h), float(-h)));
        QCOMPARE(ring[2 * (inserted + 1)], cv::Point2f(float(h), float(h)));
        QCOMPARE(ring[3 * (inserted + 1)], cv::Point2f(float(-h), float(h)));
        for (size_t i = 0; i < ring.size(); ++i) {
            const cv::Point2f &a = ring[i];
            // The modulo includes the closing gap from the last point back to the first.
            const cv::Point2f &b = ring[(i + 1) % ring.size()];
            // The tolerance scales with the step because the points are floats: about 0.29 for a
            // step of 292.7.
            QVERIFY2(std::abs(std::hypot(b.x - a.x, b.y - a.y) - step) < 1e-3 * step,
                     qPrintable(QStringLiteral("gap after point %1 %2").arg(i).arg(pointText(a))));
            // Left turns only: the cross product of successive edges is never negative.
            const cv::Point2f &c = ring[(i + 2) % ring.size()];
            QVERIFY2((b - a).cross(c - b) >= 0.f, qPrintable(QStringLiteral("turn at point %1").arg(i + 1)));
        }
    }

    void badSquare_data()
    {
        QTest::addColumn<double>("side");
        QTest::addColumn<int>("inserted");
        QTest::addColumn<QString>("message");
        QTest::newRow("side 0") << 0.0 << 4 << QStringLiteral("正方形边长必须大于0");
        QTest::newRow("negative side") << -1.0 << 4 << QStringLiteral("正方形边长必须大于0");
        QTest::newRow("negative count") << 1.0 << -1 << QStringLiteral("插入点数不能为负数");
    }

    void badSquare()
    {
        QFETCH(double, side);
        QFETCH(int, inserted);
        QFETCH(QString, message);
        try {
            TestSquares::makeSquarePoints(side, inserted);
            // Reached only when the call returns normally; an exception of another type is not
            // caught here and fails the test too.
            QFAIL("no exception");
        } catch (const std::invalid_argument &e) {
            QCOMPARE(QString::fromUtf8(e.what()), message);
        }
    }

    // One ring per 10 units of side, each 164 points, drawn at 50 preview
    // units per field unit; entries already in the list stay.
    void ringsPerSide_data()
    {
        QTest::addColumn<float>("side");
        QTest::addColumn<int>("rings");
        QTest::newRow("below 10") << 9.5f << 0;
        QTest::newRow("exactly 10") << 10.0f << 1;
        QTest::newRow("25") << 25.0f << 2;
        // NaN yields no ring and no exception, unlike infinity, which badSimulation expects to
        // throw.
        QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << 0;
        QTest::newRow("capped at 10000") << 1e6f << 1000;
    }

    void ringsPerSide()
    {
        QFETCH(float, side);
        QFETCH(int, rings);
        const std::vector<cv::Point2f> kept{{1.f, 2.f}};
        std::vector<std::vector<cv::Point2f>> squares{kept};
        Trellick().SimulateRectsData(identityX(), identityY(), side, squares);
        QCOMPARE(int(squares.size()), 1 + rings);
        QCOMPARE(squares.front(), kept);
        // Samples about four rings of a long list, the last included: for 1000 rings the stride is
        // 333 and r takes 1, 334, 667 and 1000. The max keeps the stride from being 0 for fewer
        // than three rings.
        for (int r = 1; r <= rings; r += std::max(1, rings / 3)) {
            QCOMPARE(int(squares[r].size()), 164);
            // Ring r has side 10 * r, so ring 1 starts at -5 * 50 = -250 on both axes.
            const float half = 10.f * r / 2 * 50.f;
            QVERIFY2(std::abs(squares[r].front().x + half) < 1e-3f * half
                         && std::abs(squares[r].front().y + half) < 1e-3f * half,
                     qPrintable(QStringLiteral("ring %1 starts at %2").arg(r).arg(pointText(squares[r].front()))));
        }
    }

    // An offset of 600 range units moves a side-25 field by 0.25 units,
    // 12.5 preview units.
    void modelMovesRings()
    {
        std::vector<double> coefX = identityX();
        coefX[0] = 600.0;
        std::vector<std::vector<cv::Point2f>> squares;
        Trellick().SimulateRectsData(coefX, identityY(), 25.f, squares);
        QCOMPARE(squares.size(), size_t(2));
        // The list started empty, so index 0 is the innermost ring, of side 10. Only the x model
        // has an offset: x goes from -250 to -237.5 while y stays at -250.
        const cv::Point2f start = squares[0].front();
        QVERIFY2(std::abs(start.x - (-250.f + 12.5f)) < 1e-2f && std::abs(start.y + 250.f) < 1e-2f,
                 qPrintable(pointText(start)));
    }

    void badSimulation()
    {
        std::vector<std::vector<cv::Point2f>> squares{{{1.f, 2.f}}};
        QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                                 Trellick().SimulateRectsData(std::vector<double>(8, 0.0), identityY(), 25.f, squares));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                                 Trellick().SimulateRectsData(identityX(), {}, 25.f, squares));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 Trellick().SimulateRectsData(identityX(), identityY(),
                                                              std::numeric_limits<float>::infinity(), squares));
        // The entry from before is still alone, so none of the three refused calls left a partial
        // result behind.
        QCOMPARE(squares.size(), size_t(1));
    }
};

VELTRANE_TEST(TestSquareRings)
#include "tst_TestSquares.moc"
