// Extracts the colour contour groups of a generated 2000 x 2000 picture
// (smooth gradients under a few hundred flat regions, as a photograph with
// printed shapes would be) and prints the time of each stage, the group and
// point counts and the peak memory.

#include "PeakMemory.h"
#include "imported/ColorClusterContours.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <cmath>
#include <cstdio>

namespace {

QImage photographLike(int side, int regions)
{
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const double u = double(x) / side;
            const double v = double(y) / side;
            const int r = int(180 + 60 * std::sin(3 * u + 1));
            const int g = int(170 + 50 * std::cos(4 * v));
            const int b = int(160 + 70 * std::sin(2 * (u + v)));
            line[x] = qRgb(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255));
        }
    }
    QRandomGenerator random(20261214);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < regions; ++i) {
        const QColor colour = QColor::fromHsv(random.bounded(360), 120 + random.bounded(136), 80 + random.bounded(150));
        const double cx = random.bounded(double(side));
        const double cy = random.bounded(double(side));
        const double rx = 10 + random.bounded(80.0);
        const double ry = 10 + random.bounded(80.0);
        painter.setBrush(colour);
        if (i % 2)
            painter.drawEllipse(QPointF(cx, cy), rx, ry);
        else
            painter.drawRect(QRectF(cx - rx, cy - ry, 2 * rx, 2 * ry));
    }
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int side = 2000;
    const QImage image = photographLike(side, 300);

    ColorClusterContours::StageTimes times;
    const ContourGroups groups = ColorClusterContours().extract(image, 9, 100.0, &times);
    qsizetype contours = 0;
    qsizetype points = 0;
    for (const ContourGroup &group : groups) {
        contours += group.size();
        for (const QList<QPointF> &contour : group)
            points += contour.size();
    }
    std::printf("picture        %d x %d, 300 flat regions\n", side, side);
    std::printf("conversion     %.3f s\n", times.conversion);
    std::printf("k-means        %.3f s\n", times.clustering);
    std::printf("clean-up+trace %.3f s (9 clusters)\n", times.tracing);
    std::printf("total          %.3f s\n", times.conversion + times.clustering + times.tracing);
    std::printf("result         %lld groups, %lld contours, %lld points\n", qlonglong(groups.size()),
                qlonglong(contours), qlonglong(points));
    std::printf("peak memory    %.1f MB\n", peakMemoryMB());
    return 0;
}
