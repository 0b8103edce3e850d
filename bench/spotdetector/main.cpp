// Times RedDotDetector::detectRedBlueLaserDots on 2592 x 1944 RGB32 frames
// (a grey workpiece with a faint texture) holding both spots, the red spot
// only, and no spot.
#include "RedDotDetector.h"

#include <QGuiApplication>
#include <QPainter>

#include <cmath>
#include <cstdio>

#include "BestOf.h"
#include "PeakMemory.h"

namespace {

QImage workpiece(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Low saturation everywhere: a metal part under white light.
            const int shade = 110 + int(40 * std::sin(x * 0.004) * std::cos(y * 0.005)) + ((x * 7 + y * 13) % 9);
            // The shade stays between 70 and 158, so the added 4 and 2 cannot overflow a channel.
            // At x = 0, y = 0 it is 110 and the pixel is (110, 114, 112).
            line[x] = qRgb(shade, shade + 4, shade + 2);
        }
    }
    return image;
}

// Paints into the caller's image. QImage copies share pixels until one is written to, so the frame
// it was copied from stays unchanged.
void spot(QImage &image, QPointF center, const QColor &colour)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(center, 14, 14);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const int width = 2592;
    const int height = 1944;
    const QImage none = workpiece(width, height);
    QImage redOnly = none;
    spot(redOnly, QPointF(1400, 900), QColor(255, 30, 20));
    QImage both = redOnly;
    // The centres lie 100 px apart in x and 80 in y, so the true distance is about 128.06 px, the
    // figure to hold the printed one against.
    spot(both, QPointF(1300, 980), QColor(20, 60, 255));

    struct Case
    {
        const char *name;
        const QImage *frame;
    };
    const Case cases[] = {{"both spots", &both}, {"red spot only", &redOnly}, {"no spot", &none}};

    const int runs = 5;
    std::printf("frames          %d x %d RGB32, best of %d runs\n", width, height, runs);
    int found = 0;
    for (const Case &c : cases) {
        QImage annotated;
        double distance = -1;
        const double ms = bestMilliseconds(runs, [&] {
            // A new detector for each run, so its construction is timed too and no member state
            // passes between runs.
            RedDotDetector detector;
            found += detector.detectRedBlueLaserDots(*c.frame, annotated, distance);
        });
        std::printf("%-15s %.1f ms/frame  %.1f frames/s  distance %.2f px\n", c.name, ms, 1000 / ms, distance);
    }
    std::printf("peak memory     %.1f MB\n", peakMemoryMB());
    // The sum runs over all three cases. Success means five detections in total, as when each run
    // on both spots adds one and the other two frames add none.
    return found == runs ? 0 : 1;
}
