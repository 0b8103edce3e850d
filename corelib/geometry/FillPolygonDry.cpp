#include "geometry/FillPolygonDry.h"

#include "GenerationFeedback.h"
#include "WorkPool.h"
#include "UnitHelpers.h"

#include <QCoreApplication>
#include <QFuture>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cmath>
#include <vector>

// Fill methods of listScanLineGetPoints:
//   0 one-way: every line in ascending x, line by line
//   1 two-way: even line indices descending, odd ascending
//   2 bow: as 1, plus a join into a line's first pair when the previous hatch
//     line ended closer than twice the line distance
//   3 optimised two-way: nearest-neighbour order of the segments
//   4 optimised bow: as 3, plus joins shorter than twice the line distance
//   5 as 1; anything else as 0.

namespace {

constexpr double kPi = 3.141592653589793;
// Crossings beyond this are the remains of degenerate edges, not geometry.
constexpr double kCoordinateLimit = 6e8;
// An edge that changes its height in the hatch frame by no more than this
// runs along the lines; a quarter turn leaves some 1e-13 of a scene unit.
constexpr double kAlongLineTolerance = 1e-6;
constexpr double kMinPairLength = 1e-12;
// The indent offset works on a grid of thousandths of a unit.
constexpr double kIndentScale = 1000.0;
constexpr int kNeighbourWindow = 50;
// Clipper throws beyond about 4.6e18 grid units, and a double beyond the
// 64-bit range does not convert to an integer at all.
constexpr double kClipperRange = 4.0e18;
std::atomic<qint64> segmentLimitValue{FillPolygonDry::DefaultSegmentLimit};

// The poll of the line loop, which also tells how far the scan has come.
bool stopWhileScanning(GenerationFeedback *feedback, qsizetype done, double expected)
{
    if (!feedback || done % FeedbackPollInterval != 0)
        return false;
    feedback->setProgress(int(double(done) * 100.0 / expected));
    return feedback->stopped();
}

struct FillTexts
{
    Q_DECLARE_TR_FUNCTIONS(FillPolygonDry)
};

// Always false, so that callers can return it.
bool refuseFill(GenerationFeedback *feedback, const QString &reason)
{
    if (feedback)
        feedback->fail(reason);
    else
        qWarning().noquote() << "Fill not made:" << reason;
    return false;
}

// Lines a scan from first to last at the given distance makes, counted in
// double so that an absurd band cannot overflow the count.
double expectedLines(double first, double last, double distance)
{
    if (!(distance > 0.0) || !(last >= first))
        return 0.0;
    return std::floor((last - first) / distance) + 1.0;
}

bool withinSegmentLimit(double segments, GenerationFeedback *feedback)
{
    const qint64 limit = FillPolygonDry::segmentLimit();
    if (segments <= double(limit))
        return true;
    // A count a 64-bit integer holds is shown whole: "2.5e+05" is no way
    // to tell an operator how many lines a fill needs.
    const QString needed = segments < 1e15 ? QString::number(qint64(segments)) : QString::number(segments, 'g', 4);
    return refuseFill(feedback, FillTexts::tr("填充需要 %1 条线段，超过了每个对象允许的 %2 条").arg(needed).arg(limit));
}

bool clipperCanTake(const QList<QPolygonF> &polygons, double scale, GenerationFeedback *feedback)
{
    for (const QPolygonF &polygon : polygons) {
        for (const QPointF &p : polygon) {
            if (!(std::fabs(p.x() * scale) < kClipperRange) || !(std::fabs(p.y() * scale) < kClipperRange))
                return refuseFill(feedback, FillTexts::tr("轮廓的坐标超出了裁剪库能处理的范围"));
        }
    }
    return true;
}

bool clipperFailed(GenerationFeedback *feedback, const std::exception &e)
{
    return refuseFill(feedback, FillTexts::tr("裁剪库无法处理该轮廓：%1").arg(QString::fromLocal8Bit(e.what())));
}

double distance(const QPointF &a, const QPointF &b)
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    return std::sqrt(dx * dx + dy * dy);
}

float distanceF(const QPointF &a, const QPointF &b)
{
    const float dx = float(b.x()) - float(a.x());
    const float dy = float(b.y()) - float(a.y());
    return std::sqrt(dx * dx + dy * dy);
}

double crossingX(double y, double x1, double y1, double x2, double y2)
{
    return x1 + (y - y1) * (x2 - x1) / (y2 - y1);
}


// Points a pass over a whole hatch (a copy, a rotation) handles between two
// looks at the cancel: some tenths of a millisecond.
constexpr qsizetype kPointsPerPoll = 1 << 15;

// The same products as rotatePointDegrees, with the sine and cosine taken
// once for the whole range rather than per point. False when a cancel
// stopped it part way.
bool rotateRange(QPointF *begin, QPointF *end, int angle, const GenerationFeedback *feedback = nullptr)
{
    const double a = angle * kPi / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    for (QPointF *p = begin; p != end; ++p) {
        if ((p - begin) % kPointsPerPoll == 0 && stopRequested(feedback))
            return false;
        const double x = p->x(), y = p->y();
        *p = QPointF(x * c - y * s, x * s + y * c);
    }
    return true;
}

