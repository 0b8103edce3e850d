// Times the canvas with many shapes. Three parts:
//  - raw scene steps: adding shapes to a bare scene, selecting all, moving
//    the selection with an arrow key, grouping the selection the way the host
//    holds a multiple selection and renormalising that group, and painting;
//  - the add series: path items added through the facade the way the host
//    adds pattern items, 500 to 10,000 of them, each count on a fresh canvas
//    and timed several times (the median counts);
//  - warm frames: the whole selection nudged with an arrow key through the
//    facade's canvas (one undo command) and the 1280 x 800 view repainted,
//    the median of several frames after a first cold one.
// Shapes are 2 mm rectangles on a grid over the 100 mm work area. The add
// series keeps the grid's pitch instead (see AddLayout), and ends with
// 10,000 shapes crowded on the work area.
//
// Usage: bench_scene [count] [largest add count] [steps|frames|adds]; the
// add series stops at the largest add count (default 10,000); a part named
// last runs alone, on a heap no other part has used (the parts before it
// leave the heap with holes, so the items of a later part lie further
// apart in memory).

#include "PeakMemory.h"
#include "canvas/items/GraphicsItemGroup.h"
#include "canvas/items/GraphicsShapeRectItem.h"
#include "canvas/scene/CanvasValues.h"
#include "canvas/scene/DrawScene.h"
#include "canvas/scene/DrawView.h"
#include "facade/Quarvel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>
#include <time.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Goals: one frame of a 60 Hz screen; adding 20 times the items in under 20
// times the time (linear).
constexpr double FrameGoalMs = 16.0;
constexpr int SeriesBase = 500;

void report(const char *step, qint64 ns, int items)
{
    const double seconds = ns / 1e9;
    std::printf("%-28s %8.3f s  %12.0f items/s\n", step, seconds, seconds > 0 ? items / seconds : 0.0);
}

// Centre of grid cell i of a side x side grid over the work area.
QPointF cellCentre(const QRectF &area, int side, int i)
{
    const double pitch = area.width() / side;
    return {area.left() + (i % side + 0.5) * pitch, area.top() + (i / side + 0.5) * pitch};
}

int gridSide(int count)
{
    return static_cast<int>(std::ceil(std::sqrt(double(count))));
}

// The facade's canvas as the main window builds it.
struct FacadeCanvas
{
    FacadeCanvas()
    {
        facade = std::make_unique<Quarvel>(&host);
        facade->setUndoStack(&stack);
        view.reset(static_cast<DrawView *>(facade->CreateGraphicsView()));
        scene = static_cast<DrawScene *>(view->scene());
    }
    ~FacadeCanvas()
    {
        facade.reset();
        view.reset();
    }

    QObject host;
    QUndoStack stack;
    std::unique_ptr<Quarvel> facade;
    std::unique_ptr<DrawView> view;
    DrawScene *scene = nullptr;
};

