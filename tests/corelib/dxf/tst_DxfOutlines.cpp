/*
 * Feeds hand-made DxfEntity records to dx_iface and examines the QPainterPath that comes back.
 * Most tests call entityToPath, which appends to the path it is given; inserts also need a block
 * store passed to setData beforehand. With the unit set to mm, one drawing unit becomes 50 scene
 * units and y keeps its sign, which is where the expected 50s and 100s come from. Counts of path
 * elements tell how finely a curve was divided, or whether a fallback was taken. Two helpers,
 * evalBSplinePoint and cleanMText, are tested directly as well.
 */
#include "DxfFixtures.h"
#include "UnitHelpers.h"
#include "imported/DxfBSpline.h"
#include "imported/dx_iface.h"
#include "imported/dx_ifaceData.h"

#include <QRegularExpression>
#include "TestWait.h"

#include <memory>

#include "TestRegistry.h"

using namespace DxfFixtures;


namespace {

// A store with the given blocks, for inserts.
std::unique_ptr<dx_ifaceData> storeWith(std::vector<dx_ifaceBlock> blocks)
{
    auto data = std::make_unique<dx_ifaceData>();
    data->blocks = std::move(blocks);
    return data;
}

// The base point stays at its default; a test that needs another sets it on the returned block.
dx_ifaceBlock block(const QString &name, std::vector<DxfEntity> entities)
{
    dx_ifaceBlock b;
    b.name = name;
    b.ent = std::move(entities);
    return b;
}

// Counts straight segments only. Starting points and curve elements are left out, so a bulge drawn
// as chords counts one per chord.
int lineElements(const QPainterPath &path)
{
    int lines = 0;
    for (int i = 0; i < path.elementCount(); ++i)
        lines += path.elementAt(i).isLineTo() ? 1 : 0;
    return lines;
}

// Takes degree, points and knots as they come, so that rows can combine ones that do not fit
// together.
DxfEntity spline(int degree, const std::vector<QPointF> &controlPoints, const std::vector<double> &knots)
{
    DxfEntity e;
    e.kind = DxfEntity::Spline;
    e.degree = degree;
    e.controlPoints = controlPoints;
    e.knots = knots;
    return e;
}

} // namespace

