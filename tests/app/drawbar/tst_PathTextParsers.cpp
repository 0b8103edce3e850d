/*
 * Checks how G-code, SVG path data, polyline point lists and PostScript text are turned into
 * points or painter paths. Most checks are data-driven: Qt Test calls a slot's `_data` partner
 * first to fill a table, then runs the slot once per row. The path-producing parsers are compared
 * through describe(), which flattens a QPainterPath into short strings, so expected paths read as
 * lists. The rows also pin down how malformed or unsupported input is treated, so a parser change
 * that alters such a case shows up here.
 */
#include "TopCommonWindows/GcodeImport.h"
#include "TopCommonWindows/PathTextParsers.h"

#include "TestWait.h"

#include "TestRegistry.h"

using Points = QList<QPointF>;

namespace {
// The path as its elements: "M x y", "L x y", "C x y" (curve ends only).
QStringList describe(const QPainterPath &path)
{
    QStringList out;
    for (int i = 0; i < path.elementCount(); ++i) {
        // A cubic curve is stored as one CurveToElement and two data elements. The data elements
        // match no branch below, so each curve yields a single "C" without coordinates.
        const QPainterPath::Element e = path.elementAt(i);
        const QString xy = QStringLiteral("%1 %2").arg(e.x).arg(e.y);
        if (e.isMoveTo())
            out << QStringLiteral("M ") + xy;
        else if (e.isLineTo())
            out << QStringLiteral("L ") + xy;
        else if (e.type == QPainterPath::CurveToElement)
            out << QStringLiteral("C");
    }
    return out;
}
} // namespace

// The G-code reader and the three path text parsers, without a screen.
class TestPathTextParsers : public QObject
{
    Q_OBJECT
private slots:
    void gcodePositions_data()
    {
        // QFETCH finds a column by this name and type, so change both places together; each row
        // streams its values in column order.
        QTest::addColumn<QString>("program");
        QTest::addColumn<Points>("expected");
        QTest::newRow("move") << "G1 X10 Y20" << Points{{10, 20}};
        QTest::newRow("lower case") << "g1 x10 y20" << Points{{10, 20}};
        // X is taken from a line without a move, but only the G1 line emits a point; Y is still at
        // its initial 0.
        QTest::newRow("position kept for the next move") << "X5\nG1" << Points{{5, 0}};
        QTest::newRow("Z repeats the point") << "G1 X3 Y4\nG0 Z5" << Points{{3, 4}, {3, 4}};
        QTest::newRow("arc to its end point") << "G02 X10 Y0 I5 J0" << Points{{10, 0}};
        // The move word is found as a substring, so G17 counts as a move and repeats the current
        // point.
        QTest::newRow("G17 holds G1") << "G1 X1 Y2\nG17" << Points{{1, 2}, {1, 2}};
        // The last X on the line wins, even inside parentheses.
        QTest::newRow("comments are not special") << "G1 X10 (X99)" << Points{{99, 0}};
        QTest::newRow("negative") << "G1 X-1.5" << Points{{-1.5, 0}};
        // An unmatched coordinate leaves X at 7, yet the G1 line still emits a point.
        QTest::newRow("leading point does not match") << "G1 X7\nG1 X.5" << Points{{7, 0}, {7, 0}};
        QTest::newRow("plus sign does not match") << "G1 X7\nG1 X+5" << Points{{7, 0}, {7, 0}};
        QTest::newRow("exponent stops the number") << "G1 X1E3" << Points{{1, 0}};
        QTest::newRow("two digits are not one") << "G1 X12 Y1\nG1 X1 Y12" << Points{{12, 1}, {1, 12}};
        QTest::newRow("no move line") << "X5 Y5\nM3 S100" << Points{};
    }

    void gcodePositions()
    {
        QFETCH(QString, program);
        QFETCH(Points, expected);
        QCOMPARE(GcodeImport::points(program), expected);
    }

    void gcodePolylineIsOpen()
    {
        const QPainterPath path = GcodeImport::polyline({{0, 0}, {10, 0}, {10, 10}});
        QCOMPARE(describe(path), (QStringList{"M 0 0", "L 10 0", "L 10 10"}));
        // No points must give no elements at all, not a lone move to the origin.
        QVERIFY(GcodeImport::polyline({}).isEmpty());
    }

