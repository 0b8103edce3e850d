/*
 * Feeds short DXF texts to the reader and compares the painter paths that come back. Most cases
 * hand bytes to readDxfPathData; one goes through readDxfPath to cover files on disk.
 * Straight-line results are compared as text, one string of points per subpath, while arcs,
 * circles and bulges are checked by sample points, bounds or element counts. Expected points are
 * in path coordinates, so their y has the opposite sign to the 20 and 21 values in the input.
 */
#include "GeneralWidget/ResLibrary/DxfThumbReader.h"

#include "LibraryFixtures.h"

#include "TestWait.h"

#include <cmath>

#include "TestRegistry.h"

using LibraryFixtures::describe;

namespace {

// Group-code pairs written one per line, as a DXF file holds them.
QByteArray dxf(const QStringList &pairs)
{
    // join() puts line ends between the items and none after the last, so the closing one is added
    // here to finish the last value.
    return pairs.join(QLatin1Char('\n')).toUtf8() + '\n';
}

QStringList line(double x1, double y1, double x2, double y2)
{
    return {"0", "LINE", "10", QString::number(x1), "20", QString::number(y1),
            "11", QString::number(x2), "21", QString::number(y2)};
}

} // namespace

class TestDxfThumbReader : public QObject
{
    Q_OBJECT
private slots:
    void readsEntities_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("expected");