// How single entities become outline: the per-kind conversion that
// everything but loose lines, arcs and splines of the model space takes.
class TestDxfOutlines : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test and each data row, so the scale of 50 holds even if other
    // tests changed the unit.
    void init() { setUnitName(QStringLiteral("mm")); }

    void linesJoinEndToEnd_data()
    {
        QTest::addColumn<QPointF>("closingFrom");
        QTest::addColumn<QPointF>("closingTo");
        QTest::newRow("closing C to A") << QPointF(2, 2) << QPointF(0, 0);
        QTest::newRow("closing A to C") << QPointF(0, 0) << QPointF(2, 2);
    }
    void linesJoinEndToEnd()
    {
        QFETCH(QPointF, closingFrom);
        QFETCH(QPointF, closingTo);
        dx_iface iface;
        QPainterPath path;
        const QPointF a(0, 0), b(2, 0), c(2, 2);
        iface.lineToPath(line(a, b), path);
        // The path ends at B, the second point of this line, so the line has to be followed from
        // its far end, adding C alone. Moving to C first would start a second subpath.
        iface.lineToPath(line(c, b), path); // drawn backwards
        QList<Subpath> parts = subpaths(path);
        QCOMPARE(parts.size(), 1);
        QCOMPARE(parts[0].points, (QList<QPointF>{QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)}));

        // The path now ends at C. Whichever way the closing line is drawn, it has to add A and
        // bring the single subpath back to its start.
        iface.lineToPath(line(closingFrom, closingTo), path);
        parts = subpaths(path);
        QCOMPARE(parts.size(), 1);
        QVERIFY(parts[0].closed());
    }

    void arcSweepsTheShortWayRound()
    {
        dx_iface iface;
        QPainterPath path;
        // The end lies below the start, so the sweep is 10 - 350 + 360 = 20 degrees. Going the
        // other way would cover 340 degrees and stretch the box to -50 on the left.
        iface.entityToPath(arc(QPointF(0, 0), 1, 350, 10), path);
        const QRectF bounds = path.boundingRect();
        // 20 degrees about the +x axis: never left of cos(10 degrees).
        QVERIFY2(bounds.left() > 50 * std::cos(10 * M_PI / 180) - 0.01, qPrintable(QString::number(bounds.left())));
        // The path's arcs are Bezier curves, near the circle.
        QVERIFY(near(path.pointAtPercent(0), QPointF(50 * std::cos(-10 * M_PI / 180), 50 * std::sin(-10 * M_PI / 180)), 0.05));
        // The start and end lie at y of about -8.68 and 8.68, so the arc runs towards growing y,
        // with the drawing's y not mirrored.
        QVERIFY(near(path.currentPosition(), QPointF(50 * std::cos(10 * M_PI / 180), 50 * std::sin(10 * M_PI / 180)), 0.05));
    }

    void bulgeArcs_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("bulge");
        QTest::addColumn<int>("chords");
        // A bulge is the tangent of a quarter of the arc's angle: 1 means 180 degrees, here 36
        // chords of 5 degrees each. A bulge of 0.05 is about 11.5 degrees, yet gives 8 chords for
        // the light kind and 12 for the heavy one, so the count does not simply follow the angle
        // and the two kinds must be kept apart.
        QTest::newRow("light half circle") << int(DxfEntity::LwPolyline) << 1.0 << 36;
        QTest::newRow("light shallow") << int(DxfEntity::LwPolyline) << 0.05 << 8;
        QTest::newRow("heavy half circle") << int(DxfEntity::Polyline) << 1.0 << 36;
        QTest::newRow("heavy shallow") << int(DxfEntity::Polyline) << 0.05 << 12;
        QTest::newRow("light clockwise") << int(DxfEntity::LwPolyline) << -1.0 << 36;
    }
    void bulgeArcs()
    {
        QFETCH(int, kind);
        QFETCH(double, bulge);
        QFETCH(int, chords);
        dx_iface iface;
        QPainterPath path;
        iface.entityToPath(polyline(DxfEntity::Kind(kind), {{0, 0, bulge}, {2, 0, 0}}, false), path);
        QCOMPARE(lineElements(path), chords);
        QVERIFY(near(path.currentPosition(), QPointF(100, 0), 1e-6));
        // The half circle has its centre at (50, 0) and radius 50. With 36 chords the end of the
        // 18th falls exactly on the middle of the arc, so an element must match the extreme point
        // itself. The shallow rows have no such round number to check.
        if (std::abs(bulge) == 1.0) {
            // A positive bulge turns counter-clockwise: below the chord.
            const QPointF lowest(50, bulge > 0 ? -50 : 50);
            bool passes = false;
            for (int i = 0; i < path.elementCount(); ++i)
                passes = passes || near(path.elementAt(i), lowest, 1e-6);
            QVERIFY(passes);
        }
    }

    void repeatedClosingVertexIsSkipped_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("light") << int(DxfEntity::LwPolyline);
        QTest::newRow("heavy") << int(DxfEntity::Polyline);
    }
    void repeatedClosingVertexIsSkipped()
    {
        QFETCH(int, kind);
        // Only the heavy kind logs the skipped side, from vertex 3 to vertex 0. QtTest fails a
        // test whose announced message does not come, so the light row must not announce it.
        if (kind == DxfEntity::Polyline)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^顶点重合跳过: 3 到 0$")));
        dx_iface iface;
        QPainterPath path;
        iface.entityToPath(polyline(DxfEntity::Kind(kind), {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}}, true), path);
        // Three sides, no zero-length fourth.
        QCOMPARE(lineElements(path), 3);
        QCOMPARE(subpaths(path).size(), 1);
    }

    void emptyPolylineLogs()
    {
        // The message has to be announced before the call that logs it.
        QTest::ignoreMessage(QtDebugMsg, "警告: 多段线顶点列表为空");
        dx_iface iface;
        QPainterPath path;
        iface.entityToPath(polyline(DxfEntity::Polyline, {}, true), path);
        QVERIFY(path.isEmpty());
    }

    void splines_data()
    {
        QTest::addColumn<int>("degree");
        QTest::addColumn<std::vector<double>>("knots");
        QTest::addColumn<int>("points");
        // Three control points and degree 2 take 3 + 2 + 1 = 6 knots, and the repeated ends make
        // the curve start and finish on the outer control points.
        const std::vector<double> clamped{0, 0, 0, 1, 1, 1};
        // The knot count fits, 3 + 3 + 1 = 7, but a cubic needs at least four control points, so
        // the three points are joined as they are.
        QTest::newRow("degree 3 of 3 points: control polygon") << 3 << std::vector<double>{0, 0, 0, 0, 1, 1, 1} << 3;
        QTest::newRow("degree 2: 65 samples") << 2 << clamped << 65;
        QTest::newRow("too few knots: control polygon") << 2 << std::vector<double>{0, 1} << 3;
        QTest::newRow("knots out of order: control polygon") << 2 << std::vector<double>{0, 0, 1, 0, 1, 1} << 3;
        // All knots are equal, so the parameter range has no length. The knots are in order and
        // their number fits, and the outcome is an empty path, not the control polygon.
        QTest::newRow("empty range: nothing") << 2 << std::vector<double>{1, 1, 1, 1, 1, 1} << 0;
    }
    void splines()
    {
        QFETCH(int, degree);
        QFETCH(std::vector<double>, knots);
        QFETCH(int, points);
        dx_iface iface;
        QPainterPath path;
        const std::vector<QPointF> control{{0, 0}, {1, 1}, {2, 0}};
        iface.entityToPath(spline(degree, control, knots), path);
        QCOMPARE(path.elementCount(), points);
        // The curve and the control polygon share their ends, so both outcomes pass the same
        // check; (2, 0) becomes (100, 0).
        if (points > 0) {
            QVERIFY(near(path.elementAt(0), QPointF(0, 0)));
            QVERIFY(near(path.currentPosition(), QPointF(100, 0)));
        }
        // Element 32 is the middle one of 0 to 64, at parameter 0.5. The weights there are 0.25,
        // 0.5 and 0.25, so x = 0.5 * 1 + 0.25 * 2 = 1 and y = 0.5 * 1 = 0.5, or (50, 25) in the
        // scene.
        if (points == 65) // the middle of a symmetric quadratic: (1, 0.5)
            QVERIFY(near(path.elementAt(32), QPointF(50, 25), 1e-9));
    }

    void splineEvaluationMatchesTheFullBasisSum()
    {
        // A cubic with uneven knots and weights, against the sum over every
        // basis function.
        const std::vector<double> knots{0, 0, 0, 0, 0.3, 0.5, 0.9, 1, 1, 1, 1};
        // Seven points of degree 3 go with the 7 + 3 + 1 = 11 knots above. The inner knots 0.3,
        // 0.5 and 0.9 split the range into four spans of unequal length.
        const std::vector<QPointF> control{{0, 0}, {1, 2}, {2, -1}, {3, 3}, {4, 0}, {5, 1}, {6, 0}};
        const std::vector<double> weights{1, 0.5, 2, 1, 1.5, 1, 1};
        // Fifteen parameters from 0.01 to 0.99, with some in each of the four spans.
        for (double t = 0.01; t < 1.0; t += 0.07) {
            double x = 0, y = 0, d = 0;
            for (int i = 0; i < int(control.size()); ++i) {
                const double n = bsplineBasis(i, 3, t, knots);
                x += weights[size_t(i)] * n * control[size_t(i)].x();
                y += weights[size_t(i)] * n * control[size_t(i)].y();
                d += weights[size_t(i)] * n;
            }
            // The weighted sums are divided by the sum of the weighted basis values, as a rational
            // curve requires; with uneven weights that sum is not 1.
            QVERIFY(near(evalBSplinePoint(t, 3, knots, control, weights), QPointF(x / d, y / d), 1e-12));
        }
    }

    void titleTextAddsNothing()
    {
        DxfEntity text;
        text.kind = DxfEntity::Text;
        text.height = 2.5;
        text.text = QStringLiteral("A!GENTITLE");
        dx_iface iface;
        QPainterPath path;
        iface.entityToPath(text, path);
        QVERIFY(path.isEmpty());
        // The same record with another text does draw, so the empty path above was due to the text
        // and not to the kind or height.
        text.text = QStringLiteral("AB");
        iface.entityToPath(text, path);
        QVERIFY(!path.isEmpty());
    }

    void cleanMText_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        // Codes ending in a semicolon vanish with their braces, \P turns into a line break and %%c
        // into the diameter sign.
        QTest::newRow("font and height group") << QStringLiteral("{\\fArial|b0|i0;\\H2.5;Hello}\\Pworld %%c10")
                                               << QStringLiteral("Hello\nworld \u230010");
        // Text cut off right after a brace or backslash comes back unchanged; this row and the
        // next guard against looking past the end of the string.
        QTest::newRow("brace near the end") << QStringLiteral("ab{\\") << QStringLiteral("ab{\\");
        QTest::newRow("brace last") << QStringLiteral("abc{") << QStringLiteral("abc{");
        // With no semicolon to end the code, the braces go but the code stays as text, so nothing
        // readable is lost.
        QTest::newRow("code without semicolon keeps text") << QStringLiteral("{\\fArial}x")
                                                           << QStringLiteral("\\fArialx");
        QTest::newRow("group without end") << QStringLiteral("a{\\H2;b") << QStringLiteral("a{\\H2;b");
        QTest::newRow("symbols") << QStringLiteral("%%D%%p%%C a\\~b^Ic")
                                 << QStringLiteral("\u00b0\u00b1\u2300 a b    c");
        // Braces are taken off only around a group that starts with a format code.
        QTest::newRow("plain group stays") << QStringLiteral("{plain}") << QStringLiteral("{plain}");
    }
    void cleanMText()
    {
        QFETCH(QString, source);
        QFETCH(QString, expected);
        QCOMPARE(dx_iface::cleanMText(source), expected);
    }

    void mtextDrawsOneLinePerParagraph()
    {
        DxfEntity mtext;
        mtext.kind = DxfEntity::MText;
        mtext.height = 2.5;
        mtext.text = QStringLiteral("{\\fArial|b0|i0;\\H2.5;Hello}\\Pworld %%c10");
        // Copies kind and height, so the two outlines differ by their text alone.
        DxfEntity single = mtext;
        single.text = QStringLiteral("Hello");
        dx_iface iface;
        QPainterPath two, one;
        iface.entityToPath(mtext, two);
        iface.entityToPath(single, one);
        QVERIFY(!one.isEmpty());
        // The second line lies a line pitch (height + 4) further on.
        QVERIFY2(two.boundingRect().height() > one.boundingRect().height() + toSceneUnit(2.5),
                 qPrintable(QStringLiteral("%1 vs %2").arg(two.boundingRect().height()).arg(one.boundingRect().height())));
    }

    void inserts_data()
    {
        QTest::addColumn<std::vector<DxfEntity>>("entities");
        QTest::addColumn<QPointF>("lineEnd");
        // The block's line from (0, 0) to (1, 0) moves by 10, which gives 500 to 550 in the scene.
        QTest::newRow("unrotated") << std::vector<DxfEntity>{insert("B", QPointF(10, 0))} << QPointF(550, 0);
        // Drawing angles turn counter-clockwise, inserts too.
        QTest::newRow("90 degrees") << std::vector<DxfEntity>{insert("B", QPointF(10, 0), 90)} << QPointF(500, 50);
        // A default point marks a row in which nothing may be drawn, so no drawing row can use (0,
        // 0) as its line end.
        QTest::newRow("unknown block") << std::vector<DxfEntity>{insert("NONE", QPointF(10, 0), 90)} << QPointF();
    }
    void inserts()
    {
        QFETCH(std::vector<DxfEntity>, entities);
        QFETCH(QPointF, lineEnd);
        dx_iface iface;
        // An insert holds only the name of its block, so the store has to be set before the
        // conversion.
        iface.setData(storeWith({block("B", {line(QPointF(0, 0), QPointF(1, 0))})}));
        QPainterPath path;
        for (const DxfEntity &e : entities)
            iface.entityToPath(e, path);
        if (lineEnd.isNull()) {
            QVERIFY(path.isEmpty());
            return;
        }
        QCOMPARE(path.elementCount(), 2);
        QVERIFY(near(path.elementAt(0), QPointF(500, 0)));
        QVERIFY(near(path.elementAt(1), lineEnd));
    }

    void sameNameBlocksAreAllDrawnAboutTheirBase()
    {
        dx_iface iface;
        dx_ifaceBlock first = block("B", {line(QPointF(1, 1), QPointF(2, 1))});
        // The base is subtracted before placing, so this block's line starts at (0, 0). The second
        // block keeps the default base, and its start (0, 5) lands on (0, 250).
        first.basePoint = QPointF(1, 1);
        iface.setData(storeWith({first, block("B", {line(QPointF(0, 5), QPointF(1, 5))})}));
        QPainterPath path;
        iface.entityToPath(insert("B", QPointF(0, 0)), path);
        const QList<Subpath> parts = subpaths(path);
        // Each block of that name adds its own subpath, in the order of the store; stopping at the
        // first match would leave one.
        QCOMPARE(parts.size(), 2);
        QVERIFY(near(parts[0].points.first(), QPointF(0, 0)));
        QVERIFY(near(parts[1].points.first(), QPointF(0, 250)));
    }

    void blocksInsertingThemselvesEnd_data()
    {
        QTest::addColumn<std::vector<dx_ifaceBlock>>("blocks");
        QTest::addColumn<int>("lines");
        // The insert of A inside A is refused while A is being drawn, which leaves its one line.
        // In the next row A draws its line, B draws its own, and B's insert of A is refused, which
        // makes two.
        QTest::newRow("itself") << std::vector<dx_ifaceBlock>{
            block("A", {line(QPointF(0, 0), QPointF(1, 0)), insert("A", QPointF(5, 0))})} << 1;
        QTest::newRow("each other") << std::vector<dx_ifaceBlock>{
            block("A", {line(QPointF(0, 0), QPointF(1, 0)), insert("B", QPointF(5, 0))}),
            block("B", {line(QPointF(0, 1), QPointF(1, 1)), insert("A", QPointF(5, 0))})} << 2;
    }
    void blocksInsertingThemselvesEnd()
    {
        QFETCH(std::vector<dx_ifaceBlock>, blocks);
        QFETCH(int, lines);
        // Announces a single message, which matches the one refusal in each conversion; the second
        // conversion needs its own announcement.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("block inserts itself")));
        dx_iface iface;
        iface.setData(storeWith(blocks));
        QPainterPath path;
        iface.entityToPath(insert("A", QPointF(0, 0)), path);
        QCOMPARE(lineElements(path), lines);
        // A second conversion starts afresh.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("block inserts itself")));
        // If the first run had left A marked as being drawn, the outer insert would be refused
        // here and the count would be 0.
        QPainterPath again;
        iface.entityToPath(insert("A", QPointF(0, 0)), again);
        QCOMPARE(lineElements(again), lines);
    }

    void ellipses_data()
    {
        QTest::addColumn<double>("startParam");
        QTest::addColumn<double>("endParam");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("closed");
        // The full turn has 128 steps, and a quarter has 32 of the same size, hence 33 points.
        QTest::newRow("full") << 0.0 << 2 * M_PI << 128 << true;
        QTest::newRow("quarter") << 0.0 << M_PI / 2 << 33 << false;
        // The end lies below the start, so a full turn is added to it: from 270 to 360 degrees,
        // again a quarter.
        QTest::newRow("across zero") << 3 * M_PI / 2 << 0.0 << 33 << false;
    }
    void ellipses()
    {
        QFETCH(double, startParam);
        QFETCH(double, endParam);
        QFETCH(int, points);
        QFETCH(bool, closed);
        DxfEntity e;
        e.kind = DxfEntity::Ellipse;
        e.majorAxis = QPointF(2, 0);
        e.ratio = 0.5;
        e.startParam = startParam;
        e.endParam = endParam;
        dx_iface iface;
        QPainterPath path;
        iface.entityToPath(e, path);
        const QList<Subpath> parts = subpaths(path);
        QCOMPARE(parts.size(), 1);
        // A closed outline repeats its first point at the end, which makes 129 points for 128
        // steps.
        QCOMPARE(parts[0].points.size(), closed ? points + 1 : points);
        QCOMPARE(parts[0].closed(), closed);
        // The long half axis is 2 * 50 = 100 and the ratio 0.5 makes the short one 50, so the row
        // across zero starts at (0, -50).
        QVERIFY(near(parts[0].points.first(), QPointF(100 * std::cos(startParam), 50 * std::sin(startParam)), 1e-9));
        QRectF bounds = path.boundingRect();
        // The points lie on the ellipse, so the box cannot exceed 200 by 100; the small allowance
        // is for rounding.
        QVERIFY(bounds.width() <= 200 + 1e-9 && bounds.height() <= 100 + 1e-9);
    }
};

VELTRANE_TEST(TestDxfOutlines)
#include "tst_DxfOutlines.moc"