void rotatePoints(QList<QPointF> &points, int angle)
{
    if (angle == 0)
        return;
    rotateRange(points.data(), points.data() + points.size(), angle);
}

QPolygonF rotatedPolygon(const QPolygonF &polygon, int angle)
{
    QPolygonF rotated = polygon;
    rotatePoints(rotated, angle);
    return rotated;
}

// Sorted crossings of one line into left-right pairs; an odd count loses its
// largest crossing, far-out and zero-length pairs are dropped.
void appendPairs(std::vector<double> &xs, double y, QList<QPointF> &out)
{
    std::sort(xs.begin(), xs.end());
    if (xs.size() % 2 != 0)
        xs.pop_back();
    for (size_t k = 0; k + 1 < xs.size(); k += 2) {
        const double a = xs[k];
        const double b = xs[k + 1];
        if (a > kCoordinateLimit || a < -kCoordinateLimit || b > kCoordinateLimit
            || b < -kCoordinateLimit || std::fabs(b - a) <= kMinPairLength)
            continue;
        out.append(QPointF(a, y));
        out.append(QPointF(b, y));
    }
}

// Each pair of points from begin to end loses inset at both ends; a pair
// shorter than twice the inset shrinks to its middle.
void insetPairEnds(QPointF *begin, QPointF *end, double inset)
{
    // An empty list hands over no storage: no pointer arithmetic on it.
    if (begin == end)
        return;
    for (QPointF *p = begin; p + 1 < end; p += 2) {
        const double a = p[0].x();
        const double b = p[1].x();
        const double middle = (a + b) / 2;
        p[0].setX(b - a > 2 * inset ? a + inset : middle);
        p[1].setX(b - a > 2 * inset ? b - inset : middle);
    }
}

bool reversesLine(int method, qsizetype index)
{
    return (method == 1 || method == 2 || method == 5) && index % 2 == 0;
}

// A non-horizontal polygon edge in the hatch frame, kept in its own
// direction so that crossings come out bit for bit as the per-line scan
// computes them.
struct HatchEdge
{
    double ylo, yhi;
    double x1, y1, x2, y2;
};

// Every edge of every polygon, the closing edge from the last point back to
// the first included.
template<typename Visit>
void forEachClosedEdge(const QList<QPolygonF> &polygons, Visit visit)
{
    for (const QPolygonF &polygon : polygons) {
        const qsizetype count = polygon.size();
        for (qsizetype k = 0; k < count; ++k)
            visit(polygon.at(k), polygon.at((k + 1) % count));
    }
}

std::vector<HatchEdge> hatchEdges(const QList<QPolygonF> &polygons)
{
    std::vector<HatchEdge> edges;
    forEachClosedEdge(polygons, [&edges](const QPointF &a, const QPointF &b) {
        // Horizontal edges never cross; NaN ends never compare true.
        if (a.y() < b.y() || b.y() < a.y())
            edges.push_back({std::min(a.y(), b.y()), std::max(a.y(), b.y()), a.x(), a.y(), b.x(),
                             b.y()});
    });
    std::sort(edges.begin(), edges.end(),
              [](const HatchEdge &a, const HatchEdge &b) { return a.ylo < b.ylo; });
    return edges;
}

// The hatch points of a run of consecutive scan lines, one flat list, and
// where each line's points end in it.
struct HatchRows
{
    QList<QPointF> points;
    std::vector<qsizetype> rowEnds;
};

constexpr qsizetype kLinesPerPoll = 16;

// Lines [from, to) of an ascending line list, with an active edge list in
// place of a pass over every edge per line; every hatch line loses endInset
// at both ends.
void scanChunk(const std::vector<HatchEdge> &edges, const std::vector<double> &lines, qsizetype from, qsizetype to,
               int method, double endInset, HatchRows &rows, const GenerationFeedback *feedback)
{
    std::vector<size_t> active;
    std::vector<double> xs;
    size_t next = 0;
    from = std::max<qsizetype>(from, 0);
    to = std::min(to, qsizetype(lines.size()));
    rows.rowEnds.reserve(size_t(std::max<qsizetype>(to - from, 0)));
    for (qsizetype i = from; i < to; ++i) {
        // A line may cross thousands of outlines: a cancel is looked for
        // every few lines, not every thousand.
        if ((i - from) % kLinesPerPoll == 0 && stopRequested(feedback))
            return;
        const double y = lines[size_t(i)];
        while (next < edges.size() && edges[next].ylo <= y)
            active.push_back(next++);
        xs.clear();
        for (size_t j = 0; j < active.size();) {
            const HatchEdge &e = edges[active[j]];
            if (e.yhi <= y) {
                active[j] = active.back();
                active.pop_back();
                continue;
            }
            xs.push_back(crossingX(y, e.x1, e.y1, e.x2, e.y2));
            ++j;
        }
        const qsizetype rowStart = rows.points.size();
        appendPairs(xs, y, rows.points);
        if (endInset > 0.0)
            insetPairEnds(rows.points.data() + rowStart, rows.points.data() + rows.points.size(), endInset);
        if (reversesLine(method, i))
            std::reverse(rows.points.begin() + rowStart, rows.points.end());
        rows.rowEnds.push_back(rows.points.size());
    }
}

