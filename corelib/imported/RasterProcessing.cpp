/*
 * Converts between QImage and cv::Mat and builds image operations on top: tone changes, borders,
 * cropping, saving, dithering and contour tracing. The four dithers share one error-diffusion
 * loop, diffuse, and differ in kernel and rounding. ditherImageToDots shrinks or enlarges a
 * picture to one pixel per dot, dithers it, reads the dots with imageToDotRows and spreads them
 * over the source's size with scaleDotRows. Sizes that come from borders, a DPI or a file header
 * pass sizeAllowed before the pixels are allocated.
 */
#include "imported/RasterProcessing.h"

#include "FileWriter.h"

#include <QBuffer>
#include <QColor>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <vector>

namespace RasterProcessing {

namespace {

// Copies of QImage lines into a matrix whose rows are not padded.
cv::Mat copyLines(const QImage &image, int type, int bytesPerLine)
{
    // QImage pads its lines to four bytes, so the copy goes line by line: five RGB888 pixels fill
    // 15 bytes of a 16-byte line. The matrix owns its memory and may outlive the image.
    cv::Mat mat(image.height(), image.width(), type);
    for (int y = 0; y < image.height(); ++y)
        memcpy(mat.ptr(y), image.constScanLine(y), size_t(bytesPerLine));
    return mat;
}

// Images of one colour table entry per byte can not be painted on.
QImage paintable(const QImage &image)
{
    switch (image.format()) {
    case QImage::Format_Indexed8:
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        return image.convertToFormat(QImage::Format_RGB32);
    default:
        return image;
    }
}

// The product is taken in 64 bits: sides of 60,000 make 3.6 billion pixels, more than an int
// holds.
bool sizeAllowed(qint64 w, qint64 h, const char *what)
{
    if (w > 0 && h > 0 && w * h <= maxPixels)
        return true;
    qWarning("[%s]an image of %lld x %lld pixels is refused", what, w, h);
    return false;
}

// A neighbour's offset from the current pixel and its part of the error. Offsets must point ahead,
// to the right in the same row or to a row below, because the pixels before are already decided;
// diffuse relies on this and does not test for a negative row.
struct Share
{
    int dx;
    int dy;
    int weight;
};

// The value a neighbour carries forward: the largest colour channel of its
// first colour, changed only by shares of earlier errors. image is RGB32.
std::vector<int> valuesOf(const QImage &image)
{
    std::vector<int> values(size_t(image.width()) * size_t(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            // A colour of (200, 30, 90) starts at 200.
            values[size_t(y) * size_t(image.width()) + size_t(x)] = qMax(qRed(c), qMax(qGreen(c), qBlue(c)));
        }
    }
    return values;
}

// One frame for the four dithers; share turns an error and a weight into
// what a neighbour gains.
template <typename ShareOf>
void diffuse(QImage &image, int threshold, const std::vector<Share> &kernel, ShareOf shareOf)
{
    if (image.isNull())
        return;
    const bool grey = image.format() == QImage::Format_Grayscale8;
    // A grey image keeps its format; any other leaves diffuse as RGB32 with equal channels.
    QImage work = grey ? image.copy() : image.convertToFormat(QImage::Format_RGB32);
    const int w = work.width();
    const int h = work.height();
    std::vector<int> values = grey ? std::vector<int>() : valuesOf(work);
    if (grey) {
        values.resize(size_t(w) * size_t(h));
        for (int y = 0; y < h; ++y) {
            const uchar *line = work.constScanLine(y);
            for (int x = 0; x < w; ++x)
                values[size_t(y) * size_t(w) + size_t(x)] = line[x];
        }
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int v = values[size_t(y) * size_t(w) + size_t(x)];
            // With threshold 128, a value of 200 turns white and leaves an error of -55, which
            // darkens the neighbours; 100 turns black and leaves +100, which lightens them.
            const bool white = v >= threshold;
            const int e = white ? v - 255 : v;
            values[size_t(y) * size_t(w) + size_t(x)] = white ? 255 : 0;
            for (const Share &s : kernel) {
                const int nx = x + s.dx;
                const int ny = y + s.dy;
                // A share that falls outside the image is lost, not given to the other neighbours.
                if (nx < 0 || nx >= w || ny >= h)
                    continue;
                int &n = values[size_t(ny) * size_t(w) + size_t(nx)];
                // Clamped after each share, so a value fits a byte: 240 plus 44 stays at 255 and
                // the excess is gone.
                n = qBound(0, n + shareOf(e, s.weight), 255);
            }
        }
    }
    // By now each value is 0 or 255, since every pixel was decided and no later share reaches
    // back.
    for (int y = 0; y < h; ++y) {
        if (grey) {
            uchar *line = work.scanLine(y);
            for (int x = 0; x < w; ++x)
                line[x] = uchar(values[size_t(y) * size_t(w) + size_t(x)]);
        } else {
            auto *line = reinterpret_cast<QRgb *>(work.scanLine(y));
            for (int x = 0; x < w; ++x) {
                const int v = values[size_t(y) * size_t(w) + size_t(x)];
                line[x] = qRgb(v, v, v);
            }
        }
    }
    image = work;
}

// Rounds to nearest, for negative errors too: 100 * 7 / 16 = 43.75 gives 44, and -55 * 3 / 16 =
// -10.31 gives -10.
int weightedShare(int e, int weight, int total)
{
    return int(std::lround(double(e) * weight / total));
}

// Takes OpenCV's channel order (blue first) and returns a one-channel matrix of its own. An empty
// matrix comes back empty, as does one with another channel count, so callers test for that.
cv::Mat greyMatrix(const cv::Mat &mat)
{
    cv::Mat grey;
    switch (mat.channels()) {
    case 1:
        grey = mat.clone();
        break;
    case 3:
        cv::cvtColor(mat, grey, cv::COLOR_BGR2GRAY);
        break;
    case 4: {
        // Fully transparent pixels count as white; any other alpha keeps its colour.
        cv::Mat white(mat.size(), CV_8UC4, cv::Scalar(255, 255, 255, 0));
        std::vector<cv::Mat> channels;
        cv::split(mat, channels);
        mat.copyTo(white, channels[3]);
        cv::cvtColor(white, grey, cv::COLOR_BGRA2GRAY);
        break;
    }
    default:
        break;
    }
    return grey;
}

} // namespace

