/*
 * Fills a picture pixel by pixel from sine curves, then paints rectangles and ellipses over it
 * from a generator with a fixed seed.
 */
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

// A picture as a photograph with printed shapes would be: smooth gradients
// under a number of flat ellipses and rectangles in random colours, the
// same for every run.
inline QImage photographLike(int width, int height, int regions)
{
    // Both coordinates are divided by the longer side, so the gradients are not stretched: at 2000
    // x 1000, u runs to almost 1 and v to almost 0.5.
    const int side = std::max(width, height);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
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
    // At one picture size, a higher count keeps the earlier shapes and paints more on top, since
    // the draws continue one sequence.
    for (int i = 0; i < regions; ++i) {
        const QColor colour = QColor::fromHsv(random.bounded(360), 120 + random.bounded(136), 80 + random.bounded(150));
        const double cx = random.bounded(double(width));
        const double cy = random.bounded(double(height));
        // Half extents from 10 to just under 90 pixels; a shape near the border is clipped by the
        // picture.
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
