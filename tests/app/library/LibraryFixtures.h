#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cmath>

// Small files written by the tests and a readable form of the paths the
// readers give.
namespace LibraryFixtures {

inline QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(bytes);
    return path;
}

// Each subpath as "(x,y) (x,y) ...", coordinates rounded to 0.01 and -0
// printed as 0, so that a failing comparison shows the drawing.
inline QStringList describe(const QPainterPath &path)
{
    QStringList lines;
    for (const QPolygonF &polygon : path.toSubpathPolygons()) {
        QStringList points;
        for (const QPointF &p : polygon) {
            const double x = std::round(p.x() * 100) / 100 + 0.0;
            const double y = std::round(p.y() * 100) / 100 + 0.0;
            points << QStringLiteral("(%1,%2)").arg(x).arg(y);
        }
        lines << points.join(QLatin1Char(' '));
    }
    return lines;
}

// Pixels with any opacity.
inline int opaquePixels(const QImage &image)
{
    int count = 0;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x)
            count += qAlpha(argb.pixel(x, y)) > 0 ? 1 : 0;
    }
    return count;
}

} // namespace LibraryFixtures