// The matrix is a copy in OpenCV's channel order; a null image gives an empty one.
cv::Mat qImageToMat(const QImage &image)
{
    if (image.isNull())
        return cv::Mat();
    switch (image.format()) {
    case QImage::Format_Indexed8:
    case QImage::Format_Grayscale8:
        // Indexed8 gives its index bytes, not its colours. For the grey table that matToQImage
        // sets, index and grey value are the same.
        return copyLines(image, CV_8UC1, image.width());
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        // On a little-endian machine these pixels already lie in memory as blue, green, red,
        // alpha, so no swap is needed, unlike RGB888 below.
        return copyLines(image, CV_8UC4, image.width() * 4);
    case QImage::Format_RGB888: {
        cv::Mat mat = copyLines(image, CV_8UC3, image.width() * 3);
        cv::cvtColor(mat, mat, cv::COLOR_RGB2BGR);
        return mat;
    }
    default:
        // Recurses once at most, as RGB888 has its own case. Transparency is lost on this way.
        return qImageToMat(image.convertToFormat(QImage::Format_RGB888));
    }
}

// The reverse of qImageToMat for 8-bit matrices of one, three or four channels; anything else
// gives a null image.
QImage matToQImage(const cv::Mat &mat)
{
    if (mat.empty() || mat.depth() != CV_8U)
        return QImage();
    QImage image;
    switch (mat.channels()) {
    case 1: {
        image = QImage(mat.cols, mat.rows, QImage::Format_Indexed8);
        // Entry i is grey level i, so the matrix bytes can be copied in as indices.
        QList<QRgb> table(256);
        for (int i = 0; i < 256; ++i)
            table[i] = qRgb(i, i, i);
        image.setColorTable(table);
        break;
    }
    case 3:
        image = QImage(mat.cols, mat.rows, QImage::Format_RGB888);
        break;
    case 4:
        image = QImage(mat.cols, mat.rows, QImage::Format_ARGB32);
        break;
    default:
        return QImage();
    }
    if (image.isNull())
        return QImage();
    const size_t lineBytes = size_t(mat.cols) * size_t(mat.channels());
    for (int y = 0; y < mat.rows; ++y)
        memcpy(image.scanLine(y), mat.ptr(y), lineBytes);
    // Three channels were copied blue first into an image that expects red first, hence the swap.
    // Four channels already match ARGB32 in memory.
    return mat.channels() == 3 ? image.rgbSwapped() : image;
}