void rawSceneSteps(int count)
{
    const int side = gridSide(count);
    DrawScene scene;
    scene.setSceneRect(0, 0, sceneRectSize, sceneRectSize);
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    scene.setBackgroundBrush(QColor(243, 244, 248));
    scene.setGrid(true);
    const QRectF area = scene.workAreaRect();

    QElapsedTimer timer;
    timer.start();
    QList<QGraphicsItem *> items;
    items.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto *shape = new GraphicsShapeRectItem(QRect(-50, -50, 100, 100), false);
        shape->setPos(cellCentre(area, side, i));
        scene.addItem(shape);
        items.append(shape);
    }
    report("add", timer.nsecsElapsed(), count);

    timer.restart();
    for (QGraphicsItem *item : std::as_const(items))
        item->setSelected(true);
    const qsizetype selected = scene.selectedItems().size();
    report("select all", timer.nsecsElapsed(), count);

    timer.restart();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
    QCoreApplication::sendEvent(&scene, &press);
    QCoreApplication::sendEvent(&scene, &release);
    report("move selection (one key)", timer.nsecsElapsed(), count);

    QImage frame(1000, 1000, QImage::Format_ARGB32_Premultiplied);
    const auto paintFrame = [&scene, &frame, &area]() {
        frame.fill(Qt::black);
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, QRectF(frame.rect()), area);
    };
    timer.restart();
    paintFrame();
    report("paint one frame (selected)", timer.nsecsElapsed(), count);

    timer.restart();
    GraphicsItemGroup *group = scene.createGroup(items);
    report("group the selection", timer.nsecsElapsed(), count);
    group->setSelected(true);

    timer.restart();
    scene.removeAddItems(group);
    report("renormalise the group", timer.nsecsElapsed(), count);

    timer.restart();
    paintFrame();
    report("paint one frame (grouped)", timer.nsecsElapsed(), count);

    DrawView view(&scene);
    view.resize(1280, 800);
    timer.restart();
    const QImage shown = view.grab().toImage();
    report("paint the view (fit zoom)", timer.nsecsElapsed(), count);

    std::printf("items %d, selected %lld, frame %dx%d, view %s\n", count, static_cast<long long>(selected),
                frame.width(), frame.height(), shown.isNull() ? "not painted" : "painted");
}

