// Extracts the colour contour groups of a generated 3000 x 2000 picture
// (smooth gradients under a few hundred flat regions, as a photograph with
// printed shapes would be), then runs the colour-marking page's pipeline on
// them as it runs before every marking: merging by colour at 4.0, the main
// colour of every contour matched to a library on the pool, reading order
// and label placement. Prints the time of each stage, the counts, the
// contour rate and the peak memory.

#include "MarkColours/ColourGrouping.h"
#include "MarkColours/ColourMatching.h"
#include "MarkColours/ContourLayout.h"
#include "PeakMemory.h"
#include "PhotographLike.h"
#include "imported/ColorClusterContours.h"

#include <QElapsedTimer>
#include <QMap>

#include <algorithm>
#include <QtConcurrent/QtConcurrentMap>

#include <QGuiApplication>
#include <QImage>
#include <QPainterPath>

#include <cmath>
#include <cstdio>

namespace {

// A library of twelve hues, as a shop's colour list might hold.
QMap<int, colourParam> library()
{
    QMap<int, colourParam> entries;
    for (int i = 0; i < 12; ++i) {
        colourParam e;
        e.name = QString::number(i);
        e.color = QColor::fromHsv(i * 30, 200, 200);
        entries.insert(i, e);
    }
    return entries;
}

double secondsOf(QElapsedTimer &timer)
{
    const double s = timer.nsecsElapsed() / 1e9;
    timer.restart();
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int width = 3000;
    const int height = 2000;
    const QImage image = photographLike(width, height, 300);

    ColorClusterContours::StageTimes times;
    const ContourGroups groups = ColorClusterContours().extract(image, 9, 100.0, &times);
    qsizetype contours = 0;
    qsizetype points = 0;
    for (const ContourGroup &group : groups) {
        contours += group.size();
        for (const QList<QPointF> &contour : group)
            points += contour.size();
    }
    std::printf("picture        %d x %d, 300 flat regions\n", width, height);
    std::printf("conversion     %.3f s\n", times.conversion);
    std::printf("k-means        %.3f s\n", times.clustering);
    std::printf("clean-up+trace %.3f s (9 clusters)\n", times.tracing);
    std::printf("total          %.3f s\n", times.conversion + times.clustering + times.tracing);
    std::printf("result         %lld groups, %lld contours, %lld points\n", qlonglong(groups.size()),
                qlonglong(contours), qlonglong(points));

    // The page's pipeline after tracing.
    QElapsedTimer timer;
    timer.start();
    const ColourGrouping::Groups merged = ColourGrouping::mergeContoursByColor(image, groups, 4.0);
    const double mergeTime = secondsOf(timer);

    const QMap<int, colourParam> entries = library();
    QList<QPainterPath> paths;
    for (const ColourGrouping::Group &group : merged)
        paths << ColourGrouping::contourGroupPath(group);
    const QList<int> matched = QtConcurrent::blockingMapped(paths, [&](const QPainterPath &path) {
        return ColourMatching::matchIndex(entries, ColourGrouping::extractMainColorFromContour(image, path));
    });
    const double colourTime = secondsOf(timer);

    const QList<int> order = ContourLayout::readingOrder(merged);
    const double orderTime = secondsOf(timer);

    QList<QPainterPath> ordered;
    for (int index : order)
        ordered << paths.at(index);
    const QList<QPointF> labels = ContourLayout::placeLabels(ordered);
    const double labelTime = secondsOf(timer);

    const double pipeline = mergeTime + colourTime + orderTime + labelTime;
    std::printf("merge at 4.0   %.3f s (%lld groups -> %lld contours)\n", mergeTime, qlonglong(groups.size()),
                qlonglong(merged.size()));
    std::printf("main colours   %.3f s (%lld matched on the pool)\n", colourTime,
                qlonglong(std::count_if(matched.cbegin(), matched.cend(), [](int k) { return k >= 0; })));
    std::printf("reading order  %.3f s\n", orderTime);
    std::printf("labels         %.3f s (%lld placed)\n", labelTime, qlonglong(labels.size()));
    std::printf("pipeline       %.3f s, %.0f contours/s\n", pipeline, pipeline > 0 ? merged.size() / pipeline : 0.0);
    std::printf("peak memory    %.1f MB\n", peakMemoryMB());
    return 0;
}