QImage imageBrightnessContrast(const QImage &image, double contrast, int brightness)
{
    QElapsedTimer timer;
    timer.start();
    cv::Mat mat = qImageToMat(image);
    if (mat.empty())
        return QImage();
    // Each value is multiplied by contrast, then brightness is added, and the sum saturates: with
    // 1.5 and 10, 100 becomes 160 and 200 becomes 255.
    mat.convertTo(mat, -1, contrast, brightness);
    const QImage result = matToQImage(mat);
    qDebug() << "[imageBrightnessContrast]结束:" << timer.elapsed();
    return result;
}

QImage imageInvert(const QImage &image)
{
    cv::Mat mat = qImageToMat(image);
    if (mat.empty()) {
        qWarning() << "QImageToMat failed";
        return QImage();
    }
    // Alpha is left out of the inversion; otherwise opaque pixels would turn transparent.
    if (mat.channels() == 4) {
        std::vector<cv::Mat> channels;
        cv::split(mat, channels);
        for (int i = 0; i < 3; ++i)
            cv::bitwise_not(channels[size_t(i)], channels[size_t(i)]);
        cv::merge(channels, mat);
    } else {
        cv::bitwise_not(mat, mat);
    }
    return matToQImage(mat);
}

QImage imageGrayRange(const QImage &image, int lower, int upper)
{
    QElapsedTimer timer;
    timer.start();
    QImage rgb = image.format() == QImage::Format_RGB888 ? image.copy() : image.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < rgb.height(); ++y) {
        uchar *line = rgb.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            uchar *p = line + 3 * x;
            // The plain mean, rounded down. With bounds 50 and 200, a grey of 40 becomes 0, 120
            // stays and 210 becomes 255; the bounds themselves are kept. With bounds 200 and 100,
            // 150 becomes 255.
            int g = (p[0] + p[1] + p[2]) / 3;
            // The upper bound wins when the bounds cross.
            if (g > upper)
                g = 255;
            else if (g < lower)
                g = 0;
            p[0] = p[1] = p[2] = uchar(g);
        }
    }
    qDebug() << "[imageGrayRange]结束:" << timer.elapsed();
    return rgb;
}

QImage imageBinarize(const QImage &image)
{
    QElapsedTimer timer;
    timer.start();
    const cv::Mat grey = greyMatrix(qImageToMat(image));
    if (grey.empty())
        return QImage();
    cv::Mat bw;
    // Strictly above: 128 becomes black, 129 white.
    cv::threshold(grey, bw, 128, 255, cv::THRESH_BINARY);
    const QImage result = matToQImage(bw);
    qDebug() << "[imageBinarize]结束:" << timer.elapsed();
    return result;
}

// a is the width of the left and right strips, b the height of the top and bottom ones; negative
// values count as 0. A result that would be too large gives the picture without a border.
QImage addRectBorder(const QImage &image, int a, int b)
{
    if (image.isNull())
        return image;
    a = qMax(0, a);
    b = qMax(0, b);
    const QImage source = paintable(image);
    // Widened before doubling, since twice a large border would overflow an int.
    const qint64 w = qint64(source.width()) + 2 * qint64(a);
    const qint64 h = qint64(source.height()) + 2 * qint64(b);
    if (!sizeAllowed(w, h, "addRectBorder"))
        return source;
    QImage framed(int(w), int(h), source.format());
    framed.fill(Qt::white);
    QPainter painter(&framed);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::black);
    const int W = source.width();
    const int H = source.height();
    painter.drawRect(QRect(0, 0, W + 2 * a, b));
    painter.drawRect(QRect(0, H + b, W + 2 * a, b));
    painter.drawRect(QRect(0, b, a, H));
    painter.drawRect(QRect(W + a, b, a, H));
    // Drawn after the strips because a one-pixel outline reaches past its rectangle; an opaque
    // picture covers what spills inwards.
    painter.drawImage(a, b, source);
    painter.end();
    return framed;
}

