/*
 * Checks how SVG text, files, transform strings and path data turn into a QPainterPath or a
 * transform. Tables of named rows give the input and the expected result; fragments pass through
 * readSvgText, which wraps them into a whole document, while transform strings and path data go
 * straight to their parsers. Straight outlines are compared as text from describe, one string per
 * subpath with its points in drawing order. Curves are compared by bounding box or by control
 * point instead, where a list of end points would say too little.
 */
#include "GeneralWidget/ResLibrary/SvgThumbReader.h"

#include "LibraryFixtures.h"

#include <QBuffer>
#include "TestWait.h"

#include "TestRegistry.h"

using LibraryFixtures::describe;

namespace {

// Puts the fragment inside an svg root with the SVG namespace, so that a row states just the
// elements it is about.
QPainterPath readSvgText(const QByteArray &body)
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\">" + body + "</svg>";
    // QBuffer works on xml itself and does not own it, so xml has to live until readSvgPath has
    // returned.
    QBuffer buffer(&xml);
    buffer.open(QIODevice::ReadOnly);
    return readSvgPath(buffer);
}

} // namespace

class TestSvgThumbReader : public QObject
{
    Q_OBJECT
private slots:
    void shapes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("expected");
        // Five points for four corners: the outline starts at the origin, runs along the top edge
        // first and repeats its start to close.
        const QStringList square{"(0,0) (10,0) (10,10) (0,10) (0,0)"};
        QTest::newRow("white background left out") << QByteArray("<rect width=\"10\" height=\"10\" fill=\"white\"/>")
                                                   << QStringList{};
        // Blanks around the value and capital digits must not hide that this is white; a plain
        // comparison with one spelling would draw the rectangle.
        QTest::newRow("white in capitals with spaces left out")
            << QByteArray("<rect width=\"10\" height=\"10\" fill=\" #FFFFFF \"/>") << QStringList{};
        QTest::newRow("short white left out") << QByteArray("<rect width=\"10\" height=\"10\" fill=\"#fff\"/>")
                                              << QStringList{};
        QTest::newRow("black rectangle drawn") << QByteArray("<rect width=\"10\" height=\"10\" fill=\"#000000\"/>")
                                               << square;
        QTest::newRow("rectangle without fill drawn") << QByteArray("<rect width=\"10\" height=\"10\"/>") << square;
        // A size that is not a bare number drops the shape: 50% is not read as 50, nor 10px in the
        // next row as 10.
        QTest::newRow("percent width left out") << QByteArray("<rect width=\"50%\" height=\"10\"/>") << QStringList{};
        QTest::newRow("width with unit left out") << QByteArray("<rect width=\"10px\" height=\"10\"/>")
                                                  << QStringList{};
        // The inner transform applies first: x from 0 to 5 moves to 10 to 15, then doubles to 20
        // to 30, and the height of 1 becomes 2.
        QTest::newRow("transforms of group and rectangle")
            << QByteArray("<g transform=\"scale(2)\"><rect transform=\"translate(10,0)\" x=\"0\" width=\"5\" "
                          "height=\"1\"/></g>")
            << QStringList{"(20,0) (30,0) (30,2) (20,2) (20,0)"};
        // If the group's matrix were not dropped at its end tag, the line would start at x = 100.
        QTest::newRow("group matrix ends with the group")
            << QByteArray("<g transform=\"translate(100,0)\"></g><line x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\"/>")
            << QStringList{"(0,0) (1,0)"};
        QTest::newRow("polyline of one pair draws nothing") << QByteArray("<polyline points=\"1,1\"/>")
                                                            << QStringList{};
        QTest::newRow("polygon closes") << QByteArray("<polygon points=\"0,0 10,0 0,10\"/>")
                                        << QStringList{"(0,0) (10,0) (0,10) (0,0)"};
        // Blanks inside a pair and commas between pairs are read like the polygon's commas. Three
        // points come out, not four, as nothing returns to the start.
        QTest::newRow("polyline stays open") << QByteArray("<polyline points=\"0 0, 10 0, 0 10\"/>")
                                             << QStringList{"(0,0) (10,0) (0,10)"};
        QTest::newRow("defs are skipped") << QByteArray("<defs><rect width=\"10\" height=\"10\"/></defs>")
                                          << QStringList{};
        // The a element draws nothing itself but must not lose the group's shift. Missing x1, y1
        // and y2 count as 0, so the line runs from 5 + 0 to 5 + 1.
        QTest::newRow("unknown elements pass the matrix on")
            << QByteArray("<g transform=\"translate(5,0)\"><a><line x2=\"1\"/></a></g>") << QStringList{"(5,0) (6,0)"};
        QTest::newRow("circle without radius left out") << QByteArray("<circle cx=\"1\" cy=\"1\"/>") << QStringList{};
        // The second line breaks off inside its tag and adds nothing; the first was complete by
        // then and stays.
        QTest::newRow("XML error keeps what came before")
            << QByteArray("<line x2=\"1\"/><line x2=\"2\" <broken") << QStringList{"(0,0) (1,0)"};
    }
    void shapes()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, expected);
        QCOMPARE(describe(readSvgText(body)), expected);
    }

    void circlesAndEllipses()
    {
        const QPainterPath circle = readSvgText("<circle cx=\"5\" cy=\"5\" r=\"2\"/>");
        // Centre 5 and radius 2 span 3 to 7 on both axes, hence a corner at (3,3) and a size of 4.
        // The ellipse below spans 2 to 8 across and 4 to 6 down.
        QCOMPARE(circle.boundingRect(), QRectF(3, 3, 4, 4));
        const QPainterPath ellipse = readSvgText("<ellipse cx=\"5\" cy=\"5\" rx=\"3\" ry=\"1\"/>");
        QCOMPARE(ellipse.boundingRect(), QRectF(2, 4, 6, 2));
    }

    void readsFiles()
    {
        QTemporaryDir dir;
        const QString path = LibraryFixtures::writeFile(
            dir, "a.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><line x1=\"1\" y1=\"2\" x2=\"3\" y2=\"4\"/></svg>");
        QCOMPARE(describe(readSvgPath(path)), QStringList{"(1,2) (3,4)"});
        // A file that cannot be opened gives an empty path, the same result as a drawing without
        // shapes.
        QVERIFY(readSvgPath(dir.filePath("missing.svg")).isEmpty());
    }

    void transforms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QPointF>("expected");
        // The rightmost function applies to the point first: 1 * 2 + 10 = 12. The matrix row below
        // must agree, and the reversed order after it gives (1 + 10) * 2 = 22.
        QTest::newRow("translate then scale") << "translate(10,0) scale(2)" << QPointF(1, 0) << QPointF(12, 0);
        QTest::newRow("translate then matrix") << "translate(10,0) matrix(2,0,0,2,0,0)" << QPointF(1, 0)
                                               << QPointF(12, 0);
        QTest::newRow("matrix then translate") << "matrix(2,0,0,2,0,0) translate(10,0)" << QPointF(1, 0)
                                               << QPointF(22, 0);
        QTest::newRow("rotate") << "rotate(90)" << QPointF(1, 0) << QPointF(0, 1);
        // Relative to the centre (1,1) the point is (1,0); a quarter turn makes that (0,1), and
        // adding the centre back gives (1,2).
        QTest::newRow("rotate about a point") << "rotate(90, 1, 1)" << QPointF(2, 1) << QPointF(1, 2);
        QTest::newRow("scale with one argument") << "scale(3)" << QPointF(1, 1) << QPointF(3, 3);
        // The missing second argument counts as 0 here, while scale repeats its first argument for
        // y.
        QTest::newRow("translate with one argument") << "translate(4)" << QPointF(1, 1) << QPointF(5, 1);
        // x grows by y * tan(45), so 0 + 2 = 2, and y stays as it was.
        QTest::newRow("skewX") << "skewX(45)" << QPointF(0, 2) << QPointF(2, 2);
        QTest::newRow("skewY") << "skewY(45)" << QPointF(2, 0) << QPointF(2, 2);
        // Three numbers where a matrix needs six: that function is skipped, and the translate
        // after it still counts.
        QTest::newRow("short matrix ignored, others apply") << "matrix(2,0,0) translate(1,0)" << QPointF(0, 0)
                                                            << QPointF(1, 0);
        QTest::newRow("unknown function ignored") << "spin(90) scale(2)" << QPointF(1, 0) << QPointF(2, 0);
        // Text with no function in it leaves the identity, so the point maps to itself.
        QTest::newRow("unreadable") << "garbage" << QPointF(3, 4) << QPointF(3, 4);
    }
    void transforms()
    {
        QFETCH(QString, text);
        QFETCH(QPointF, point);
        QFETCH(QPointF, expected);
        const QPointF mapped = parseSvgTransform(text).map(point);
        // Sines and tangents leave rounding errors, so the distance to the expected point is
        // measured instead of asking for equality.
        QVERIFY2(QLineF(mapped, expected).length() < 1e-9,
                 qPrintable(QStringLiteral("(%1, %2)").arg(mapped.x()).arg(mapped.y())));
    }

    void pathData_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("repeated pair after L is a line") << "M0,0 L10,0 10,10" << QStringList{"(0,0) (10,0) (10,10)"};
        // The second pair is a line relative to the point just reached: 10 + 20 = 30, with y
        // unchanged.
        QTest::newRow("relative move repeats as relative line") << "m10 10 20 0" << QStringList{"(10,10) (30,10)"};
        // The relative steps give 1 + 4 = 5 and 1 + 2 = 3; the capital H and V then set x and y to
        // 0 outright.
        QTest::newRow("H and V, relative") << "M1 1 h4 v2 H0 V0" << QStringList{"(1,1) (5,1) (5,3) (0,3) (0,0)"};
        // After Z the current point is the subpath's start, (1,1), not (5,1). The relative line
        // therefore begins a second subpath there and ends at (1,3).
        QTest::newRow("Z returns to the start") << "M1 1 L5 1 Z l0 2" << QStringList{"(1,1) (5,1) (1,1)", "(1,1) (1,3)"};
        // Of the arc's seven numbers just the last two, its end point, shape the result.
        QTest::newRow("arc is a straight line") << "M0 0 A5 5 0 0 1 10 0" << QStringList{"(0,0) (10,0)"};
        QTest::newRow("exponents") << "M1e1 0 L2E1,0" << QStringList{"(10,0) (20,0)"};
        // Z takes no numbers, so the pair after it cannot be a repeated command. Reading stops
        // there and L9 9 is not drawn, though the closed part is kept.
        QTest::newRow("numbers after Z end the path") << "M0 0 L1 0 Z 5 5 L9 9" << QStringList{"(0,0) (1,0) (0,0)"};
        QTest::newRow("stray character ends the path") << "M0 0 L1 0 # L9 9" << QStringList{"(0,0) (1,0)"};
        // The incomplete L adds no point, and the move alone leaves nothing for describe to list.
        QTest::newRow("missing number ends the path") << "M0 0 L1" << QStringList{};
        QTest::newRow("numbers without a command") << "10 10" << QStringList{};
        QTest::newRow("unknown letter ends the path") << "M0 0 L1 0 X L9 9" << QStringList{"(0,0) (1,0)"};
    }
    void pathData()
    {
        QFETCH(QString, d);
        QFETCH(QStringList, expected);
        QCOMPARE(describe(readSvgPathData(d)), expected);
    }

    // S reflects the previous control point only after C or S.
    void smoothCurves_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QPointF>("firstControl");
        QTest::newRow("after L: the current point") << "M0 0 L10 0 S20 10 30 0" << QPointF(10, 0);
        // The earlier control point (5,5) is mirrored in the current point (10,0): 2 * 10 - 5 = 15
        // and 2 * 0 - 5 = -5.
        QTest::newRow("after C: reflected") << "M0 0 C0 5 5 5 10 0 S20 10 30 0" << QPointF(15, -5);
        QTest::newRow("T after Q: reflected") << "M0 0 Q5 5 10 0 T20 0" << QPointF(15, -5);
        QTest::newRow("T after L: the current point") << "M0 0 L10 0 T20 0" << QPointF(10, 0);
    }
    void smoothCurves()
    {
        QFETCH(QString, d);
        QFETCH(QPointF, firstControl);
        const QPainterPath path = readSvgPathData(d);
        // The last curve's first control point; Qt stores quadratic curves as
        // cubic ones, whose first control point lies 2/3 of the way to it.
        const int curve = path.elementCount() - 3;
        // A cubic curve fills three path elements, so the last one begins three from the end, and
        // the element before it is the point the curve starts from.
        QVERIFY(path.elementAt(curve).type == QPainterPath::CurveToElement);
        const QPointF start = path.elementAt(curve - 1);
        QPointF control = path.elementAt(curve);
        // Undoes the 2/3 factor to get back the quadratic control point. Starting at (10,0), a
        // stored offset of (10/3, -10/3) times 1.5 is (5,-5), which gives (15,-5).
        if (d.contains(QLatin1Char('T')))
            control = start + (control - start) * 1.5;
        QVERIFY2(QLineF(control, firstControl).length() < 1e-9,
                 qPrintable(QStringLiteral("(%1, %2)").arg(control.x()).arg(control.y())));
    }
};

VELTRANE_TEST(TestSvgThumbReader)
#include "tst_SvgThumbReader.moc"
