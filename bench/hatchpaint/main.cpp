// Times the canvas painting 10,000 squares of 1 mm, each hatched every
// 0.005 mm (200 lines a square, two million in all), in a 1280 x 800 view:
//  - every line drawn, as the canvas painted a hatch before it was thinned
//    to what the zoom can show;
//  - thinned: the first frame at a zoom (the thinning made), a frame of a
//    drag (the view moved by 40 pixels, the thinning kept), and the same at
//    closer zooms, down to one where the lines lie pixels apart and each
//    is drawn.
// A frame is the view's viewport painted into a picture, as a repaint
// paints it. The hatch points are never touched: their count is printed
// before and after.
//
// Usage: bench_hatchpaint [squares per side] (default 100).

#include "BestOf.h"
#include "PeakMemory.h"
#include "canvas/items/GraphicsShapeRectItem.h"
#include "canvas/items/ItemPainting.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr double UnitsPerMm = 50.0;
constexpr double Side = 1.0 * UnitsPerMm;
constexpr double Pitch = 2.0 * UnitsPerMm;
constexpr double Spacing = 0.005 * UnitsPerMm;
constexpr double FrameGoalMs = 100.0;

// The hatch the fill makes for a square at 0°: lines across it, Spacing
// apart, the first half a spacing in. Each square has a copy of its own,
// as a fill made for each leaves it.
QList<QPointF> squareHatch()
{
    QList<QPointF> points;
    for (double y = -Side / 2 + Spacing / 2; y < Side / 2; y += Spacing)
        points << QPointF(-Side / 2, y) << QPointF(Side / 2, y);
    return points;
}

qsizetype hatchPoints(const std::vector<GraphicsShapeRectItem *> &items)
{
    qsizetype count = 0;
    for (const GraphicsShapeRectItem *item : items)
        count += item->fillPoints.size();
    return count;
}

// The lines the last frame drew of the hatch: the kept ones where thinned.
qsizetype shownLines(const std::vector<GraphicsShapeRectItem *> &items, const QRectF &seen)
{
    qsizetype count = 0;
    for (const GraphicsShapeRectItem *item : items) {
        if (!seen.intersects(item->sceneBoundingRect()))
            continue;
        const bool thinned = item->m_shownHatch && !item->m_shownHatch->whole;
        count += (thinned ? item->m_shownHatch->points.size() : item->fillPoints.size()) / 2;
    }
    return count;
}

double frameMs(QGraphicsView &view, QImage &picture)
{
    QElapsedTimer timer;
    timer.start();
    QPainter painter(&picture);
    view.viewport()->render(&painter);
    painter.end();
    return timer.nsecsElapsed() * 1e-6;
}

void row(const char *what, double ms, qsizetype lines)
{
    std::printf("%-44s %10.1f ms %12lld lines drawn  %s\n", what, ms, static_cast<long long>(lines),
                ms <= FrameGoalMs ? "within 100 ms" : "OVER 100 ms");
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int side = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;

    QGraphicsScene scene;
    std::vector<GraphicsShapeRectItem *> items;
    items.reserve(size_t(side) * side);
    const QList<QPointF> hatch = squareHatch();
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            auto *item = new GraphicsShapeRectItem(QRect(-int(Side / 2), -int(Side / 2), int(Side), int(Side)), false);
            item->fillParam1.enableOutline = true;
            item->fillPoints = QList<QPointF>(hatch.cbegin(), hatch.cend());
            item->setPos(column * Pitch, row * Pitch);
            scene.addItem(item);
            items.push_back(item);
        }
    }
    const qsizetype pointsBefore = hatchPoints(items);
    std::printf("hatch paint benchmark: %d squares of %.0f mm, hatched every %.3f mm: %lld lines\n",
                side * side, Side / UnitsPerMm, Spacing / UnitsPerMm, static_cast<long long>(pointsBefore / 2));

    QGraphicsView view(&scene);
    view.setRenderHint(QPainter::Antialiasing, true);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(1280, 800);
    view.setSceneRect(scene.itemsBoundingRect().adjusted(-4000, -4000, 4000, 4000));
    view.show();
    QImage picture(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    const auto seen = [&view] { return view.mapToScene(view.viewport()->rect()).boundingRect(); };

    // Fitted: the whole field in view.
    view.fitInView(scene.itemsBoundingRect(), Qt::KeepAspectRatio);
    const double fitted = view.transform().m11();
    std::printf("fitted zoom %.3f pixels a unit: a square %.1f pixels, %.0f lines a pixel\n", fitted, Side * fitted,
                1.0 / (Spacing * fitted));

    ItemPainting::setHatchThinning(false);
    const double every = bestMilliseconds(2, [&] { frameMs(view, picture); });
    row("before: every line drawn, fitted", every, shownLines(items, seen()));
    ItemPainting::setHatchThinning(true);

    // The thinning alone, at the fitted zoom's cells, for every square.
    {
        const double cell = std::ldexp(1.0, int(std::floor(std::log2(0.5 / fitted))));
        qsizetype keptPoints = 0;
        const double ms = bestMilliseconds(3, [&] {
            keptPoints = 0;
            QList<QPointF> kept;
            QList<qsizetype> at;
            for (const GraphicsShapeRectItem *item : items) {
                ItemPainting::thinHatch(item->fillPoints, cell, {}, kept, at);
                keptPoints += kept.size();
            }
        });
        row("thinning alone, fitted cells", ms, keptPoints / 2);
    }

    // The zooms an operator walks through from the fitted view, in to the
    // lines a pixel apart and out again. The first frame at the fitted zoom
    // is the first that thins; each later first frame thins again what the
    // zoom before had thinned.
    const double zooms[] = {1.0, 4.0, 16.0, 64.0, 1.0 / (Spacing * fitted), 1.0};
    for (double zoom : zooms) {
        view.resetTransform();
        view.scale(fitted * zoom, fitted * zoom);
        view.centerOn(items.at(items.size() / 2 + side / 2));
        const double first = frameMs(view, picture);
        char label[96];
        std::snprintf(label, sizeof label, "after: zoom x%.0f, first frame", zoom);
        row(label, first, shownLines(items, seen()));
        // A drag: the view moves by 40 pixels a frame.
        std::vector<double> drags;
        for (int step = 0; step < 5; ++step) {
            view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->value() + 40);
            drags.push_back(frameMs(view, picture));
        }
        std::sort(drags.begin(), drags.end());
        std::snprintf(label, sizeof label, "after: zoom x%.0f, drag frame (median of 5)", zoom);
        row(label, drags.at(drags.size() / 2), shownLines(items, seen()));
    }
    const qsizetype pointsAfter = hatchPoints(items);
    std::printf("hatch points before %lld, after %lld: %s\n", static_cast<long long>(pointsBefore),
                static_cast<long long>(pointsAfter), pointsBefore == pointsAfter ? "unchanged" : "CHANGED");
    std::printf("peak memory %.1f MB\n", peakMemoryMB());
    return pointsBefore == pointsAfter ? 0 : 1;
}
