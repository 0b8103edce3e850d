// Turns a 4000 x 4000 grey image at 1270 DPI (one line per pixel; another
// DPI as the first argument) into mark words and prints the pixel rate beside a plain walk that writes one
// word per pixel, the word count and the peak memory.

#include "PeakMemory.h"
#include "ThreadCpuTime.h"
#include "markdata/DataGeneration.h"
#include "markdata/GenerationEnvironment.h"
#include "markdata/MarkWord.h"
#include "markdata/MarkWordBuffer.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// A photo-like picture: soft rings over a diagonal ramp, so runs are a few
// pixels long and the encoder writes often.
QImage testImage(int side)
{
    QImage img(side, side, QImage::Format_Grayscale8);
    for (int y = 0; y < side; ++y) {
        uchar *line = img.scanLine(y);
        for (int x = 0; x < side; ++x) {
            const double r = std::hypot(x - side / 2, y - side / 2);
            const double v = 127.5 + 60.0 * std::sin(r / 9.0) + 60.0 * ((x + y) / double(2 * side) - 0.5);
            line[x] = uchar(qBound(0.0, v, 255.0));
        }
    }
    return img;
}

// Memory for the words, mapped and touched ahead, so that neither the
// generator nor the baseline pays for fresh pages.
void warmUp(MarkWordBuffer &words, qsizetype count)
{
    words.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        words << quint64(0);
    words.clear(); // keeps the capacity
}

// Baseline: one word per pixel, straight from a linear map of the pixel
// position. Returns the thread CPU seconds.
double plainWalkSeconds(const QImage &image, double scale, double offset, MarkWordBuffer &words)
{
    const double start = threadCpuSeconds();
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            words << MarkWord::point(MarkWord::MarkedMove, offset + x * scale, offset + y * scale, line[x]);
    }
    const double seconds = threadCpuSeconds() - start;
    if (words.written() != qsizetype(image.width()) * image.height())
        std::abort();
    return seconds;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int side = 4000;
    GenerationEnvironment::setDeviceParams({{QStringLiteral("$130"), 110},
                                            {QStringLiteral("$CF07"), 1.0},
                                            {QStringLiteral("$CF08"), 1.0},
                                            {QStringLiteral("$LATY"), 1},
                                            {QStringLiteral("$L101"), 4000.0}});
    GenerationEnvironment::setWorkAreaSize(110);
    GenerationEnvironment::setSceneRectSize(55000);
    GenerationEnvironment::setUnitName(QStringLiteral("mm"));

    MarkItemView item;
    item.shapeId = 12;
    item.pos = QPointF(27500, 27500);
    item.width = side;
    item.height = side;
    item.dpi = argc > 1 ? std::atof(argv[1]) : 1270.0;
    item.fillIndex = 1;
    item.image.processed = testImage(side);
    item.image.mappedCornerPolygon = QPolygonF(QRectF(-side / 2 - 0.5, -side / 2 - 0.5, side, side));
    const long before = peakMemoryKiB();

    DataGeneration gen;
    gen.setFieldSize(110);
    gen.applySourceParams(1);
    const double pixels = double(side) * side;
    // Both write into the buffer a mark run writes into.
    MarkWordBuffer words;
    warmUp(words, qsizetype(pixels));
    // The two alternate and each keeps its best run, so a busy machine
    // slows neither more than the other.
    double walkSeconds = 1e300, seconds = 1e300;
    QJsonArray segments;
    double time = 0.0;
    for (int run = 0; run < 5; ++run) {
        words.clear();
        // A pixel is 1/50 mm; 65535 galvo units span 110 mm.
        walkSeconds =
            std::min(walkSeconds, plainWalkSeconds(item.image.processed, 65535.0 / 110.0 / 50.0, 1000.0, words));
        words.clear();
        segments = QJsonArray();
        time = 0.0;
        QPointF current, working(32767.5, 32767.5);
        const double start = threadCpuSeconds();
        gen.genBitmapWords(current, item, words, segments, working, 65535.0, 110, true, false, false, time);
        seconds = std::min(seconds, threadCpuSeconds() - start);
    }
    const double rate = pixels / seconds;
    const double walkRate = pixels / walkSeconds;

    const double wordCount = double(words.written());
    std::printf("image          %d x %d grey, DPI %g (pitch %.4g pixels), bidirectional rows\n", side, side, item.dpi,
                1270.0 / item.dpi);
    std::printf("words          %.0f (%.1f MB), %lld segments\n", wordCount, wordCount * 8 / 1e6,
                qint64(segments.size()));
    std::printf("seconds        %.3f (best of 5, thread CPU time, into memory touched ahead)\n", seconds);
    std::printf("rate           %.1f Mpixel/s, %.1f M words/s\n", rate / 1e6, wordCount / seconds / 1e6);
    std::printf("plain walk     %.3f s, %.1f Mpixel/s (one word per pixel)\n", walkSeconds, walkRate / 1e6);
    std::printf("ratio          %.2f of the plain walk's pixel rate\n", rate / walkRate);
    std::printf("marking time   %.1f s (estimate)\n", time);
    std::printf("peak memory    %ld kB (image and setup %ld kB)\n", peakMemoryKiB(), before);
    return 0;
}
