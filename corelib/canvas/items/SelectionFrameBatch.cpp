#include "canvas/items/SelectionFrameBatch.h"

#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
thread_local SelectionFrameBatch *openBatch = nullptr;

// A level edge on one row (or column): from lo to hi along it.
struct Run
{
    double at;
    double lo;
    double hi;
};

// Runs joined where they overlap or touch on the same row. A one-pixel
// solid line drawn without smoothing covers, on its row, every pixel from
// its rounded start to its rounded end, so two such lines that overlap cover
// exactly the pixels of the line from the first start to the last end; and
// an opaque colour looks the same drawn once or twice.
class JoinedRuns
{
public:
    explicit JoinedRuns(qsizetype expected) { m_runs.reserve(size_t(expected)); }

    // Joins run to the last one added on its row when they overlap: the
    // frames of a grid come row by row, so most runs end here.
    void add(const Run &run)
    {
        const auto last = m_lastOnRow.find(run.at);
        if (last == m_lastOnRow.end()) {
            m_lastOnRow.insert(run.at, m_runs.size());
        } else {
            Run &previous = m_runs[last.value()];
            if (run.lo <= previous.hi && previous.lo <= run.hi) {
                previous.lo = std::min(previous.lo, run.lo);
                previous.hi = std::max(previous.hi, run.hi);
                return;
            }
            last.value() = m_runs.size();
        }
        m_runs.push_back(run);
    }

    // The runs, joined wherever they overlap.
    const std::vector<Run> &finish()
    {
        joinAll(m_runs);
        return m_runs;
    }

private:
    static void joinAll(std::vector<Run> &runs);

    std::vector<Run> m_runs;
    // A few hundred rows of a screen, looked up for every edge of every
    // frame: an open table hashes a double in a few steps.
    QHash<double, size_t> m_lastOnRow;
};

void JoinedRuns::joinAll(std::vector<Run> &runs)
{
    std::sort(runs.begin(), runs.end(),
              [](const Run &a, const Run &b) { return a.at < b.at || (a.at == b.at && a.lo < b.lo); });
    size_t kept = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        if (kept > 0 && runs[kept - 1].at == runs[i].at && runs[i].lo <= runs[kept - 1].hi)
            runs[kept - 1].hi = std::max(runs[kept - 1].hi, runs[i].hi);
        else
            runs[kept++] = runs[i];
    }
    runs.resize(kept);
}
} // namespace

SelectionFrameBatch::SelectionFrameBatch(const QPaintDevice *device) : m_device(device), m_outer(openBatch)
{
    openBatch = this;
}

SelectionFrameBatch::~SelectionFrameBatch()
{
    openBatch = m_outer;
}

void SelectionFrameBatch::reserve(qsizetype frames)
{
    m_lines.reserve(4 * frames);
}

bool SelectionFrameBatch::collect(const QPainter *painter, const QRectF &frame)
{
    if (!openBatch || painter->device() != openBatch->m_device)
        return false;
    // A rotated item has a rotated frame: the corners are mapped, not the
    // rectangle. One corner at a time, as a polygon would be mapped, without
    // building one for every item.
    const QTransform &t = painter->worldTransform();
    const QPointF corners[4] = {t.map(frame.topLeft()), t.map(frame.topRight()), t.map(frame.bottomRight()),
                                t.map(frame.bottomLeft())};
    QList<QLineF> &lines = openBatch->m_lines;
    const qsizetype at = lines.size();
    lines.resize(at + 4);
    QLineF *edges = lines.data() + at;
    for (int i = 0; i < 4; ++i)
        edges[i] = QLineF(corners[i], corners[(i + 1) % 4]);
    return true;
}