QImage addCircleBorder(const QImage &image, int border)
{
    if (image.isNull())
        return image;
    border = qMax(0, border);
    const QImage source = paintable(image);
    // The square is as wide as the longer side plus a border at both ends.
    const qint64 s = qMax(qint64(source.width()), qint64(source.height())) + 2 * qint64(border);
    if (!sizeAllowed(s, s, "addCircleBorder"))
        return source;
    const int S = int(s);
    QImage square(S, S, source.format());
    square.fill(Qt::white);
    QPainter painter(&square);
    painter.setRenderHint(QPainter::Antialiasing);
    // The largest even diameter that fits: a side of 101 gives 100.
    const int d = 2 * (S / 2);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawEllipse(QRect(0, 0, d, d));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRect(0, 0, d, d));
    // Centred, with an odd spare pixel going to the right or bottom. The picture is not clipped to
    // the disc: 100 x 100 with a border of 10 gives a radius of 60, while its corners lie about 71
    // from the centre.
    painter.drawImage((S - source.width()) / 2, (S - source.height()) / 2, source);
    painter.end();
    return square;
}

// path is in the image's pixel coordinates. When ok stays false the result is the whole picture:
// the path was empty, missed the image or covered less than half a pixel in one direction.
QImage cropImageToPath(const QImage &image, const QPainterPath &path, bool &ok)
{
    ok = false;
    if (path.isEmpty())
        return image.copy();
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const QRectF area = path.boundingRect().intersected(QRectF(argb.rect()));
    const QSize size(qRound(area.width()), qRound(area.height()));
    if (area.isEmpty() || size.isEmpty())
        return image.copy();
    QImage cropped(size, QImage::Format_ARGB32);
    cropped.fill(Qt::transparent);
    QPainter painter(&cropped);
    painter.setRenderHint(QPainter::Antialiasing);
    // Moves the area's top left corner to the origin. It precedes the clip because a clip path is
    // read in the painter's current coordinates; pixels outside the path stay transparent.
    painter.translate(-area.topLeft());
    painter.setClipPath(path, Qt::ReplaceClip);
    painter.drawImage(0, 0, argb);
    painter.end();
    ok = true;
    return cropped;
}

// Takes the suffix without its dot. The list has to match the formats saveImageFile accepts.
bool isSavableSuffix(const QString &suffix)
{
    const QString s = suffix.toLower();
    return s == QLatin1String("png") || s == QLatin1String("jpg") || s == QLatin1String("jpeg")
           || s == QLatin1String("bmp");
}

bool saveImageFile(const QImage &image, const QString &path, int quality)
{
    if (image.isNull()) {
        qWarning() << "保存失败：图像为空";
        return false;
    }
    const QString suffix = QFileInfo(path).suffix().toLower();
    const char *format = nullptr;
    if (suffix == QLatin1String("png"))
        format = "PNG";
    else if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        format = "JPG";
    else if (suffix == QLatin1String("bmp"))
        format = "BMP";
    if (!format) {
        qWarning() << "保存失败：不支持的格式" << suffix;
        return false;
    }
    // Only JPG uses the quality, held to 0..100; -1 asks Qt for its default.
    const int q = qstrcmp(format, "JPG") == 0 ? qBound(0, quality, 100) : -1;
    // Encoded in memory, then written whole or not at all.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    // Returns before the writer is called, so a picture that cannot be encoded leaves an existing
    // file as it was.
    if (!image.save(&buffer, format, q)) {
        qWarning() << "保存失败：图像无法编码" << path;
        return false;
    }
    const FileWriter::Result written = FileWriter::write(path, encoded);
    if (!written)
        qWarning().noquote() << "保存失败：" << written.message();
    return written.ok();
}

void ditherAtkinson(QImage &image, int threshold)
{
    // The weights are unused here, as the share function ignores them. It cuts towards zero after
    // adding a half: an error of 100 gives 13, one of -55 gives -6.
    static const std::vector<Share> kernel{{1, 0, 1}, {2, 0, 1}, {-1, 1, 1}, {0, 1, 1}, {1, 1, 1}, {0, 2, 1}};
    // An eighth to each of six neighbours: a quarter of the error is dropped.
    diffuse(image, threshold, kernel, [](int e, int) { return int(e * 0.125 + 0.5); });
}