void appendRange(QList<QPointF> &out, const QPointF *begin, const QPointF *end)
{
    const qsizetype at = out.size();
    out.resize(at + (end - begin));
    std::copy(begin, end, out.data() + at);
}

// appendRange a block at a time, hearing a cancel between blocks: the
// merge of a fine hatch copies hundreds of megabytes. False when stopped.
bool appendRangeHearing(QList<QPointF> &out, const QPointF *begin, const QPointF *end,
                        const GenerationFeedback *feedback)
{
    for (const QPointF *from = begin; from < end; from += kPointsPerPoll) {
        if (stopRequested(feedback))
            return false;
        appendRange(out, from, std::min(end, from + kPointsPerPoll));
    }
    return true;
}

// Runs work(0) .. work(count - 1) on the work pool and returns when all
// are done. The waits run a task that no pool thread has started yet on the
// waiting thread, so nesting them inside pool tasks cannot starve a full
// pool.
template<typename Work>
void runParallel(int count, Work work)
{
    if (count <= 1) {
        if (count == 1)
            work(0);
        return;
    }
    QThreadPool *pool = workPool();
    QList<QFuture<void>> tasks;
    tasks.reserve(count - 1);
    for (int c = 1; c < count; ++c)
        tasks.append(QtConcurrent::run(pool, [&work, c]() { work(c); }));
    work(0);
    for (QFuture<void> &task : tasks)
        task.waitForFinished();
}

// Below these a task costs more to hand over than to do.
constexpr qsizetype kMinLinesPerTask = 2048;
constexpr qsizetype kMinPointsPerTask = 1 << 16;

int taskCount(int threads, qsizetype work, qsizetype minimumPerTask)
{
    return int(std::clamp<qsizetype>(work / minimumPerTask, 1, std::max(threads, 1)));
}

// Greedy nearest-neighbour order: look within 50 indices of the current
// segment first, over all segments only when that window is used up.
// Segment k is the pair of points 2k and 2k + 1.
QList<QPointF> nearestNeighbourOrder(const QList<QPointF> &pairs, int method, double lineDistance,
                                     const GenerationFeedback *feedback)
{
    QList<QPointF> out;
    const qsizetype count = pairs.size() / 2;
    const auto startOf = [&pairs](qsizetype k) -> const QPointF & { return pairs.at(2 * k); };
    const auto endOf = [&pairs](qsizetype k) -> const QPointF & { return pairs.at(2 * k + 1); };
    if (count == 0)
        return out;
    out.reserve(method == 4 ? count * 4 : count * 2);
    std::vector<char> visited(size_t(count), 0);
    qsizetype current = 0;
    visited[0] = 1;
    out.append(startOf(0));
    out.append(endOf(0));
    QPointF end = endOf(0);

    for (qsizetype step = 1; step < count; ++step) {
        if (stopRequestedAt(feedback, step))
            return {};
        qsizetype best = -1;
        double bestDistance = DBL_MAX;
        bool fromSecond = false;
        auto consider = [&](qsizetype j) {
            if (j == current || visited[size_t(j)])
                return;
            const double d1 = distance(end, startOf(j));
            const double d2 = distance(end, endOf(j));
            const double m = d2 < d1 ? d2 : d1;
            if (m < bestDistance) {
                bestDistance = m;
                best = j;
                fromSecond = (m == d2);
            }
        };
        const qsizetype lo = std::max<qsizetype>(current - kNeighbourWindow, 0);
        const qsizetype hi = std::min<qsizetype>(count - 1, current + kNeighbourWindow);
        for (qsizetype j = lo; j <= hi; ++j)
            consider(j);
        if (best < 0) {
            for (qsizetype j = 0; j < count; ++j)
                consider(j);
        }
        if (best < 0) {
            // Only non-finite distances are left: take the first unvisited.
            best = std::find(visited.begin(), visited.end(), 0) - visited.begin();
            fromSecond = false;
        }
        const QPointF entry = fromSecond ? endOf(best) : startOf(best);
        const QPointF farEnd = fromSecond ? startOf(best) : endOf(best);
        if (method == 4 && distance(end, entry) < 2.0 * lineDistance) {
            out.append(end);
            out.append(entry);
        }
        out.append(entry);
        out.append(farEnd);
        visited[size_t(best)] = 1;
        current = best;
        end = farEnd;
    }
    return out;
}

ClipperLib::cInt roundHalfAway(double v)
{
    return ClipperLib::cInt(std::llround(v));
}

QList<QPolygonF> closedSubpathPolygons(const ClipperLib::Paths &paths, double scale)
{
    QPainterPath painterPath;
    for (const ClipperLib::Path &path : paths) {
        QPolygonF polygon;
        polygon.reserve(qsizetype(path.size()));
        for (const ClipperLib::IntPoint &p : path)
            polygon.append(QPointF(double(p.X) / scale, double(p.Y) / scale));
        painterPath.addPolygon(polygon);
        painterPath.closeSubpath();
    }
    return painterPath.toSubpathPolygons();
}

QString vertexKey(const QPointF &p)
{
    return QString::number(p.x(), 'g', 6) + QLatin1Char(',') + QString::number(p.y(), 'g', 6);
}

