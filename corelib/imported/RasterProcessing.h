#pragma once

#include "imported/ImageDot.h"

#include <QImage>
#include <QPainterPath>
#include <QString>

#include <opencv2/core/mat.hpp>

// Raster steps of the image shape: adjustments, borders, cropping, dithering
// and contour tracing. Failures are log lines and empty or unchanged results;
// nothing here keeps state, so every function may run on any thread.
namespace RasterProcessing {

// Largest image a border or a dithering may produce: beyond it the pixels,
// and the dot rows made from them, no longer fit in memory.
inline constexpr qint64 maxPixels = qint64(64) * 1024 * 1024;

// Matrices of 8-bit channels that own their pixels: 1 channel for grey and
// indexed images (the bytes as stored), 4 (blue, green, red, alpha) for the
// 32-bit formats, 3 (blue, green, red) for 24-bit RGB; other formats go
// through 24-bit RGB.
cv::Mat qImageToMat(const QImage &image);
// 1 channel: indexed with a grey colour table; 3: 24-bit RGB; 4: ARGB32;
// anything else, or an empty matrix: a null image.
QImage matToQImage(const cv::Mat &mat);

// Every channel, alpha included, as channel * contrast + brightness, saturated.
QImage imageBrightnessContrast(const QImage &image, double contrast, int brightness);
// Colour channels inverted, alpha kept; null for a null image.
QImage imageInvert(const QImage &image);
// 24-bit RGB grey (R + G + B) / 3: above upper white, below lower black.
QImage imageGrayRange(const QImage &image, int lower, int upper);
// Black and white at 128 as an 8-bit indexed image; fully transparent pixels
// count as white.
QImage imageBinarize(const QImage &image);

// A black frame a pixels wide left and right, b top and bottom.
QImage addRectBorder(const QImage &image, int a, int b);
// The image centred on a black disc in a white square, border pixels around it.
QImage addCircleBorder(const QImage &image, int border);

// The part of the image inside the path (pixel coordinates, origin top-left)
// as ARGB, transparent outside the path; ok false and a copy of the input for
// an empty path or one that misses the image.
QImage cropImageToPath(const QImage &image, const QPainterPath &path, bool &ok);

// Whether a file of this name can be written: png, jpg, jpeg or bmp.
bool isSavableSuffix(const QString &suffix);
// Writes PNG, JPEG (quality clamped to 0..100) or BMP by the path's suffix.
bool saveImageFile(const QImage &image, const QString &path, int quality);

// Error diffusion to black and white in place, rows top to bottom, each left
// to right; a pixel's value is the largest of its red, green and blue.
void ditherAtkinson(QImage &image, int threshold);
void ditherFloydSteinberg(QImage &image, int threshold);
void ditherStucki(QImage &image, int threshold);
void ditherJarvisJudiceNinke(QImage &image, int threshold);

// Scales the image to one pixel per dot at dpi (a source pixel is 1/1270
// inch), dithers it by mode (1 Atkinson, 3 Floyd-Steinberg, 4 Stucki,
// 5 Jarvis-Judice-Ninke, other dot modes undithered) and leaves the dots in
// dots. Modes 0 and 2 leave dots alone. Returns a copy of the input.
QImage ditherImageToDots(const QImage &image, double dpi, int mode, ImageDotData &dots, int threshold);
// One dot per pixel, 255 where the grey is above 128.
QList<QList<ImageDot>> imageToDotRows(const QImage &image);
// Dots of a w x h image placed in a W x H one; rows handed over by move
// are scaled where they are, without a second copy of every dot.
ImageDotData scaleDotRows(QList<QList<ImageDot>> rows, int W, int H, int w, int h);

// Outlines of the dark parts (grey at or below threshold) of an image file,
// in its pixels; empty when the file cannot be read or holds more than
// maxContours outlines.
QPainterPath imageToContourPath(const QString &filePath, int threshold);
inline constexpr int maxContours = 5000;

} // namespace RasterProcessing
