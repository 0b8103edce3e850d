/*
 * Checks the hatch engine against the Clipper library by total length. A seeded generator draws
 * the shapes, an angle and a spacing; the engine hatches them, while clipperHatchLength builds
 * matching scan lines as long open paths and lets Clipper cut them to the shapes. Both results
 * shrink to one number, so the order and direction of segments play no part. Lines must be placed
 * alike on both sides, so the reference takes its rotation and y range from the engine's own
 * helpers.
 */
#include "geometry/FillPolygonDry.h"

#include <QLineF>
#include <QObject>
#include <QRandomGenerator>
#include "TestWait.h"

#include "TestRegistry.h"

#include <polyclipping/clipper.hpp>

#include <cmath>

namespace {

// Clipper works on integers, so coordinates become millionths of a unit: 1.25 turns into 1250000.
constexpr double kClipScale = 1e6;

// Star-shaped ring around a centre, radii between inner and outer.
QPolygonF starRing(QRandomGenerator &random, QPointF centre, double inner, double outer)
{
    const int count = 6 + int(random.bounded(60));
    QPolygonF ring;
    for (int k = 0; k < count; ++k) {
        const double a = 2.0 * M_PI * k / count;
        const double r = inner + random.bounded(outer - inner);
        ring << centre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    return ring;
}

// Shapes with holes that may overlap each other: both sides use the
// even-odd rule, so overlaps cancel alike.
QList<QPolygonF> randomShapes(QRandomGenerator &random)
{
    QList<QPolygonF> polygons;
    const int shapes = 1 + int(random.bounded(4));
    for (int s = 0; s < shapes; ++s) {
        const QPointF centre(random.bounded(400.0), random.bounded(400.0));
        const double radius = 40.0 + random.bounded(160.0);
        polygons << starRing(random, centre, radius * 0.6, radius);
        // About two shapes in three get a hole, which stays inside its own ring: even with the
        // fewest vertices, six, an edge comes no nearer the centre than 0.6 * cos(30 degrees) =
        // 0.52 radii, beyond the hole's 0.45.
        if (random.bounded(3) != 0)
            polygons << starRing(random, centre, radius * 0.15, radius * 0.45);
    }
    return polygons;
}

ClipperLib::IntPoint toInt(const QPointF &p)
{
    return ClipperLib::IntPoint(ClipperLib::cInt(std::llround(p.x() * kClipScale)),
                                ClipperLib::cInt(std::llround(p.y() * kClipScale)));
}

QPointF rotated(const QPointF &p, int angle)
{
    double x, y;
    FillPolygonDry::rotatePointDegrees(p.x(), p.y(), angle, x, y);
    return QPointF(x, y);
}

// The same scan lines, made long and clipped by Clipper in the original
// frame.
double clipperHatchLength(const QList<QPolygonF> &polygons, float distance, int angle)
{
    float minY = 600000, maxY = -600000;
    double minX = 1e9, maxX = -1e9;
    for (const QPolygonF &polygon : polygons) {
        QPolygonF frame;
        for (const QPointF &p : polygon)
            frame << rotated(p, angle);
        float hi, lo;
        FillPolygonDry::getYRange(frame, hi, lo);
        minY = std::min(minY, lo);
        maxY = std::max(maxY, hi);
        minX = std::min(minX, frame.boundingRect().left());
        maxX = std::max(maxX, frame.boundingRect().right());
    }
    ClipperLib::Paths lines;
    // Accumulated from 0.001 above the lowest point: a minimum of 2 and a distance of 0.5 give
    // 2.001, 2.501, 3.001.
    for (double y = double(minY) + 0.001; double(maxY) >= y; y += distance) {
        // The 10 units added at both ends put the line ends outside the shapes, so pieces end at
        // real crossings. Turning by -angle undoes the rotation the range was measured in.
        lines.push_back({toInt(rotated(QPointF(minX - 10, y), -angle)),
                         toInt(rotated(QPointF(maxX + 10, y), -angle))});
    }
    ClipperLib::Paths clip;
    for (const QPolygonF &polygon : polygons) {
        ClipperLib::Path path;
        for (const QPointF &p : polygon)
            path.push_back(toInt(p));
        clip.push_back(path);
    }
    ClipperLib::Clipper clipper;
    // The lines go in as open paths, the polygons as closed ones, which also joins the last vertex
    // of a ring to its first.
    clipper.AddPaths(lines, ClipperLib::ptSubject, false);
    clipper.AddPaths(clip, ClipperLib::ptClip, true);
    // Clipper delivers open paths through a PolyTree; executing into plain Paths would throw.
    ClipperLib::PolyTree tree;
    clipper.Execute(ClipperLib::ctIntersection, tree, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    ClipperLib::Paths pieces;
    ClipperLib::OpenPathsFromPolyTree(tree, pieces);
    double length = 0.0;
    for (const ClipperLib::Path &piece : pieces) {
        for (size_t i = 1; i < piece.size(); ++i) {
            length += std::hypot(double(piece[i].X - piece[i - 1].X),
                                 double(piece[i].Y - piece[i - 1].Y));
        }
    }
    return length / kClipScale;
}

// Points come in pairs, one per segment, so the step is two; counting from each point to the next
// would add the gaps between segments.
double hatchLength(const QList<QPointF> &points)
{
    double length = 0.0;
    for (qsizetype i = 0; i + 1 < points.size(); i += 2)
        length += QLineF(points.at(i), points.at(i + 1)).length();
    return length;
}

} // namespace

class TestHatchCrossCheck : public QObject
{
    Q_OBJECT
private slots:
    void totalLengthMatchesClipper_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 24; ++seed)
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }

    void totalLengthMatchesClipper()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        const QList<QPolygonF> polygons = randomShapes(random);
        const int angle = int(random.bounded(360)) - 180;
        const float distance = float(0.5 + random.bounded(3.0));

        QList<QPointF> points;
        QList<QPolygonF> outlines;
        FillPolygonDry().listScanLineGetPoints(polygons, points, outlines, distance, angle, 0, false);
        const double engine = hatchLength(points);
        const double clipper = clipperHatchLength(polygons, distance, angle);
        // Guards the division below and rejects a reference that clipped everything away.
        QVERIFY(clipper > 0.0);
        const double relative = std::fabs(engine - clipper) / clipper;
        // Tolerates 0.1 percent, as Clipper's side is rounded to its integer grid.
        QVERIFY2(relative < 0.001,
                 qPrintable(QStringLiteral("angle %1, distance %2: engine %3, Clipper %4 (%5 %)")
                                .arg(angle)
                                .arg(distance)
                                .arg(engine, 0, 'f', 4)
                                .arg(clipper, 0, 'f', 4)
                                .arg(relative * 100, 0, 'f', 4)));
    }
};

VELTRANE_TEST(TestHatchCrossCheck)
#include "tst_HatchCrossCheck.moc"