QPointF keyPoint(const QString &key)
{
    const QStringList parts = key.split(QLatin1Char(','));
    return QPointF(parts.value(0).toDouble(), parts.value(1).toDouble());
}

void pairIntoMap(const QList<QPointF> &sorted, QMap<QString, QPointF> &map)
{
    for (qsizetype i = 0; i + 1 < sorted.size(); i += 2) {
        map[vertexKey(sorted.at(i))] = sorted.at(i + 1);
        map[vertexKey(sorted.at(i + 1))] = sorted.at(i);
    }
}

// Walks the boundary edges alternately vertical and horizontal from the
// smallest key. Every step uses up one map entry, so the walk is bounded by
// the number of entries; a missing partner means the corners do not form a
// closed rectilinear boundary and nothing is delivered.
bool traceCornerOutlines(const QList<QPointF> &corners, QList<QPolygonF> &polygons)
{
    // With an odd count one corner has no partner in either map.
    if (corners.size() % 2 != 0)
        return false;
    QList<QPointF> byYX = corners;
    QList<QPointF> byXY = corners;
    std::sort(byYX.begin(), byYX.end(), pointLessByY);
    std::sort(byXY.begin(), byXY.end(), pointLessByX);
    QMap<QString, QPointF> horizontal;
    QMap<QString, QPointF> vertical;
    pairIntoMap(byYX, horizontal);
    pairIntoMap(byXY, vertical);

    qsizetype stepBudget = horizontal.size() + vertical.size() + 1;
    while (!horizontal.isEmpty()) {
        const QString start = horizontal.firstKey();
        horizontal.remove(start);
        QStringList keys{start};
        bool lastHorizontal = true;
        do {
            if (--stepBudget < 0)
                return false;
            QMap<QString, QPointF> &map = lastHorizontal ? vertical : horizontal;
            const auto it = map.find(keys.last());
            if (it == map.end())
                return false;
            const QPointF next = it.value();
            map.erase(it);
            lastHorizontal = !lastHorizontal;
            keys.append(vertexKey(next));
        } while (keys.last() != keys.first());
        keys.removeLast();

        QPolygonF polygon;
        polygon.reserve(keys.size());
        for (const QString &key : std::as_const(keys)) {
            horizontal.remove(key);
            vertical.remove(key);
            polygon.append(keyPoint(key));
        }
        polygons.append(polygon);
    }
    return true;
}

void addClosedPolygons(const QList<QPolygonF> &polygons, QPainterPath &path)
{
    for (const QPolygonF &polygon : polygons) {
        path.addPolygon(polygon);
        path.closeSubpath();
    }
}

} // namespace

FillPolygonDry::FillPolygonDry() = default;

FillPolygonDry::FillPolygonDry(double indent)
    : m_indent(indent)
{
}

FillPolygonDry::~FillPolygonDry() = default;

void FillPolygonDry::rotatePointDegrees(double x, double y, double angle, double &outX,
                                        double &outY)
{
    const double a = angle * kPi / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    outX = x * c - y * s;
    outY = x * s + y * c;
}

void FillPolygonDry::getYRange(const QList<QPointF> &points, float &maxY, float &minY)
{
    double hi = -10000000.0;
    double lo = 10000000.0;
    for (const QPointF &p : points) {
        if (p.y() > hi)
            hi = p.y();
        if (p.y() < lo)
            lo = p.y();
    }
    maxY = float(hi);
    minY = float(lo);
}

// The band runs from the smallest to the largest y of the rotated polygons;
// without polygons its start lies beyond its end.
QList<QPolygonF> FillPolygonDry::rotateIntoFrame(const QList<QPolygonF> &polygons, int angle,
                                                 float &bandStart, float &bandEnd)
{
    bandEnd = -600000.0f;
    bandStart = 600000.0f;
    QList<QPolygonF> rotated;
    rotated.reserve(polygons.size());
    for (const QPolygonF &polygon : polygons) {
        m_pointCount = qint32(polygon.size());
        rotated.append(rotatedPolygon(polygon, angle));
        float maxY, minY;
        getYRange(rotated.constLast(), maxY, minY);
        bandEnd = std::max(bandEnd, maxY);
        bandStart = std::min(bandStart, minY);
    }
    return rotated;
}