void ditherFloydSteinberg(QImage &image, int threshold)
{
    // The weights add up to 16, so the whole error is passed on inside the image: 100 splits into
    // 44, 19, 31 and 6.
    static const std::vector<Share> kernel{{1, 0, 7}, {-1, 1, 3}, {0, 1, 5}, {1, 1, 1}};
    diffuse(image, threshold, kernel, [](int e, int weight) { return weightedShare(e, weight, 16); });
}

void ditherStucki(QImage &image, int threshold)
{
    // Twelve neighbours over three rows; the weights add up to the divisor 42.
    static const std::vector<Share> kernel{{1, 0, 8},  {2, 0, 4},  {-2, 1, 2}, {-1, 1, 4}, {0, 1, 8},  {1, 1, 4},
                                           {2, 1, 2},  {-2, 2, 1}, {-1, 2, 2}, {0, 2, 4},  {1, 2, 2},  {2, 2, 1}};
    diffuse(image, threshold, kernel, [](int e, int weight) { return weightedShare(e, weight, 42); });
}

void ditherJarvisJudiceNinke(QImage &image, int threshold)
{
    // The same twelve neighbours with weights that add up to 48. A changed weight needs a changed
    // divisor, or the picture drifts lighter or darker.
    static const std::vector<Share> kernel{{1, 0, 7},  {2, 0, 5},  {-2, 1, 3}, {-1, 1, 5}, {0, 1, 7},  {1, 1, 5},
                                           {2, 1, 3},  {-2, 2, 1}, {-1, 2, 3}, {0, 2, 5},  {1, 2, 3},  {2, 2, 1}};
    diffuse(image, threshold, kernel, [](int e, int weight) { return weightedShare(e, weight, 48); });
}

QImage ditherImageToDots(const QImage &image, double dpi, int mode, ImageDotData &dots, int threshold)
{
    const QImage input = image.copy();
    // These two modes leave dots untouched, whereas a refused size below resets it.
    if (mode == 0 || mode == 2)
        return input;
    QElapsedTimer timer;
    timer.start();
    const int W = input.width();
    const int H = input.height();
    // A source pixel is 1/1270 inch: one scaled pixel per dot at dpi.
    // The DPI as held, fraction included: 254.5 is no 254.
    const double pixelsPerDot = dpi > 0 && std::isfinite(dpi) ? 1270.0 / dpi : 0.0;
    // At 254 dpi a dot covers 5 source pixels, so 1000 pixels make 200 dots. A side of 3 pixels
    // gives 0.6, cut to 0, and is refused; a DPI that is zero, negative or not finite ends the
    // same way.
    const qint64 w = pixelsPerDot > 0.0 ? qint64(W / pixelsPerDot) : 0;
    const qint64 h = pixelsPerDot > 0.0 ? qint64(H / pixelsPerDot) : 0;
    if (w <= 0 || h <= 0 || !sizeAllowed(w, h, "ditherImageToDots")) {
        dots = ImageDotData();
        return input;
    }
    // Scaling comes before dithering, because smoothing a dithered picture would bring grey levels
    // back. The grey format also makes diffuse work on the grey value itself.
    QImage grey = input.scaled(int(w), int(h), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_Grayscale8);
    qDebug() << "[ditherImageToDots]start1:";
    switch (mode) {
    case 1: ditherAtkinson(grey, threshold); break;
    case 3: ditherFloydSteinberg(grey, threshold); break;
    case 4: ditherStucki(grey, threshold); break;
    case 5: ditherJarvisJudiceNinke(grey, threshold); break;
    default: break; // other modes mark the undithered grey
    }
    qDebug() << "[ditherImageToDots]start1:" << timer.restart();
    QList<QList<ImageDot>> rows = imageToDotRows(grey);
    qDebug() << "[ditherImageToDots]start2:" << timer.restart();
    dots = scaleDotRows(std::move(rows), W, H, grey.width(), grey.height());
    qDebug() << "[ditherImageToDots]start3:" << timer.elapsed();
    // The full-size copy is returned unchanged; the dither shows only in dots.
    return input;
}

