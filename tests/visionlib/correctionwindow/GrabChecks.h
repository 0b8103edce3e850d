#pragma once

#include <QColor>
#include <QDir>
#include <QImage>

// Set VISION_GRAB_DIR to keep the pictures the cases grab, for a look.
inline void keepGrab(const QImage &image, const QString &name)
{
    const QString folder = qEnvironmentVariable("VISION_GRAB_DIR");
    if (!folder.isEmpty())
        image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

inline bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}
inline bool isBlue(QRgb pixel)
{
    return qBlue(pixel) > 200 && qGreen(pixel) < 60 && qRed(pixel) < 60;
}