void FillPolygonDry::listScanLineGetPoints(QList<QPolygonF> polygons, QList<QPointF> &points,
                                           QList<QPolygonF> &indentOutlines, float lineDistance,
                                           int angle, int method, bool shiftStart)
{
    if (m_indent >= 0.005) {
        indentOutlines.clear();
        QRectF bounds;
        for (const QPolygonF &polygon : std::as_const(polygons))
            bounds |= polygon.boundingRect();
        // Every inside point lies within half the smaller side of the
        // bounding rectangle from an edge, so a larger indent leaves
        // nothing. The offset would first build round corners of the
        // indent's radius: billions of points for an indent read as 1e20.
        if (m_indent > std::min(bounds.width(), bounds.height())) {
            indentOutlines.clear();
            points.clear();
            return;
        }
        if (!clipperCanTake(polygons, kIndentScale, m_feedback))
            return;
        ClipperLib::Paths paths;
        paths.reserve(size_t(polygons.size()));
        for (const QPolygonF &polygon : std::as_const(polygons)) {
            ClipperLib::Path path;
            path.reserve(size_t(polygon.size()));
            for (const QPointF &p : polygon)
                path.emplace_back(roundHalfAway(p.x() * kIndentScale),
                                  roundHalfAway(p.y() * kIndentScale));
            paths.push_back(std::move(path));
        }
        ClipperLib::Paths shrunk;
        try {
            ClipperLib::ClipperOffset offset(2.0, 0.25);
            offset.AddPaths(paths, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
            offset.Execute(shrunk, -double(roundHalfAway(m_indent * kIndentScale)));
        } catch (const std::exception &e) {
            clipperFailed(m_feedback, e);
            return;
        }
        polygons = closedSubpathPolygons(shrunk, kIndentScale);
        indentOutlines = polygons;
    }

    float bandStart, bandEnd;
    polygons = rotateIntoFrame(polygons, angle, bandStart, bandEnd);

    // A distance of zero or less would never leave the band.
    std::vector<double> lines;
    const bool inCells = m_placement == LinePlacement::CentredInCells;
    if (lineDistance > 0.0f && inCells) {
        if (!cellLines(polygons, double(lineDistance), lines))
            return;
    } else if (lineDistance > 0.0f) {
        const float shift = shiftStart ? lineDistance : 0.0f;
        double y = double(shift + bandStart) + 0.001;
        const double expected = expectedLines(y, double(bandEnd), double(lineDistance));
        if (!withinSegmentLimit(expected, m_feedback))
            return;
        // Grown line by line, a fine hatch's list was copied over and over.
        lines.reserve(size_t(expected));
        while (double(bandEnd) >= y) {
            if (stopWhileScanning(m_feedback, qsizetype(lines.size()), expected))
                return;
            lines.push_back(y);
            const double next = y + double(lineDistance);
            if (!(next > y))
                break; // the distance vanishes against y: no further line exists
            y = next;
        }
    }

    const qsizetype lineCount = qsizetype(lines.size());
    const int threads = m_threads > 0 ? m_threads : QThread::idealThreadCount();
    const int tasks = taskCount(threads, lineCount, kMinLinesPerTask);
    std::vector<HatchRows> chunks(static_cast<size_t>(tasks));
    if (lineCount > 0) {
        const std::vector<HatchEdge> edges = hatchEdges(polygons);
        const qsizetype perTask = lineCount / tasks;
        runParallel(tasks, [&](int c) {
            const qsizetype from = c * perTask;
            const qsizetype to = (c == tasks - 1) ? lineCount : (c + 1) * perTask;
            scanChunk(edges, lines, from, to, method, inCells ? double(lineDistance) / 2 : 0.0, chunks[size_t(c)],
                      m_feedback);
        });
        if (stopRequested(m_feedback))
            return;
    }

    qsizetype total = 0;
    for (const HatchRows &chunk : chunks)
        total += chunk.points.size();
    QList<QPointF> out;
    if (method == 2) {
        // A bow joins into a line's first pair from where the line before
        // ended, so the merge walks line by line; at most one join per line.
        out.reserve(total + 2 * lineCount);
        bool havePrevious = false;
        QPointF previousEnd;
        qsizetype row = 0;
        for (const HatchRows &chunk : chunks) {
            qsizetype rowStart = 0;
            for (const qsizetype rowEnd : chunk.rowEnds) {
                if (row++ % kLinesPerPoll == 0 && stopRequested(m_feedback))
                    return;
                if (rowEnd - rowStart >= 2) {
                    const QPointF &a = chunk.points.at(rowStart);
                    if (havePrevious && distance(previousEnd, a) < 2.0 * double(lineDistance)) {
                        out.append(previousEnd);
                        out.append(a);
                    }
                    appendRange(out, chunk.points.constData() + rowStart, chunk.points.constData() + rowEnd);
                    previousEnd = chunk.points.at(rowEnd - 1);
                    havePrevious = true;
                }
                rowStart = rowEnd;
            }
        }
    } else if (tasks == 1) {
        out = std::move(chunks.front().points);
    } else {
        out.reserve(total);
        for (const HatchRows &chunk : chunks) {
            if (!appendRangeHearing(out, chunk.points.constData(), chunk.points.constData() + chunk.points.size(),
                                    m_feedback))
                return;
        }
    }
    chunks.clear();
    if (method == 3 || method == 4)
        out = nearestNeighbourOrder(out, method, double(lineDistance), m_feedback);
    if (stopRequested(m_feedback))
        return;

    if (angle != 0) {
        const int rotateTasks = taskCount(threads, out.size(), kMinPointsPerTask);
        QPointF *data = out.data();
        const qsizetype perTask = out.size() / rotateTasks;
        runParallel(rotateTasks, [&](int c) {
            const qsizetype from = c * perTask;
            const qsizetype to = (c == rotateTasks - 1) ? out.size() : (c + 1) * perTask;
            rotateRange(data + from, data + to, -angle, m_feedback);
        });
        if (stopRequested(m_feedback))
            return;
    }
    points = std::move(out);
}

bool FillPolygonDry::cellLines(const QList<QPolygonF> &polygons, double lineDistance, std::vector<double> &lines) const
{
    // The cuts: both ends of the band and every edge along the lines.
    std::vector<double> cuts;
    double bandStart = DBL_MAX;
    double bandEnd = -DBL_MAX;
    forEachClosedEdge(polygons, [&](const QPointF &a, const QPointF &b) {
        if (!std::isfinite(a.y()) || !std::isfinite(b.y()))
            return;
        bandStart = std::min(bandStart, a.y());
        bandEnd = std::max(bandEnd, a.y());
        if (std::fabs(b.y() - a.y()) <= kAlongLineTolerance && std::fabs(b.x() - a.x()) > kAlongLineTolerance)
            cuts.push_back((a.y() + b.y()) / 2);
    });
    if (bandStart > bandEnd)
        return true;
    cuts.push_back(bandStart);
    cuts.push_back(bandEnd);
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end(), [](double a, double b) { return b - a <= kAlongLineTolerance; }),
               cuts.end());

    // Lines of a cut of width w: one through the middle when w is no more
    // than the distance, else the fewest that stay within it.
    const auto linesIn = [lineDistance](double w) {
        return w <= lineDistance ? 1.0 : std::ceil((w - lineDistance) / lineDistance - 1e-9) + 1.0;
    };
    double expected = 0.0;
    for (size_t i = 0; i + 1 < cuts.size(); ++i)
        expected += linesIn(cuts[i + 1] - cuts[i]);
    if (!withinSegmentLimit(expected, m_feedback))
        return false;
    lines.reserve(size_t(expected));
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        const double low = cuts[i];
        const double w = cuts[i + 1] - low;
        const double count = linesIn(w);
        if (count == 1.0) {
            lines.push_back(low + w / 2);
            continue;
        }
        const double pitch = (w - lineDistance) / (count - 1.0);
        for (double k = 0; k < count; ++k) {
            if (stopWhileScanning(m_feedback, qsizetype(lines.size()), expected))
                return false;
            lines.push_back(low + lineDistance / 2 + k * pitch);
        }
    }
    return true;
}

