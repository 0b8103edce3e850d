// Generates the mark data of a 100 mm field filled with hatched, text-like
// outlines and prints how fast the words come beside a memcpy of the same
// bytes, and how much memory it took beside the size of the output.

#include "PeakMemory.h"
#include "ThreadCpuTime.h"
#include "markdata/DataGeneration.h"
#include "markdata/GenerationEnvironment.h"
#include "markdata/MarkDataHeader.h"
#include "markdata/MarkWordBuffer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QTextStream>

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// An "E"-like glyph of 2 x 3 mm (scene units, 50 per mm): a comb outline
// with a hole, hatched by horizontal lines 0.02 mm apart that run across
// the solid parts, alternating direction so neighbouring lines join.
MarkItemView glyph(const QPointF &pos)
{
    MarkItemView item;
    item.shapeId = 14;
    item.pos = pos;
    item.width = 100;
    item.height = 150;
    const double w = 50, h = 75;
    item.polygons << QPolygonF({QPointF(-w, -h), QPointF(w, -h), QPointF(w, -h + 25), QPointF(-w + 25, -h + 25),
                                QPointF(-w + 25, -12), QPointF(w - 10, -12), QPointF(w - 10, 12),
                                QPointF(-w + 25, 12), QPointF(-w + 25, h - 25), QPointF(w, h - 25), QPointF(w, h),
                                QPointF(-w, h), QPointF(-w, -h)});
    item.polygons << QPolygonF({QPointF(-w + 8, -h + 8), QPointF(-w + 16, -h + 8), QPointF(-w + 16, h - 8),
                                QPointF(-w + 8, h - 8), QPointF(-w + 8, -h + 8)});
    QPolygonF fill;
    bool forward = true;
    for (double y = -h + 0.5; y < h; y += 1.0) {
        const bool bar = y < -h + 25 || (y > -12 && y < 12) || y > h - 25;
        const double x1 = bar ? w - (std::abs(y) < 12 ? 10 : 0) : -w + 25;
        // Left spine, minus the hole between x -42 and -34.
        const bool inHole = y > -h + 8 && y < h - 8;
        QList<QPair<double, double>> runs;
        if (inHole) {
            runs << qMakePair(-w, -w + 8.0) << qMakePair(-w + 16.0, x1);
        } else {
            runs << qMakePair(-w, x1);
        }
        if (!forward)
            std::reverse(runs.begin(), runs.end());
        for (const auto &r : runs) {
            if (forward)
                fill << QPointF(r.first, y) << QPointF(r.second, y);
            else
                fill << QPointF(r.second, y) << QPointF(r.first, y);
        }
        forward = !forward;
    }
    item.fillPoints = fill;
    return item;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    // Large blocks stay in the heap when freed, so the warm runs below reuse
    // mapped pages instead of faulting in fresh ones each time; on a virtual
    // machine a fresh page can cost more than the words written into it.
    mallopt(M_MMAP_THRESHOLD, 512 << 20);
    mallopt(M_TRIM_THRESHOLD, 1024 << 20);

    GenerationEnvironment::setDeviceParams({{QStringLiteral("$130"), 100}, {QStringLiteral("$CF07"), 1.0},
                                            {QStringLiteral("$CF08"), 1.0}, {QStringLiteral("$LATY"), 1},
                                            {QStringLiteral("$L101"), 4000}, {QStringLiteral("$L105"), 100},
                                            {QStringLiteral("$L108"), 100}, {QStringLiteral("$L110"), 80}});
    GenerationEnvironment::setWorkAreaSize(100);
    GenerationEnvironment::setSceneRectSize(50000);

    // 40 x 30 glyphs at 2.5 x 3.3 mm pitch fill the 100 mm field.
    QList<MarkItemView> items;
    const int cols = 40, rows = 30;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            items << glyph(QPointF(22500 + 62.5 + c * 125.0, 22500 + 82.5 + r * 165.0));
    qsizetype points = 0;
    for (const MarkItemView &i : items) {
        points += i.fillPoints.size();
        for (const QPolygonF &p : i.polygons)
            points += p.size();
    }

    const long before = peakMemoryKiB();
    QElapsedTimer timer;
    timer.start();
    DataGeneration gen;
    gen.setFieldSize(100);
    QJsonArray segments;
    MarkWordBuffer buffer = gen.genMarkData(items, segments, MarkDataHeader::BlockSize);
    const qsizetype wordCount = buffer.written();
    const double genSeconds = timer.nsecsElapsed() / 1e9;

    timer.restart();
    const QJsonObject job = MarkDataHeader::jobDescription(1, 0, 0.0, gen.estimatedTime(), segments);
    const QByteArray bytes = MarkDataHeader::assemble(job, buffer);
    const double packSeconds = timer.nsecsElapsed() / 1e9;

    const long afterGeneration = peakMemoryKiB();
    const QByteArray wordBytes = bytes.right(wordCount * 8);

    // The first run also pays for mapping fresh pages; the copy baseline
    // does not, so the figure compared with it is the best warm run.
    // Both are taken in CPU time of this thread.
    double warmSeconds = 1e300;
    for (int run = 0; run < 9; ++run) {
        QList<MarkItemView> again = items;
        QJsonArray moreSegments;
        DataGeneration warm;
        warm.setFieldSize(100);
        const double start = threadCpuSeconds();
        MarkWordBuffer warmWords = warm.genMarkData(again, moreSegments, MarkDataHeader::BlockSize);
        warmSeconds = std::min(warmSeconds, threadCpuSeconds() - start);
        if (warmWords.takeBytes().mid(MarkDataHeader::BlockSize) != wordBytes)
            return 2;
    }

    // Baseline: the same bytes copied into memory that is already mapped.
    QByteArray target(bytes.size(), '\0');
    double copySeconds = 1e300;
    for (int run = 0; run < 5; ++run) {
        const double start = threadCpuSeconds();
        std::memcpy(target.data(), bytes.constData(), size_t(bytes.size()));
        copySeconds = std::min(copySeconds, threadCpuSeconds() - start);
    }
    const double wordsPerSecond = wordCount / warmSeconds;
    const double copyWordsPerSecond = wordCount / copySeconds;
    const double grownMB = (afterGeneration - before) / 1024.0;
    const double outputMB = bytes.size() / 1048576.0;

    out << "items:             " << items.size() << " (" << points << " input points)\n";
    out << "words:             " << wordCount << " (" << bytes.size() << " bytes with header, " << segments.size()
        << " segments)\n";
    out << "generation:        " << QString::number(genSeconds, 'f', 3) << " s first run, "
        << QString::number(warmSeconds, 'f', 3) << " s best warm run (thread CPU time)\n";
    out << "rate:              " << QString::number(wordsPerSecond / 1e6, 'f', 2) << " M words/s; memcpy of the bytes "
        << QString::number(copyWordsPerSecond / 1e6, 'f', 1) << " M words/s; ratio "
        << QString::number(wordsPerSecond / copyWordsPerSecond, 'f', 3) << "\n";
    out << "header:            " << QString::number(packSeconds, 'f', 3) << " s\n";
    out << "estimated marking: " << QString::number(gen.estimatedTime(), 'f', 1) << " s\n";
    out << "peak memory:       " << afterGeneration / 1024 << " MB (" << before / 1024 << " MB before generating)\n";
    out << "memory grown:      " << QString::number(grownMB, 'f', 1) << " MB for " << QString::number(outputMB, 'f', 1)
        << " MB of output; ratio " << QString::number(grownMB / outputMB, 'f', 2) << "\n";
    return wordCount >= 1000000 ? 0 : 1;
}
