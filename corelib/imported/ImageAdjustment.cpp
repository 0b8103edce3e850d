/*
 * Turns a source picture into what is shown, marked or previewed: contrast and brightness first,
 * then inversion, grey range and black and white. displayImage and processedImage both begin with
 * transformed and end with finish, so canvas and marking go through the same steps; processedImage
 * also fills the dots in between. previewImage takes a picture as it stands, without a transform.
 * processView feeds processedImage from the fields of a view and writes the outcome back into it.
 * Nothing is held between calls.
 */
#include "imported/ImageAdjustment.h"

#include "imported/RasterProcessing.h"
#include "markdata/MarkItemView.h"

#include <QDebug>

#include <cmath>

namespace ImageAdjustment {

bool paintsImage(int imgMode)
{
    return imgMode >= 0 && imgMode <= 5;
}

// A value outside 0 to 5, such as 7, also counts as a dot mode here; the range is tested by
// paintsImage alone.
bool isDotMode(int imgMode)
{
    return imgMode != 0 && imgMode != 2;
}

int ditherThreshold(int laserSource)
{
    return laserSource == 0 ? 230 : 128;
}

int wholePixels(double value)
{
    // NaN fails both tests and ends at 0.
    if (!(value > 0.0))
        return 0;
    return value < 1e6 ? int(value) : 1000000;
}

QImage transformed(const QImage &source, const QTransform &transform, Qt::TransformationMode mode)
{
    if (source.isNull())
        return source;
    if (transform.isIdentity())
        return source;
    const QRectF box = QImage::trueMatrix(transform, source.width(), source.height()).mapRect(QRectF(source.rect()));
    const double w = box.width();
    const double h = box.height();
    // A transform from a document can blow a picture up past any memory.
    if (!(w * h <= double(RasterProcessing::maxPixels))) {
        // The negated test also leads here when the size is NaN, which a plain "greater than"
        // would let through.
        qWarning("[ImageAdjustment]the item transform would make a %g x %g image; not transformed", w, h);
        return QImage();
    }
    return source.transformed(transform, mode);
}

QImage finish(const QImage &adjusted, const s_imageParam &param)
{
    QImage image = adjusted;
    if (param.bReversal)
        image = RasterProcessing::imageInvert(image);
    // The range works on the values inversion has left, so swapping the two steps would change the
    // picture. 0 to 255 leaves nothing to do and is skipped.
    if (param.grayMin != 0 || param.grayMax != 255)
        image = RasterProcessing::imageGrayRange(image, param.grayMin, param.grayMax);
    if (param.imgMode == 2)
        image = RasterProcessing::imageBinarize(image);
    return image;
}

QTransform shownTransform(const QImage &source, const QTransform &transform)
{
    if (source.isNull() || transform.isIdentity())
        return transform;
    const QRectF box = QImage::trueMatrix(transform, source.width(), source.height()).mapRect(QRectF(source.rect()));
    const double shown = box.width() * box.height();
    const double held = double(source.width()) * double(source.height());
    if (!(shown > held))
        return transform;
    // Area grows with the square of the factor, hence the root: a 100 x 100 source doubled covers
    // 40000 pixels against 10000 held, so k is 0.5 and the result is 100 x 100 again.
    const double k = std::sqrt(held / shown);
    return transform * QTransform::fromScale(k, k);
}

QImage displayImage(const QImage &source, const QTransform &transform, const s_imageParam &param, bool full)
{
    const QImage shown =
        transformed(source, full ? transform : shownTransform(source, transform), Qt::FastTransformation);
    if (shown.isNull())
        return shown;
    return finish(RasterProcessing::imageBrightnessContrast(shown, param.constrast, param.brightness), param);
}

QImage processedImage(const QImage &source, const QTransform &transform, const s_imageParam &param, double dpi,
                      int laserSource, ImageDotData &dots, bool &dotsBuilt)
{
    // Set before the early return, so that a null picture reports no dots.
    dotsBuilt = false;
    const QImage marked = transformed(source, transform, Qt::SmoothTransformation);
    if (marked.isNull())
        return marked;
    const QImage adjusted = RasterProcessing::imageBrightnessContrast(marked, param.constrast, param.brightness);
    RasterProcessing::ditherImageToDots(adjusted, dpi, param.imgMode, dots, ditherThreshold(laserSource));
    dotsBuilt = isDotMode(param.imgMode);
    return finish(adjusted, param);
}

QImage previewImage(const QImage &image, const s_imageParam &param)
{
    QImage preview = RasterProcessing::imageBrightnessContrast(image, param.constrast, param.brightness);
    // Unlike the dots of processedImage, those of the preview are made after inversion and grey
    // range, because here they are the picture itself.
    if (param.bReversal)
        preview = RasterProcessing::imageInvert(preview);
    if (param.grayMin != 0 || param.grayMax != 255)
        preview = RasterProcessing::imageGrayRange(preview, param.grayMin, param.grayMax);
    if (param.imgMode == 1) {
        // ditherAtkinson works on preview in place, so the conversion has to come before it.
        preview = preview.convertToFormat(QImage::Format_RGB32);
        RasterProcessing::ditherAtkinson(preview, 128);
    } else if (param.imgMode == 2) {
        preview = RasterProcessing::imageBinarize(preview);
    }
    return preview;
}

void processView(MarkItemView &view)
{
    MarkImageData &image = view.image;
    if (!image.processPending)
        return;
    s_imageParam param;
    param.bReversal = image.reversal;
    param.brightness = image.brightness;
    param.constrast = image.contrast;
    param.grayMin = image.grayMin;
    param.grayMax = image.grayMax;
    param.imgMode = image.imgMode;
    ImageDotData dots;
    bool built = false;
    image.processed =
        processedImage(image.input, image.transform, param, view.dpi, view.source, dots, built);
    image.dotsBuilt = built;
    // Emptied in either case, so that rows of an earlier dithering do not stay beside a picture
    // that has none.
    image.netDots.clear();
    if (built) {
        image.netDots.reserve(dots.rows.size());
        for (const QList<ImageDot> &row : std::as_const(dots.rows)) {
            QList<NetDot> out;
            out.reserve(row.size());
            for (const ImageDot &d : row)
                out.append(NetDot{d.x, d.y, d.value});
            image.netDots.append(std::move(out));
        }
        image.dotScaleX = dots.scaleX;
        image.dotScaleY = dots.scaleY;
    }
    // Cleared last; a further call returns at once until the flag is set again.
    image.processPending = false;
}

} // namespace ImageAdjustment