QList<QPointF> FillPolygonDry::scanLineIntersections(double y, const QList<QPolygonF> &polygons,
                                                     int angle, int method, int index) const
{
    Q_UNUSED(angle);
    std::vector<double> xs;
    forEachClosedEdge(polygons, [&xs, y](const QPointF &a, const QPointF &b) {
        if ((a.y() <= y && y < b.y()) || (b.y() <= y && y < a.y()))
            xs.push_back(crossingX(y, a.x(), a.y(), b.x(), b.y()));
    });
    QList<QPointF> row;
    appendPairs(xs, y, row);
    if (reversesLine(method, index))
        std::reverse(row.begin(), row.end());
    return row;
}

void FillPolygonDry::scanLineRows(QList<QPolygonF> polygons, QList<QPointF> &points,
                                  float lineDistance, int angle, qint32 spare, qint32 alternate)
{
    Q_UNUSED(spare);
    for (QPolygonF &polygon : polygons) {
        m_pointCount = qint32(polygon.size());
        polygon = rotatedPolygon(polygon, angle);
    }

    bool any = false;
    double top = 0.0;
    double bottom = 0.0;
    for (const QPolygonF &polygon : std::as_const(polygons)) {
        for (const QPointF &p : polygon) {
            if (!any || p.y() < top)
                top = p.y();
            if (!any || p.y() > bottom)
                bottom = p.y();
            any = true;
        }
    }
    if (!any || !(lineDistance > 0.0f))
        return;

    QList<QPointF> out;
    std::vector<double> xs;
    qsizetype rowNumber = 0;
    const double last = (top + (bottom - top)) - 0.001;
    if (!withinSegmentLimit(expectedLines(top + 0.001, last, double(lineDistance)), m_feedback))
        return;
    for (double y = top + 0.001; y <= last;) {
        if (stopRequested(m_feedback))
            return;
        xs.clear();
        forEachClosedEdge(polygons, [&xs, y](const QPointF &a, const QPointF &b) {
            const bool s1 = y + 1e-6 > a.y();
            const bool s2 = y + 1e-6 > b.y();
            if (s1 != s2 && std::fabs(b.y() - a.y()) > 1e-6) {
                xs.push_back(crossingX(y, a.x(), a.y(), b.x(), b.y()));
            } else if (s1 == s2 && std::fabs(a.y() - y) < 1e-6 && std::fabs(b.y() - y) < 1e-6) {
                // A horizontal edge lying on the row contributes both ends.
                xs.push_back(a.x());
                xs.push_back(b.x());
            }
        });
        if (!xs.empty()) {
            QList<QPointF> row;
            appendPairs(xs, y, row);
            if (alternate != 0 && rowNumber % 2 != 0)
                std::reverse(row.begin(), row.end());
            out.append(row);
            ++rowNumber;
        }
        const double next = y + double(lineDistance);
        if (!(next > y))
            break;
        y = next;
    }
    rotatePoints(out, -angle);
    points = out;
}