        QStringList square = QStringList{"0", "SECTION", "2", "ENTITIES"} + line(0, 0, 10, 0) + line(10, 0, 10, 10)
                             + line(10, 10, 0, 10) + line(0, 10, 0, 0) + QStringList{"0", "ENDSEC", "0", "EOF"};
        // Y is negated, so the square stands above the X axis in the picture.
        QTest::newRow("square of lines") << dxf(square)
                                         << QStringList{"(0,0) (10,0)", "(10,0) (10,-10)", "(10,-10) (0,-10)",
                                                        "(0,-10) (0,0)"};
        // Padding around the codes and the carriage return left at each line end must not spoil
        // the numbers: " 10\r" still has to read as code 10.
        QTest::newRow("CRLF and spaces") << QByteArray("  0\r\nLINE\r\n 10\r\n1\r\n 20\r\n2\r\n 11\r\n3\r\n 21\r\n4\r\n")
                                         << QStringList{"(1,-2) (3,-4)"};
        // Bit 1 in group 70 closes the outline: three vertices give four points, the last equal to
        // the first. The next case has the same vertices with 70 at 0 and stays at three points.
        QTest::newRow("closed light-weight triangle")
            << dxf({"0", "LWPOLYLINE", "70", "1", "10", "0", "20", "0", "10", "10", "20", "0", "10", "0", "20", "10"})
            << QStringList{"(0,0) (10,0) (0,-10) (0,0)"};
        QTest::newRow("open light-weight triangle")
            << dxf({"0", "LWPOLYLINE", "70", "0", "10", "0", "20", "0", "10", "10", "20", "0", "10", "0", "20", "10"})
            << QStringList{"(0,0) (10,0) (0,-10)"};
        QTest::newRow("heavy polyline with SEQEND")
            << dxf({"0", "POLYLINE", "70", "1", "0", "VERTEX", "10", "0", "20", "0", "0", "VERTEX", "10", "5", "20",
                    "0", "0", "VERTEX", "10", "5", "20", "5", "0", "SEQEND", "0", "EOF"})
            << QStringList{"(0,0) (5,0) (5,-5) (0,0)"};
        // Reaching EOF does not finish a heavy polyline: without SEQEND the two vertices gathered
        // so far are dropped and the path stays empty.
        QTest::newRow("heavy polyline without SEQEND")
            << dxf({"0", "POLYLINE", "0", "VERTEX", "10", "0", "20", "0", "0", "VERTEX", "10", "5", "20", "0", "0",
                    "EOF"})
            << QStringList{};
        QTest::newRow("spline through its control points")
            << dxf({"0", "SPLINE", "10", "0", "20", "0", "10", "5", "20", "5", "10", "10", "20", "0"})
            << QStringList{"(0,0) (5,-5) (10,0)"};
        // When both kinds of points are present, the fit points (11/21) win and the three control
        // points (10/20) leave no trace in the path.
        QTest::newRow("spline through its fit points")
            << dxf({"0", "SPLINE", "10", "0", "20", "0", "10", "5", "20", "5", "10", "10", "20", "0", "11", "1",
                    "21", "1", "11", "9", "21", "1"})
            << QStringList{"(1,-1) (9,-1)"};
        // The lone "0" at the end has no value: no further entity begins.
        QTest::newRow("odd last line") << QByteArray("0\nLINE\n10\n1\n11\n2\n0") << QStringList{"(1,0) (2,0)"};
        // The "x" and the "10" after it are dropped together, which keeps codes and values in
        // step: the next pairs are 10 = 1 and 11 = 2. The missing Y values count as 0.
        QTest::newRow("code that is not a number skips its pair")
            << dxf({"0", "LINE", "x", "10", "10", "1", "11", "2"}) << QStringList{"(1,0) (2,0)"};
        // 1e999 is beyond the range of a double, so it falls under the same rule as nan, -inf and
        // plain text. The entity itself is kept.
        QTest::newRow("values that are not finite numbers count as 0")
            << dxf({"0", "LINE", "10", "nan", "20", "1e999", "11", "5", "21", "-inf", "0", "LINE", "10", "abc", "11", "1"})
            << QStringList{"(0,0) (5,0)", "(0,0) (1,0)"};
        QTest::newRow("no entities") << QByteArray("just some text\nwithout codes\n") << QStringList{};
        // The length is passed because the zero bytes would otherwise end the literal early: 18
        // characters, CR, LF, 0x1a and three zeros make 24.
        QTest::newRow("binary DXF") << QByteArray("AutoCAD Binary DXF\r\n\x1a\x00\x00\x00", 24) << QStringList{};
    }
    void readsEntities()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, expected);
        QCOMPARE(describe(readDxfPathData(content)), expected);
    }

    void readsFiles()
    {
        QTemporaryDir dir;
        const QString path = LibraryFixtures::writeFile(dir, "one.dxf", dxf(line(0, 0, 4, 3)));
        QCOMPARE(describe(readDxfPath(path)), QStringList{"(0,0) (4,-3)"});
        // A file that cannot be opened gives an empty path, the same result as a drawing without
        // entities.
        QVERIFY(readDxfPath(dir.filePath("missing.dxf")).isEmpty());
    }

    void arcs_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("middle");
        QTest::addColumn<QPointF>("to");
        // About 7.07, both coordinates of the point at 45 degrees on a circle of radius 10.
        const double d = 10 * std::sqrt(0.5);
        // Points in path coordinates: the drawing's Y negated.
        QTest::newRow("upper right quarter") << 0.0 << 90.0 << QPointF(10, 0) << QPointF(d, -d) << QPointF(0, -10);
        // The start angle is larger than the end angle, so the sweep passes through 0: from 350 to
        // 10 is 20 degrees, with its middle at (10, 0).
        QTest::newRow("across 0 degrees sweeps 20")
            << 350.0 << 10.0 << QPointF(10 * std::cos(qDegreesToRadians(350.0)), 10 * std::sin(qDegreesToRadians(10.0)))
            << QPointF(10, 0) << QPointF(10 * std::cos(qDegreesToRadians(10.0)), -10 * std::sin(qDegreesToRadians(10.0)));
        QTest::newRow("right half") << 270.0 << 90.0 << QPointF(0, 10) << QPointF(10, 0) << QPointF(0, -10);
    }
    void arcs()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(QPointF, from);
        QFETCH(QPointF, middle);
        QFETCH(QPointF, to);
        const QPainterPath path = readDxfPathData(
            dxf({"0", "ARC", "10", "0", "20", "0", "40", "10", "50", QString::number(start), "51", QString::number(end)}));
        auto near = [](const QPointF &a, const QPointF &b, double tolerance) {
            return QLineF(a, b).length() < tolerance;
        };
        const QString drawn = describe(path).join('|');
        // Qt draws arcs as Bezier curves, close to the circle but not on it.
        QVERIFY2(near(path.elementAt(0), from, 1e-2), qPrintable(drawn));
        // The end points alone cannot tell a sweep from its counterpart round the other side. For
        // 350 to 10 the long way round would have its middle at (-10, 0).
        QVERIFY2(near(path.pointAtPercent(0.5), middle, 1e-2), qPrintable(drawn));
        QVERIFY2(near(path.elementAt(path.elementCount() - 1), to, 1e-2), qPrintable(drawn));
    }

    void circle()
    {
        const QPainterPath path = readDxfPathData(dxf({"0", "CIRCLE", "10", "5", "20", "5", "40", "2"}));
        // Centre (5, 5) and radius 2 span 3 to 7 in x; y spans 3 to 7 in the drawing, which
        // becomes -7 to -3 in the path.
        QCOMPARE(path.boundingRect(), QRectF(3, -7, 4, 4));
    }

    void bulges_data()
    {
        QTest::addColumn<double>("bulge");
        QTest::addColumn<int>("chords");
        // A bulge is the tangent of a quarter of the included angle. 1 is tan(45 degrees), a half
        // circle; 0.001 is an angle of about 0.004 rad; tan(6.1 / 4) is about 21.8.
        QTest::newRow("half circle") << 1.0 << 50;
        QTest::newRow("flat arc takes the least") << 0.001 << 6;
        QTest::newRow("included angle above 6 rad takes the most") << std::tan(6.1 / 4) << 96;
        QTest::newRow("no bulge is straight") << 0.0 << 1;
    }
    void bulges()
    {
        QFETCH(double, bulge);
        QFETCH(int, chords);
        // Seventeen significant digits carry the bulge through the text unchanged; the default of
        // six would alter tan(6.1 / 4).
        const QPainterPath path = readDxfPathData(
            dxf({"0", "LWPOLYLINE", "10", "0", "20", "0", "42", QString::number(bulge, 'g', 17), "10", "10", "20", "0"}));
        // The starting point is an element of its own, hence one more than the number of chords.
        QCOMPARE(path.elementCount(), chords + 1);
        const QPointF last = path.elementAt(path.elementCount() - 1);
        QVERIFY(QLineF(last, QPointF(10, 0)).length() < 1e-9);
    }

    // A positive bulge turns counter-clockwise in the drawing, so from
    // (0, 0) to (10, 0) it passes below the chord, through (5, -5) of the
    // drawing: (5, 5) in the picture.
    void halfCircleSide()
    {
        const QPainterPath read =
            readDxfPathData(dxf({"0", "LWPOLYLINE", "10", "0", "20", "0", "42", "1", "10", "10", "20", "0"}));
        // The half circle is drawn with 50 chords, an even number, so the point after the 25th is
        // its exact middle and can be looked for with a tight tolerance.
        bool throughBottom = false;
        for (int i = 0; i < read.elementCount(); ++i)
            throughBottom = throughBottom || QLineF(read.elementAt(i), QPointF(5, 5)).length() < 1e-9;
        QVERIFY2(throughBottom, qPrintable(describe(read).join('|')));
    }
};

VELTRANE_TEST(TestDxfThumbReader)
#include "tst_DxfThumbReader.moc"
