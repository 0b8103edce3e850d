#pragma once

#include "imported/GraphicsImgShape.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <memory>

// Image files the image tests make for themselves.
namespace ImageTest {

// A w x h picture: left half red, right half blue, so transforms and crops
// show which part went where.
inline QImage halves(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(Qt::blue));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2; ++x)
            img.setPixel(x, y, qRgb(255, 0, 0));
    return img;
}

inline QString write(const QImage &image, const QString &path, const char *format = nullptr)
{
    QImageWriter writer(path, format);
    return writer.write(image) ? path : QString();
}

// An 8-bit indexed PNG of two colours.
inline QString indexedPng(const QString &folder)
{
    QImage img(6, 4, QImage::Format_Indexed8);
    img.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    img.fill(1);
    return write(img, folder + QStringLiteral("/indexed.png"));
}

// A PNG whose left column is fully transparent black.
inline QString transparentPng(const QString &folder)
{
    QImage img(4, 4, QImage::Format_ARGB32);
    img.fill(qRgba(0, 128, 0, 255));
    for (int y = 0; y < 4; ++y)
        img.setPixel(0, y, qRgba(0, 0, 0, 0));
    return write(img, folder + QStringLiteral("/alpha.png"));
}

inline std::unique_ptr<GraphicsImgShape> load(const QString &path)
{
    return std::make_unique<GraphicsImgShape>(path, true);
}

// Files in a folder whose names end with name.
inline QStringList filesEndingWith(const QString &folder, const QString &name)
{
    QStringList found;
    const QStringList all = QDir(folder).entryList(QDir::Files);
    for (const QString &file : all)
        if (file.endsWith(name))
            found << file;
    return found;
}

} // namespace ImageTest