// 2D-code hatch: single precision throughout, with the on-line rule for
// horizontal edges that lie on a scan line.
void FillPolygonDry::hatchPolygons(QList<QPolygonF> polygons, QList<QPointF> &points,
                                   float lineDistance, int angle, int method, bool shiftStart)
{
    float bandStart, bandEnd;
    const QList<QPolygonF> working = rotateIntoFrame(polygons, angle, bandStart, bandEnd);

    if (lineDistance > 0.0f) {
        const float firstY = bandStart + (shiftStart ? lineDistance : 0.0f);
        // Every polygon is scanned over the whole band.
        const double expected = expectedLines(double(firstY), double(bandEnd), double(lineDistance))
            * double(working.size());
        if (!withinSegmentLimit(expected, m_feedback))
            return;
        for (const QPolygonF &polygon : std::as_const(working)) {
            m_pointCount = qint32(polygon.size());
            for (float y = firstY; bandEnd > y;) {
                if (stopRequested(m_feedback))
                    return;
                for (qint32 j = 0; j + 1 < m_pointCount; ++j) {
                    const QPointF &p = polygon.at(j);
                    const QPointF &q = polygon.at(j + 1);
                    const float a = std::fabs(float(p.y()) - y);
                    const float b = std::fabs(float(q.y()) - y);
                    bool accepted;
                    if (!shiftStart && a < 1e-5f && b < 1e-5f)
                        accepted = true;
                    else
                        accepted = (float(p.y()) <= y && float(q.y()) >= y)
                                   || (p.y() > double(y) && q.y() <= double(y));
                    if (!accepted)
                        continue;
                    m_edge.ymax = float(std::max(p.y(), q.y()));
                    if (std::fabs(q.y() - p.y()) > 1e-12) {
                        m_edge.dx = (float(q.x()) - float(p.x())) / (float(q.y()) - float(p.y()));
                        m_edge.x = float(p.x() + (double(y) - p.y()) * double(m_edge.dx));
                    } else {
                        m_edge.x = float(p.x());
                    }
                    m_rows[y].append(m_edge);
                }
                const float next = y + lineDistance;
                if (!(next > y))
                    break; // the distance vanishes against y in single precision
                y = next;
            }
        }
    }

    QList<QPointF> out;
    std::vector<float> xs;
    qsizetype rowIndex = 0;
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it, ++rowIndex) {
        const float y = it.key();
        xs.clear();
        for (const ScanEdge &edge : it.value())
            xs.push_back(edge.x);
        if (method >= 6 && rowIndex % 2 != 0)
            std::sort(xs.begin(), xs.end(), std::greater<float>());
        else
            std::sort(xs.begin(), xs.end());

        const size_t size = xs.size();
        for (size_t k = 0; k + 1 < size; k += 2) {
            const float x1 = xs[k];
            const float x2 = xs[k + 1];
            if (x1 == 2147483648.0f || x2 == 2147483648.0f)
                continue;
            const float dx = x2 - x1;
            const float d = std::sqrt(dx * dx + 0.0f);
            if (d > 1e-5f) {
                out.append(QPointF(x1, y));
                out.append(QPointF(x2, y));
            } else if (size % 2 != 0) {
                // Two crossings at one vertex and one left over: pair past it.
                const float x3 = xs[k + 2];
                if (std::fabs(x3 - x1) > 1e-5f) {
                    out.append(QPointF(x1, y));
                    out.append(QPointF(x3, y));
                }
            }
        }
    }

    rotatePoints(out, -angle);

    if ((method == 3 || method == 4 || method >= 7) && out.size() >= 4) {
        QList<QPointF> ordered{out.at(0), out.at(1)};
        QList<QPointF> remaining = out.mid(2);
        bool byRightEnd = true;
        while (remaining.size() >= 4) {
            float best = 1000000.0f;
            qsizetype bestIndex = 0;
            for (qsizetype i = 0; i + 1 < remaining.size(); i += 2) {
                const float d = byRightEnd
                    ? distanceF(remaining.at(i + 1), ordered.constLast())
                    : distanceF(remaining.at(i), ordered.at(ordered.size() - 2));
                if (d < best) {
                    best = d;
                    bestIndex = i;
                }
            }
            byRightEnd = !byRightEnd;
            ordered.append(remaining.at(bestIndex));
            ordered.append(remaining.at(bestIndex + 1));
            remaining.remove(bestIndex, 2);
        }
        ordered.append(remaining);
        out = ordered;
    }
    points = out;
}