namespace {

// A pen whose lines may be joined and filled: one pixel wide, solid and
// opaque, with the square ends the raster engine gives a hairline. Drawn
// twice, such a line looks as drawn once.
bool isOpaqueHairline(const QPainter *painter, const QPen &pen)
{
    return pen.style() == Qt::SolidLine && pen.brush().style() == Qt::SolidPattern && pen.color().alpha() == 255
           && pen.widthF() == 0 && pen.capStyle() == Qt::SquareCap && painter->opacity() == 1.0
           && painter->compositionMode() == QPainter::CompositionMode_SourceOver;
}

// The raster engine draws a hairline without smoothing in 1/64 pixel steps:
// each end truncated to a step, then the pixels from the one holding the
// first end to the one holding the last, none when both ends share a step.
// Beyond these bounds nothing is on any device.
constexpr double FarBefore = -2;
constexpr double FarAfter = 1 << 24;

int step(double v)
{
    return static_cast<int>(std::clamp(v, FarBefore, FarAfter) * 64.);
}

// Fills the pixels the hairline along a row (or a column) from lo to hi at
// at, in device coordinates, would cover; offset takes them back to the
// painter's.
void fillRun(QPainter *painter, const Run &run, bool row, const QPoint &offset, const QColor &colour)
{
    const int first = step(run.lo);
    const int last = step(run.hi);
    if (first == last || run.at < FarBefore || run.at > FarAfter)
        return;
    const int across = step(run.at) >> 6;
    const int from = first >> 6;
    const int length = (last >> 6) - from + 1;
    const QRect pixels = row ? QRect(from, across, length, 1) : QRect(across, from, 1, length);
    painter->fillRect(pixels.translated(-offset), colour);
}

} // namespace

void SelectionFrameBatch::draw(QPainter *painter, const QPen &pen)
{
    if (m_lines.isEmpty())
        return;
    painter->save();
    painter->resetTransform();
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // A one-pixel frame needs no smoothing; smoothed, its lines cost several
    // times the items' own outlines.
    painter->setRenderHint(QPainter::Antialiasing, false);
    // Thousands of frames of a grid share their rows and columns: drawn as
    // one line per overlapping stretch they cost a fraction of the
    // painter's time per line and give the same pixels. Turned frames, and
    // edges too short to be lines, are drawn as they are.
    const QTransform toDevice = painter->deviceTransform();
    if (!isOpaqueHairline(painter, pen) || toDevice.type() > QTransform::TxScale) {
        painter->drawLines(m_lines);
        painter->restore();
        m_lines.clear();
        return;
    }
    // On a device that takes the lines at a whole-pixel offset (a widget
    // inside a window), the joined runs are filled as spans, which costs
    // next to nothing per pixel, where the line drawing sets each pixel on
    // its own. Lines are mapped the way the engine maps them.
    const bool wholePixels = toDevice.type() <= QTransform::TxTranslate && toDevice.dx() == std::trunc(toDevice.dx())
                             && toDevice.dy() == std::trunc(toDevice.dy()) && std::abs(toDevice.dx()) < FarAfter
                             && std::abs(toDevice.dy()) < FarAfter;
    const QPoint offset = wholePixels ? QPoint(int(toDevice.dx()), int(toDevice.dy())) : QPoint();
    JoinedRuns rows(m_lines.size() / 2);
    JoinedRuns columns(m_lines.size() / 2);
    QList<QLineF> others;
    for (const QLineF &drawn : std::as_const(m_lines)) {
        const QLineF line = wholePixels ? toDevice.map(drawn) : drawn;
        const double x1 = line.x1();
        const double y1 = line.y1();
        const double x2 = line.x2();
        const double y2 = line.y2();
        const bool finite = std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2);
        if (finite && y1 == y2 && x1 != x2)
            rows.add({y1, std::min(x1, x2), std::max(x1, x2)});
        else if (finite && x1 == x2 && y1 != y2)
            columns.add({x1, std::min(y1, y2), std::max(y1, y2)});
        else
            others.append(drawn);
    }
    if (wholePixels) {
        for (const Run &row : rows.finish())
            fillRun(painter, row, true, offset, pen.color());
        for (const Run &column : columns.finish())
            fillRun(painter, column, false, offset, pen.color());
    } else {
        for (const Run &row : rows.finish())
            others.append(QLineF(row.lo, row.at, row.hi, row.at));
        for (const Run &column : columns.finish())
            others.append(QLineF(column.at, column.lo, column.at, column.hi));
    }
    painter->drawLines(others);
    painter->restore();
    m_lines.clear();
}
