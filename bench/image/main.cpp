// Raster processing of a 4000 x 4000 picture: the dithering into dots in
// each dot mode, the image a bitmap run marks, and the contour tracing of
// its file; then the operator's adjustments (contrast, brightness, invert)
// of an 800 x 600 picture on the canvas, each of which the window waits
// for. Prints pixels per second of each, the slowest adjustment in
// milliseconds and the peak memory.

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
    // An adjustment the operator makes rebuilds the picture the canvas
    // shows; the window is held while it runs.
    const QString small = dir.filePath(QStringLiteral("adjust.png"));
    if (!testImage(800).copy(0, 0, 800, 600).save(small))
        return 1;
    GraphicsImgShape picture(small, true);
    s_imageParam adjust = picture.imageParam();
    qint64 slowest = 0;
    const int rounds = 10;
    timer.start();
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer one;
        one.start();
        adjust.constrast = 1.0 + 0.05 * (i + 1);
        picture.setImageParam(adjust);
        adjust.brightness = 3 * (i + 1);
        picture.setImageParam(adjust);
        adjust.bReversal = !adjust.bReversal;
        picture.setImageParam(adjust);
        slowest = qMax(slowest, one.elapsed());
    }
    const qint64 adjustPixels = qint64(800) * 600 * 3 * rounds;
    report("adjustments of 800 x 600", adjustPixels, timer.elapsed());
    std::printf("slowest round of three adjustments %lld ms\n", slowest);
    std::printf("peak memory %.1f MB\n", peakMemoryMB());
    return 0;
}