void FillPolygonDry::barsToOutline(QList<QPolygonF> bars, QPainterPath &path)
{
    // Corners shared by an even number of bars lie inside the union. Equal
    // corners meet once sorted, which keeps large symbols (thousands of
    // bars) from a search per corner.
    QList<QPointF> all;
    for (const QPolygonF &bar : std::as_const(bars))
        all.append(bar);
    std::sort(all.begin(), all.end(), [](const QPointF &a, const QPointF &b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    QList<QPointF> corners;
    for (qsizetype i = 0; i < all.size();) {
        qsizetype j = i + 1;
        while (j < all.size() && all.at(j) == all.at(i))
            ++j;
        if ((j - i) % 2 != 0)
            corners.append(all.at(i));
        i = j;
    }
    moduleGridToOutline(corners, path);
}

void FillPolygonDry::modulesToOutline(QList<QPointF> corners, QList<QPainterPath> &paths,
                                      bool ascending)
{
    QList<QPolygonF> polygons;
    if (!traceCornerOutlines(corners, polygons))
        return;
    QList<QPainterPath> traced;
    traced.reserve(polygons.size());
    for (const QPolygonF &polygon : std::as_const(polygons)) {
        QPainterPath path;
        path.addPolygon(polygon);
        path.closeSubpath();
        traced.append(path);
    }
    std::stable_sort(traced.begin(), traced.end(),
                     [ascending](const QPainterPath &a, const QPainterPath &b) {
                         const double ta = a.boundingRect().top();
                         const double tb = b.boundingRect().top();
                         return ascending ? ta < tb : ta > tb;
                     });
    paths.append(traced);
}

void FillPolygonDry::moduleGridToOutline(QList<QPointF> corners, QPainterPath &path)
{
    QList<QPolygonF> polygons;
    if (traceCornerOutlines(corners, polygons))
        addClosedPolygons(polygons, path);
}

int FillPolygonDry::truncateAngle(double angle)
{
    if (!std::isfinite(angle))
        return 0;
    double whole = std::trunc(angle);
    // Beyond the int range only the direction matters.
    if (std::fabs(whole) > 2147483647.0)
        whole = std::fmod(whole, 360.0);
    return int(whole);
}

void FillPolygonDry::scanFill(const QList<QPolygonF> &polygons, float lineDistance, double angle, int method,
                              double indent, bool shiftStart, QList<QPointF> &points, QList<QPolygonF> &indentOutlines,
                              GenerationFeedback *feedback, LinePlacement placement)
{
    points.clear();
    indentOutlines.clear();
    FillPolygonDry engine(indent);
    engine.setFeedback(feedback);
    engine.setLinePlacement(placement);
    engine.listScanLineGetPoints(polygons, points, indentOutlines, lineDistance,
                                 truncateAngle(angle), method, shiftStart);
    // A fill that stopped half way delivers nothing.
    if (stopRequested(feedback)) {
        points.clear();
        indentOutlines.clear();
    }
}

qint64 FillPolygonDry::segmentLimit()
{
    return segmentLimitValue.load(std::memory_order_relaxed);
}

void FillPolygonDry::setSegmentLimit(qint64 limit)
{
    segmentLimitValue.store(limit > 0 ? limit : DefaultSegmentLimit, std::memory_order_relaxed);
}

bool FillPolygonDry::ringFill(const QList<QPolygonF> &polygons, float ringDistance, int maxRings,
                              QList<QPolygonF> &rings, GenerationFeedback *feedback)
{
    // A distance of zero or less would repeat the outline up to the bound.
    if (!(ringDistance > 0.0f))
        return false;
    if (!clipperCanTake(polygons, 1.0, feedback))
        return false;

    // Rings end once the offset has eaten the narrower side; each one is
    // about as long, in segments, as the outline.
    QRectF bounds;
    qsizetype vertices = 0;
    for (const QPolygonF &polygon : polygons) {
        bounds |= polygon.boundingRect();
        vertices += polygon.size();
    }
    const double ringCount = std::min(double(std::max(maxRings, 0)),
                                      expectedLines(0.0, std::min(bounds.width(), bounds.height()) / 2.0,
                                                    double(ringDistance)));
    if (!withinSegmentLimit(ringCount * double(std::max<qsizetype>(vertices, 1)), feedback))
        return false;

    try {
        return offsetRings(polygons, ringDistance, maxRings, rings, feedback);
    } catch (const std::exception &e) {
        return clipperFailed(feedback, e);
    }
}

bool FillPolygonDry::offsetRings(const QList<QPolygonF> &polygons, float ringDistance, int maxRings,
                                 QList<QPolygonF> &rings, const GenerationFeedback *feedback)
{
    ClipperLib::Paths paths;
    paths.reserve(size_t(polygons.size()));
    for (const QPolygonF &polygon : polygons) {
        ClipperLib::Path path;
        path.reserve(size_t(polygon.size()));
        // Whole scene units, truncated: the rings need no finer grid.
        for (const QPointF &p : polygon)
            path.emplace_back(ClipperLib::cInt(p.x()), ClipperLib::cInt(p.y()));
        paths.push_back(std::move(path));
    }
    ClipperLib::Paths simplified;
    ClipperLib::SimplifyPolygons(paths, simplified, ClipperLib::pftEvenOdd);

    ClipperLib::Paths all;
    for (int k = 0; k < maxRings; ++k) {
        if (stopRequested(feedback))
            return false;
        ClipperLib::Paths ring;
        if (k == 0) {
            ring = simplified;
        } else {
            // Every ring is offset from the outline itself, not from the
            // previous ring, so rounding does not pile up.
            ClipperLib::ClipperOffset offset(2.0, 0.25);
            offset.AddPaths(simplified, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
            offset.Execute(ring, double(float(k) * -ringDistance));
        }
        if (ring.empty())
            break;
        all.insert(all.end(), ring.begin(), ring.end());
    }

    QList<QPolygonF> result = closedSubpathPolygons(all, 1.0);
    std::stable_sort(result.begin(), result.end(), [](const QPolygonF &a, const QPolygonF &b) {
        return a.boundingRect().width() > b.boundingRect().width();
    });
    rings = result;
    return true;
}
