#pragma once

#include "../markdata/MarkTestSupport.h"

#include "markdata/DataGeneration.h"
#include "markdata/MarkItemView.h"
#include "markdata/MarkWord.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

// Image items on the flat test device: the item sits at the work-area
// centre, so a pixel's scene offset from the image centre times 13.107 is
// its galvo offset from 32767.5.
namespace BitmapTest {

const QPointF Centre(25000, 25000);
constexpr double GalvoPerSceneUnit = 13.107;

// Greys as rows of values, one image row per list.
inline QImage greyImage(const QList<QList<int>> &rows)
{
    const int h = int(rows.size());
    const int w = h ? int(rows.first().size()) : 0;
    QImage img(w, h, QImage::Format_Grayscale8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.scanLine(y)[x] = uchar(rows[y][x]);
    return img;
}

inline QImage uniform(int w, int h, int grey)
{
    QImage img(w, h, QImage::Format_Grayscale8);
    img.fill(grey);
    return img;
}

inline MarkItemView imageItem(const QImage &img, int imgMode = 0)
{
    MarkItemView item;
    item.shapeId = 12;
    item.pos = Centre;
    item.width = img.width();
    item.height = img.height();
    item.dpi = 1270; // one pixel per line and column
    item.powerMin = 60;
    item.powerMax = 100;
    item.image.processed = img;
    item.image.imgMode = imgMode;
    // Half a pixel around the pixel positions -(w / 2) .. w - 1 - w / 2.
    item.image.mappedCornerPolygon =
        QPolygonF(QRectF(-(img.width() / 2) - 0.5, -(img.height() / 2) - 0.5, img.width(), img.height()));
    return item;
}

struct Output
{
    QList<quint64> words;
    QJsonArray segments;
    double time = 0.0;
    QPointF last;
};

inline Output generate(const MarkItemView &item, DataGeneration *given = nullptr)
{
    DataGeneration local;
    DataGeneration &gen = given ? *given : local;
    gen.applySourceParams(item.source);
    gen.setMarkSpeed(item.speed);
    Output out;
    QPointF working(32767.5, 32767.5);
    gen.genBitmapWords(out.last, item, out.words, out.segments, working, 65535.0, gen.fieldWidth(), true, false,
                       false, out.time);
    return out;
}

// Pixel index of a galvo coordinate along an image side of the given size.
inline int pixelOf(int galvo, int size)
{
    return int(std::lround((galvo - 32767.5) / GalvoPerSceneUnit)) + size / 2;
}

inline QByteArray json(const QJsonArray &a)
{
    return QJsonDocument(a).toJson(QJsonDocument::Compact);
}

} // namespace BitmapTest