// CPU time of this thread: on a shared machine the wall clock also counts
// the time spent waiting for a core.
qint64 threadCpuNs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Pages this thread touched for the first time so far.
long minorFaults()
{
    rusage usage {};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

struct AddTimes
{
    double wall = 0;
    double cpu = 0;
    long faults = 0;
};

// Where the add series puts its shapes. A new shape appears in the middle
// of the canvas and is restacked against the shapes it overlaps there
// before it moves to its place.
enum class AddLayout {
    // At the pitch 500 shapes have on the work area, around its middle,
    // whatever the count: each add overlaps the same one shape, so only the
    // count grows.
    SamePitch,
    // On the work area: the more shapes, the closer they sit (1 mm apart at
    // 10,000) and the more of them each add overlaps.
    WorkArea,
};

// Writes over a buffer twice the size of the last-level cache the system
// reports (128 MB at least). A run of few shapes would otherwise get the
// memory the run before it just freed, still in the caches, while the many
// shapes of a large run cannot all be there: the series would compare warm
// memory with cold instead of the work per shape. A buffer as large as the
// cache is not enough: part of what the small run left stays there.
size_t coldBufferBytes()
{
    const long reported = sysconf(_SC_LEVEL3_CACHE_SIZE);
    return std::max(size_t(128) << 20, reported > 0 ? 2 * size_t(reported) : 0);
}

void leaveCachesCold()
{
    static std::vector<unsigned char> buffer(coldBufferBytes());
    static unsigned char fill = 0;
    std::memset(buffer.data(), ++fill, buffer.size());
}

// Seconds to add count path items through the facade, each moved to its
// grid cell afterwards and left unselected, as the host adds pattern items.
// Every run starts with cold caches.
AddTimes addThroughFacade(int count, AddLayout layout)
{
    FacadeCanvas canvas;
    const QRectF area = canvas.scene->workAreaRect();
    const int side = gridSide(count);
    const QPointF centre(sceneRectSize / 2, sceneRectSize / 2);
    const double pitch = area.width() / gridSide(SeriesBase);
    const auto offsetOf = [&](int i) {
        if (layout == AddLayout::WorkArea)
            return cellCentre(area, side, i) - centre;
        return QPointF(i % side - side / 2, i / side - side / 2) * pitch;
    };
    QPainterPath path;
    path.addRect(QRectF(-50, -50, 100, 100));
    leaveCachesCold();

    QElapsedTimer timer;
    timer.start();
    const qint64 cpuStart = threadCpuNs();
    const long faultsStart = minorFaults();
    for (int i = 0; i < count; ++i) {
        QGraphicsItem *item = canvas.facade->addScenePathItem(path, true);
        item->setSelected(false);
        const QPointF offset = offsetOf(i);
        item->moveBy(offset.x(), offset.y());
    }
    return {timer.nsecsElapsed() / 1e9, (threadCpuNs() - cpuStart) / 1e9, minorFaults() - faultsStart};
}

AddTimes medianOf(std::vector<AddTimes> times)
{
    std::sort(times.begin(), times.end(), [](const AddTimes &a, const AddTimes &b) { return a.cpu < b.cpu; });
    return times[times.size() / 2];
}

// The median of several runs of a count: every count adds about 20,000
// shapes in all, so the small ones are not left to the noise of one run,
// and five runs at least.
AddTimes medianAdd(int count, AddLayout layout)
{
    const int runs = std::max(5, 20000 / count);
    std::vector<AddTimes> times;
    for (int r = 0; r < runs; ++r)
        times.push_back(addThroughFacade(count, layout));
    return medianOf(times);
}

void addSeries(int largest)
{
    std::printf("\nadd series through the facade at one pitch (baseline: %d items scaled linearly; goal: 10,000 in "
                "under 20x the time of %d; medians of CPU time of alternating runs)\n",
                SeriesBase, SeriesBase);
    std::printf("%8s %10s %10s %12s %14s %10s %10s %12s\n", "items", "wall (s)", "CPU (s)", "CPU us/item", "linear (s)",
                "ratio", "linear", "faults/item");
    // A first canvas of the largest count loads what every later one reuses
    // and leaves the heap grown to what the largest needs, kept by the
    // allocator: every count then runs on memory already in use, instead of
    // the small ones on memory the earlier parts left and the large ones
    // paying the system's first touch of fresh pages.
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
    addThroughFacade(largest, AddLayout::SamePitch);
    // Medians of alternating runs: every round runs every count once or, the
    // small ones, a few times, so that each count adds about 20,000 shapes
    // over the rounds. The machine's speed drifts over the seconds a series
    // takes; alternating, every count meets the drift alike, where a count
    // run after another met its own part of it.
    std::vector<int> counts;
    for (int count : {500, 1000, 2000, 5000, 10000}) {
        if (count <= largest)
            counts.push_back(count);
    }
    constexpr int Rounds = 7;
    std::vector<std::vector<AddTimes>> runs(counts.size());
    for (int round = 0; round < Rounds; ++round) {
        for (size_t c = 0; c < counts.size(); ++c) {
            for (int r = std::max(1, 20000 / (counts[c] * Rounds)); r > 0; --r)
                runs[c].push_back(addThroughFacade(counts[c], AddLayout::SamePitch));
        }
    }
    double base = 0;
    for (size_t c = 0; c < counts.size(); ++c) {
        const int count = counts[c];
        const AddTimes t = medianOf(runs[c]);
        if (count == SeriesBase)
            base = t.cpu;
        const double linear = base * count / SeriesBase;
        std::printf("%8d %10.3f %10.3f %12.1f %14.3f %9.1fx %9.1fx %12.2f\n", count, t.wall, t.cpu, t.cpu / count * 1e6,
                    linear, base > 0 ? t.cpu / base : 0.0, double(count) / SeriesBase, double(t.faults) / count);
        std::fflush(stdout);
    }
    if (largest >= 10000) {
        const AddTimes crowded = medianAdd(10000, AddLayout::WorkArea);
        std::printf("10,000 crowded on the work area (1 mm apart, each add overlapping up to 16): %.3f s, "
                    "%.1f us/item, %.1fx the one-pitch 500\n",
                    crowded.cpu, crowded.cpu / 10000 * 1e6, base > 0 ? crowded.cpu / base : 0.0);
    }
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void warmFrames(int count, int frames)
{
    FacadeCanvas canvas;
    const QRectF area = canvas.scene->workAreaRect();
    const int side = gridSide(count);
    for (int i = 0; i < count; ++i) {
        auto *shape = new GraphicsShapeRectItem(QRect(-50, -50, 100, 100), false);
        shape->setPos(cellCentre(area, side, i));
        canvas.scene->addItem(shape);
        shape->setSelected(true);
    }
    canvas.view->resize(1280, 800);
    canvas.view->fitInView(area, Qt::KeepAspectRatio);
    QImage image(canvas.view->size(), QImage::Format_ARGB32_Premultiplied);

    // One frame: a nudge of the whole selection (press and release, as one
    // user action) and the view painted again. The nudges alternate so the
    // shapes stay on the work area.
    std::vector<double> moveMs;
    std::vector<double> paintMs;
    std::vector<double> totalMs;
    std::vector<double> cpuMs;
    QElapsedTimer timer;
    for (int f = 0; f <= frames; ++f) {
        const Qt::Key key = f % 2 ? Qt::Key_Right : Qt::Key_Left;
        timer.start();
        const qint64 cpuStart = threadCpuNs();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas.scene, &press);
        QCoreApplication::sendEvent(canvas.scene, &release);
        // The scene's queued bookkeeping of the moved items belongs to the frame.
        QCoreApplication::processEvents();
        const qint64 moved = timer.nsecsElapsed();
        // Through the widget's paint event, as the screen gets it (the
        // view's own render() takes another path through the scene).
        static_cast<QWidget *>(canvas.view.get())->render(&image);
        const qint64 total = timer.nsecsElapsed();
        const qint64 cpu = threadCpuNs() - cpuStart;
        if (f == 0) {
            std::printf("\nwarm frames: %d selected items nudged and the %dx%d view repainted\n", count,
                        image.width(), image.height());
            std::printf("cold frame                   %8.2f ms (move %.2f, paint %.2f)\n", total / 1e6, moved / 1e6,
                        (total - moved) / 1e6);
            continue;
        }
        moveMs.push_back(moved / 1e6);
        paintMs.push_back((total - moved) / 1e6);
        totalMs.push_back(total / 1e6);
        cpuMs.push_back(cpu / 1e6);
    }
    const double frame = median(totalMs);
    std::printf("median warm frame (%2d)       %8.2f ms (move %.2f, paint %.2f)   goal %.0f ms, ratio %.2f\n", frames,
                frame, median(moveMs), median(paintMs), FrameGoalMs, frame / FrameGoalMs);
    std::printf("median warm frame, CPU time   %8.2f ms                          goal %.0f ms, ratio %.2f\n",
                median(cpuMs), FrameGoalMs, median(cpuMs) / FrameGoalMs);
    // Other work on a shared machine only ever slows a frame down: the
    // fastest one shows the canvas's own cost best when comparing builds.
    std::printf("fastest warm frame           %8.2f ms (move %.2f, paint %.2f)\n",
                *std::min_element(totalMs.begin(), totalMs.end()), *std::min_element(moveMs.begin(), moveMs.end()),
                *std::min_element(paintMs.begin(), paintMs.end()));
    std::printf("undo steps for %d nudges: %d\n", frames + 1, canvas.stack.count());
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int largestAdd = argc > 2 ? std::atoi(argv[2]) : 10000;
    const QByteArray only = argc > 3 ? QByteArray(argv[3]) : QByteArray();

    if (only.isEmpty() || only == "steps")
        rawSceneSteps(count);
    if (only.isEmpty() || only == "frames")
        warmFrames(count, 31);
    if (only.isEmpty() || only == "adds")
        addSeries(largestAdd);
    std::printf("\npeak memory %.1f MB", peakMemoryMB());
    if (only.isEmpty() || only == "adds")
        std::printf(" (of which %.0f MB the buffer that leaves the caches cold)", coldBufferBytes() / 1048576.0);
    std::printf("\n");
    return 0;
}