// One list per image row, one dot per pixel, placed at the pixel's column and row number. A null
// image gives no rows.
QList<QList<ImageDot>> imageToDotRows(const QImage &image)
{
    QList<QList<ImageDot>> rows;
    if (image.isNull())
        return rows;
    const bool grey = image.format() == QImage::Format_Grayscale8;
    const QImage source = grey ? image : image.convertToFormat(QImage::Format_RGB32);
    rows.reserve(source.height());
    for (int y = 0; y < source.height(); ++y) {
        QList<ImageDot> row;
        row.reserve(source.width());
        const uchar *line = source.constScanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            // (11 r + 16 g + 5 b) / 32 of a grey pixel is its own value.
            const int g = grey ? line[x] : qGray(reinterpret_cast<const QRgb *>(line)[x]);
            row.append(ImageDot{double(x), double(y), g > 128 ? 255.0f : 0.0f});
        }
        rows.append(std::move(row));
    }
    return rows;
}

// Spreads dots counted in a w x h grid over W x H: for W = 1000 and w = 200 the factor is 5, and a
// dot at 3 moves to 15. w and h must not be zero, as they divide.
ImageDotData scaleDotRows(QList<QList<ImageDot>> rows, int W, int H, int w, int h)
{
    ImageDotData data;
    const float sx = float(W) / float(w);
    const float sy = float(H) / float(h);
    // Leaves exactly h rows: surplus ones are cut, missing ones added empty.
    rows.resize(qMax(0, h));
    for (QList<ImageDot> &row : rows) {
        for (ImageDot &d : row) {
            // The product is taken in float, so positions carry float precision although they are
            // stored as double.
            d.x = double(sx * float(d.x));
            d.y = double(sy * float(d.y));
        }
    }
    data.rows = std::move(rows);
    data.scaleX = sx;
    data.scaleY = sy;
    return data;
}

QPainterPath imageToContourPath(const QString &filePath, int threshold)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "文件打开失败：" << filePath;
        return QPainterPath();
    }
    const QByteArray content = file.readAll();
    file.close();
    if (content.isEmpty())
        return QPainterPath();
    // The header's size is checked before decoding: a small file may claim
    // a picture that would not fit in memory.
    QBuffer buffer(const_cast<QByteArray *>(&content));
    const QSize declared = QImageReader(&buffer).size();
    if (declared.isValid() && !sizeAllowed(declared.width(), declared.height(), "imageToContourPath"))
        return QPainterPath();
    cv::Mat decoded;
    try {
        // raw only refers to the bytes of content, without copying them, so content has to live
        // until imdecode returns.
        const cv::Mat raw(1, int(content.size()), CV_8UC1, const_cast<char *>(content.constData()));
        decoded = cv::imdecode(raw, cv::IMREAD_UNCHANGED);
    } catch (const cv::Exception &e) {
        qWarning() << "[imageToContourPath]cannot decode" << filePath << e.what();
        return QPainterPath();
    }
    if (decoded.empty())
        return QPainterPath();
    // A mask needs 8-bit channels: 16-bit files are brought down first.
    if (decoded.depth() == CV_16U)
        decoded.convertTo(decoded, CV_8U, 1.0 / 257.0);
    if (decoded.depth() != CV_8U)
        return QPainterPath();
    const cv::Mat grey = greyMatrix(decoded);
    if (grey.empty())
        return QPainterPath();
    cv::Mat mask;
    // Inverted, because findContours traces nonzero areas: pixels at or below threshold become
    // 255, so the dark shapes are outlined.
    cv::threshold(grey, mask, threshold, 255, cv::THRESH_BINARY_INV);
    std::vector<std::vector<cv::Point>> contours;
    std::vector<cv::Vec4i> hierarchy;
    // Outer edges and holes are both returned, and straight runs are reduced to their end points.
    // hierarchy is not needed afterwards: QPainterPath fills odd-even by default, which leaves the
    // holes empty.
    cv::findContours(mask.clone(), contours, hierarchy, cv::RETR_TREE, cv::CHAIN_APPROX_SIMPLE);
    qDebug() << "image contours size " << contours.size();
    // Too many contours give an empty path, not the first maxContours of them.
    if (contours.size() > size_t(maxContours)) {
        qDebug() << "image contours too big " << contours.size();
        return QPainterPath();
    }
    QPainterPath path;
    for (const std::vector<cv::Point> &contour : contours) {
        QPolygonF polygon;
        polygon.reserve(qsizetype(contour.size()));
        for (const cv::Point &p : contour)
            polygon << QPointF(p.x, p.y);
        path.addPolygon(polygon);
        // A contour does not repeat its first point, so closing adds the last edge.
        path.closeSubpath();
    }
    return path;
}

} // namespace RasterProcessing
