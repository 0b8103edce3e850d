// Turns a 4000 x 4000 grey image at 1000 DPI (one line per pixel) into
// mark words and prints the pixel rate, the word count and the peak memory.

#include "PeakMemory.h"
#include "markdata/DataGeneration.h"
#include "markdata/GenerationEnvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>

#include <cmath>
#include <cstdio>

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
    item.dpi = 1000;
    item.fillIndex = 1;
    item.image.processed = testImage(side);
    item.image.mappedCornerPolygon = QPolygonF(QRectF(-side / 2 - 0.5, -side / 2 - 0.5, side, side));
    const long before = peakMemoryKiB();

    DataGeneration gen;
    gen.setFieldSize(110);
    gen.applySourceParams(1);
    QList<quint64> words;
    QJsonArray segments;
    double time = 0.0;
    QPointF current, working(32767.5, 32767.5);
    QElapsedTimer clock;
    clock.start();
    gen.genBitmapWords(current, item, words, segments, working, 65535.0, 110, true, false, false, time);
    const double seconds = clock.nsecsElapsed() / 1e9;
    const double pixels = double(side) * side;

    std::printf("image          %d x %d grey, DPI 1000 (pixel step 1), bidirectional rows\n", side, side);
    std::printf("words          %lld (%.1f MB), %lld segments\n", qint64(words.size()), words.size() * 8 / 1e6,
                qint64(segments.size()));
    std::printf("seconds        %.3f\n", seconds);
    std::printf("rate           %.1f Mpixel/s\n", pixels / seconds / 1e6);
    std::printf("marking time   %.1f s (estimate)\n", time);
    std::printf("peak memory    %ld kB (image and setup %ld kB)\n", peakMemoryKiB(), before);
    return 0;
}
