#pragma once

#include "imported/GraphicsColorImgShape.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace ColourImageTest {

// Flat colours only: antialiased edges would add shades of their own.
inline QImage whitePicture(int width = 200, int height = 200)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A black disc of the given radius on white, centred in the picture.
inline QImage discPicture(int side = 200, double radius = 50)
{
    QImage image = whitePicture(side, side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath disc;
    disc.addEllipse(QPointF(side / 2.0, side / 2.0), radius, radius);
    painter.fillPath(disc, Qt::black);
    return image;
}

// Writes the picture as PNG into the folder; the file's path.
inline QString writePicture(const QString &folder, const QString &name, const QImage &image)
{
    const QString path = QDir(folder).filePath(name);
    return image.save(path, "PNG") ? path : QString();
}

// The red of group 0's overlay pen: hue 0, saturation 255, value 200.
inline bool isGroupZeroRed(const QColor &c)
{
    return c.red() > 120 && c.green() < 90 && c.blue() < 90;
}

} // namespace ColourImageTest
