#pragma once

#include "imported/ImageDot.h"
#include "imported/ImageParam.h"

#include <QImage>
#include <QTransform>

struct MarkItemView;

// The image shape's processing chains, apart from the shape so the
// mark-data worker can run them on the inputs a view carries.
namespace ImageAdjustment {

// Whether a mode shows and marks an image at all.
bool paintsImage(int imgMode);
// Whether a mode marks dots rather than grey or black-and-white lines.
bool isDotMode(int imgMode);
// The dithering threshold of a laser source: blue light 0 needs darker dots.
int ditherThreshold(int laserSource);
// A DPI or a border width from a record as whole pixels, bounded so that
// converting a value from a document never overflows.
int wholePixels(double value);

// The source image through the item transform; null, with a log line, when
// the transform would make it larger than raster processing accepts.
QImage transformed(const QImage &source, const QTransform &transform, Qt::TransformationMode mode);

// Inversion, grey range and, for mode 2, black and white, in that order.
QImage finish(const QImage &adjusted, const s_imageParam &param);

// The item transform scaled down, where it enlarges the picture, so that
// the result holds no more pixels than the source: the canvas draws the
// picture into the item's box at any size.
QTransform shownTransform(const QImage &source, const QTransform &transform);

// What the canvas shows: the transformed source, adjusted, never dithered.
// Unless full, no larger than the source (see shownTransform): an
// 800 x 600 picture placed 100 mm wide would otherwise be rebuilt from some
// 19 million pixels on every adjustment the operator makes.
QImage displayImage(const QImage &source, const QTransform &transform, const s_imageParam &param,
                    bool full = false);

// What a bitmap run marks. Dot modes replace dots, built before inversion
// and the grey range (the generator applies the reversal to dots itself);
// dotsBuilt says whether they were.
QImage processedImage(const QImage &source, const QTransform &transform, const s_imageParam &param, double dpi,
                      int laserSource, ImageDotData &dots, bool &dotsBuilt);

// The preview of a record on a picture: adjustments, then Atkinson dots at
// 128 as 32-bit RGB for mode 1 or black and white for mode 2.
QImage previewImage(const QImage &image, const s_imageParam &param);

// Runs the processing an image view carries on the calling thread and
// fills its processed image and dot rows; other views are left alone.
void processView(MarkItemView &view);

} // namespace ImageAdjustment
