// Raster processing of a 4000 x 4000 picture: the dithering into dots in
// each dot mode, the image a bitmap run marks, and the contour tracing of
// its file. Prints pixels per second of each and the peak memory.

#include "PeakMemory.h"
#include "imported/GraphicsImgShape.h"
#include "imported/RasterProcessing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>

namespace {

// Soft rings over a ramp in colour: errors spread in every direction and
// the dark rings give many contours.
QImage testImage(int side)
{
    QImage img(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const double r = std::hypot(x - side / 2, y - side / 2);
            const double v = 127.5 + 90.0 * std::sin(r / 37.0) + 30.0 * ((x + y) / double(2 * side) - 0.5);
            const int g = int(qBound(0.0, v, 255.0));
            line[x] = qRgb(g, qMin(255, g + 20), qMax(0, g - 20));
        }
    }
    return img;
}

void report(const char *what, qint64 pixels, qint64 ms)
{
    const double seconds = qMax<qint64>(ms, 1) / 1000.0;
    std::printf("%-34s %8.3f s  %8.2f Mpixel/s\n", what, seconds, pixels / seconds / 1e6);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qSetMessagePattern(QStringLiteral("%{if-warning}%{message}%{endif}"));
    const int side = 4000;
    const qint64 pixels = qint64(side) * side;
    const QImage image = testImage(side);
    std::printf("image %d x %d (%lld pixels)\n", side, side, pixels);

    // At 1270 DPI a source pixel is one dot: the dithers see every pixel.
    const struct
    {
        int mode;
        const char *name;
    } modes[] = {{1, "ditherImageToDots Atkinson"},
                 {3, "ditherImageToDots Floyd-Steinberg"},
                 {4, "ditherImageToDots Stucki"},
                 {5, "ditherImageToDots Jarvis-Judice-Ninke"},
                 {6, "ditherImageToDots undithered"}};
    QElapsedTimer timer;
    for (const auto &m : modes) {
        ImageDotData dots;
        timer.start();
        RasterProcessing::ditherImageToDots(image, 1270, m.mode, dots, 128);
        report(m.name, pixels, timer.elapsed());
        if (dots.rows.size() != side)
            return 1;
    }

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bench.png"));
    if (!image.save(file))
        return 1;
    GraphicsImgShape shape(file, true);
    MARK_PARAM mark = shape.baseParam();
    mark.DPI = 1270;
    shape.setBaseParam(mark);
    timer.start();
    const QImage processed = shape.processedImage();
    report("processedImage (Atkinson, 1270 DPI)", pixels, timer.elapsed());
    if (processed.size() != image.size())
        return 1;

    timer.start();
    const QPainterPath contours = RasterProcessing::imageToContourPath(file, 128);
    report("imageToContourPath", pixels, timer.elapsed());
    std::printf("contour sub-paths %lld\n", qint64(contours.toSubpathPolygons().size()));
    std::printf("peak memory %.1f MB\n", peakMemoryMB());
    return 0;
}