    void svgPathData_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("absolute with close") << "M 10 20 L 30 40 Z" << QStringList{"M 10 20", "L 30 40", "L 10 20"};
        // Leftover number pairs repeat the command, each relative to the point before: 10+5 gives
        // 15 20, then 20+5 gives 15 25.
        QTest::newRow("relative triangle")
            << "m 10 20 l 5 0 0 5 z" << QStringList{"M 10 20", "L 15 20", "L 15 25", "L 10 20"};
        // Drawing starts at the origin when no move comes first.
        QTest::newRow("implicit lines") << "L 1 1 2 2 3 3" << QStringList{"M 0 0", "L 1 1", "L 2 2", "L 3 3"};
        QTest::newRow("move then lines") << "M 0 0 10 0 10 10" << QStringList{"M 0 0", "L 10 0", "L 10 10"};
        QTest::newRow("H uses its first number") << "M 0 1 H 5 6" << QStringList{"M 0 1", "L 5 1"};
        QTest::newRow("relative V") << "M 2 3 v 4" << QStringList{"M 2 3", "L 2 7"};
        // Only the last two of the seven arc numbers, the end point, are used.
        QTest::newRow("arc becomes a line") << "M 0 0 A 5 5 0 0 1 10 0" << QStringList{"M 0 0", "L 10 0"};
        QTest::newRow("curve ignores extra numbers") << "M 0 0 C 1 1 2 2 3 3 4 4" << QStringList{"M 0 0", "C"};
        QTest::newRow("S and T skipped") << "M 0 0 S 1 1 2 2 T 5 5 L 1 0" << QStringList{"M 0 0", "L 1 0"};
        // The tokens are L, 1, e, -5, 7: L is left with one number and draws nothing, and e is an
        // unknown command that takes the rest.
        QTest::newRow("exponent splits") << "M 0 0 L 1e-5 7" << QStringList{"M 0 0"};
        // The whole token 10-5 is dropped rather than split into 10 and -5, so 3 4 is the first
        // pair L sees.
        QTest::newRow("stray token skipped") << "M 0 0 L 10-5 3 4" << QStringList{"M 0 0", "L 3 4"};
        QTest::newRow("stray token alone") << "10-5" << QStringList{};
        QTest::newRow("two dots") << "M 1.5.5 0 0" << QStringList{"M 0 0"};
        QTest::newRow("empty") << "" << QStringList{};
    }

    void svgPathData()
    {
        QFETCH(QString, data);
        QFETCH(QStringList, expected);
        QCOMPARE(describe(PathTextParsers::svgPathData(data)), expected);
    }

    void exponentBecomesItsOwnCommand()
    {
        QCOMPARE(PathTextParsers::svgPathTokens(QStringLiteral("1e-5")), (QStringList{"1", "e", "-5"}));
        QCOMPARE(PathTextParsers::svgPathTokens(QStringLiteral("M1,2;3 4")), (QStringList{"M", "1", "2", "3", "4"}));
    }

    void polylinePoints_data()
    {
        QTest::addColumn<QString>("points");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("two lines") << "0,0 10,0 10,10" << QStringList{"M 0 0", "L 10 0", "L 10 10"};
        // The third number has no partner, so it adds no line.
        QTest::newRow("odd part only moves") << "0 0 10" << QStringList{"M 0 0"};
        QTest::newRow("one part") << "5" << QStringList{};
        // The unreadable part still fills its place as 0, which keeps the later pairs aligned.
        QTest::newRow("bad part reads 0") << "1 x 2 3" << QStringList{"M 1 0", "L 2 3"};
    }

    void polylinePoints()
    {
        QFETCH(QString, points);
        QFETCH(QStringList, expected);
        QCOMPARE(describe(PathTextParsers::polylinePoints(points)), expected);
    }

    void postScript_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("closed two points")
            << "100 200 m 300 400 l h" << QStringList{"M 100 200", "L 300 400", "L 100 200"};
        // The operands are x, y, width and height; the outline ends with a line back to its start.
        QTest::newRow("rectangle")
            << "0 0 50 80 re" << QStringList{"M 0 0", "L 50 0", "L 50 80", "L 0 80", "L 0 0"};
        // Without a current point the line is dropped, not started from the origin as in SVG data.
        QTest::newRow("line before any move") << "10 20 l\n1 2 m" << QStringList{"M 1 2"};
        QTest::newRow("comment line") << "% 1 2 m\n3 4 m" << QStringList{"M 3 4"};
        // Operands do not carry over a line break, so c finds none and adds nothing.
        QTest::newRow("operands on the line before")
            << "0 0 m 1 1 2 2 3 3\nc" << QStringList{"M 0 0"};
        QTest::newRow("curve") << "0 0 m 1 1 2 2 3 3 c" << QStringList{"M 0 0", "C"};
        // The 5 5 before v must not remain as operands for the later l.
        QTest::newRow("other operators skipped") << "0 0 m 5 5 v f n 1 0 l" << QStringList{"M 0 0", "L 1 0"};
    }

    void postScript()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(describe(PathTextParsers::postScript(text)), expected);
    }
};

VELTRANE_TEST(TestPathTextParsers)
#include "tst_PathTextParsers.moc"
