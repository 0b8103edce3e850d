#pragma once

#include <QImage>
#include <QString>

#include <cmath>

// Empty when a thinned painting inks the same places as one with every line
// drawn, give or take a pixel at the edges, and about as much ink; else where
// they part. At least `leastArea` pixels must be inked, so that a blank pair
// does not pass.
inline QString sameInk(const QImage &thinned, const QImage &every, qsizetype leastArea = 200)
{
    const auto inked = [](const QImage &image, int x, int y) {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < 160;
    };
    const auto near = [&inked](const QImage &image, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (inked(image, x + dx, y + dy))
                    return true;
            }
        }
        return false;
    };
    qsizetype inkedEvery = 0;
    // Ink summed over the picture: a thinned hatch whose lines leave
    // stripes between them is paler (edges, a cell short, a little).
    double inkThinned = 0;
    double inkEvery = 0;
    for (int y = 0; y < every.height(); ++y) {
        for (int x = 0; x < every.width(); ++x) {
            inkThinned += 255 - qGray(thinned.pixel(x, y));
            inkEvery += 255 - qGray(every.pixel(x, y));
            inkedEvery += inked(every, x, y) ? 1 : 0;
            if (inked(every, x, y) && !near(thinned, x, y))
                return QStringLiteral("(%1, %2) lost").arg(x).arg(y);
            if (inked(thinned, x, y) && !near(every, x, y))
                return QStringLiteral("(%1, %2) added").arg(x).arg(y);
        }
    }
    if (inkedEvery < leastArea)
        return QStringLiteral("only %1 pixels inked").arg(inkedEvery);
    if (std::abs(inkThinned - inkEvery) > 0.1 * inkEvery)
        return QStringLiteral("ink %1 where every line gives %2").arg(inkThinned).arg(inkEvery);
    return {};
}
