#pragma once

#include "codes/ZintEncoder.h"

#include <QImage>
#include <QPainter>
#include <QList>
#include <QPainterPath>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace BarcodeTest {

// Bounding rectangles of the path's sub-paths, in path order.
inline QList<QRectF> subpathRects(const QPainterPath &path)
{
    QList<QRectF> rects;
    for (const QPolygonF &polygon : path.toSubpathPolygons())
        rects << polygon.boundingRect();
    return rects;
}

inline bool near(double a, double b, double tolerance = 1e-6)
{
    return std::abs(a - b) <= tolerance;
}

// One (start column, length) per run of dark modules in a row.
inline QList<QPair<int, int>> runs(const ZintSymbol &symbol, int row)
{
    QList<QPair<int, int>> out;
    for (int column = 0; column < symbol.width; ++column) {
        if (!symbol.isDark(row, column))
            continue;
        int k = 1;
        while (symbol.isDark(row, column + k))
            ++k;
        out << qMakePair(column, k);
        column += k - 1;
    }
    return out;
}

// The polygons filled black on white, scaled so that one unit of the
// polygons is pixelsPerUnit pixels, with a margin of quiet pixels round them.
inline QImage rasterise(const QList<QPolygonF> &polygons, double pixelsPerUnit, double margin)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const QPolygonF &polygon : polygons)
        path.addPolygon(polygon);
    const QRectF box = path.boundingRect();
    const QSize size(int(std::ceil(box.width() * pixelsPerUnit + 2 * margin)),
                     int(std::ceil(box.height() * pixelsPerUnit + 2 * margin)));
    QImage image(size, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(margin, margin);
    painter.scale(pixelsPerUnit, pixelsPerUnit);
    painter.translate(-box.topLeft());
    painter.fillPath(path, Qt::black);
    return image;
}

} // namespace BarcodeTest
