/*
 * Arithmetic for editing a region and cutting it out of an image; each function works from its
 * arguments alone and shares no state. A drag or wheel step takes the old rectangle and returns a
 * new one, leaving the old one unchanged. For a crop, cropArea turns the bounding rectangle into
 * whole pixels inside the image, and regionMask builds a mask for a size of that kind. An empty
 * rectangle, an empty matrix or -1 tells the caller that there is nothing to use.
 */
#include "roi/RoiGeometry.h"

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace RoiGeometry {

bool isCircle(const QRectF &rect)
{
    return std::abs(rect.width() - rect.height()) < 1.0;
}

double handleHalfSide(int rows, int columns)
{
    // One percent of the shorter side, held between 3 and 12: 1080 x 1920 gives 10.8, while 200 x
    // 300 gives 2 and is raised to 3.
    return qBound(3.0, qMin(rows, columns) * 0.01, 12.0);
}

std::array<QPointF, 8> handlePositions(const QRectF &r)
{
    const QPointF c = r.center();
    return {r.topLeft(), QPointF(c.x(), r.top()), r.topRight(), QPointF(r.left(), c.y()),
            QPointF(r.right(), c.y()), r.bottomLeft(), QPointF(c.x(), r.bottom()), r.bottomRight()};
}

QRectF resized(const QRectF &start, int index, const QPointF &delta, bool keepCircle)
{
    QRectF r = start;
    switch (index) {
    case 0: r.setTopLeft(start.topLeft() + delta); break;
    case 1: r.setTop(start.top() + delta.y()); break;
    case 2: r.setTopRight(start.topRight() + delta); break;
    case 3: r.setLeft(start.left() + delta.x()); break;
    case 4: r.setRight(start.right() + delta.x()); break;
    case 5: r.setBottomLeft(start.bottomLeft() + delta); break;
    case 6: r.setBottom(start.bottom() + delta.y()); break;
    case 7: r.setBottomRight(start.bottomRight() + delta); break;
    default: break;
    }
    // Also catches a negative width from a handle dragged past the opposite edge. setWidth keeps
    // the left edge: x 0 to 50 with handle 3 moved by 70 has width -20 and becomes 70 to 80.
    if (r.width() < minimumSide)
        r.setWidth(minimumSide);
    if (r.height() < minimumSide)
        r.setHeight(minimumSide);
    if (keepCircle) {
        const double side = qMax(r.width(), r.height());
        r.setSize(QSizeF(side, side));
    }
    return r;
}

QRectF spanned(const QPointF &from, const QPointF &to, bool circle)
{
    QRectF r = QRectF(from, to).normalized();
    if (circle) {
        const double side = qMax(r.width(), r.height());
        r.setSize(QSizeF(side, side));
    }
    return r;
}

QRectF wheelScaled(const QRectF &rect, int angleDelta)
{
    const double f = angleDelta > 0 ? 1.05 : 0.95;
    QSizeF size(rect.width() * f, rect.height() * f);
    // Asks the old rectangle, because scaling stretches the difference too: sides 100 and 100.98
    // count as a circle, but at 1.05 they differ by 1.029 and would not.
    if (isCircle(rect)) {
        const double side = qMin(size.width(), size.height());
        size = QSizeF(side, side);
    }
    return QRectF(rect.topLeft(), size);
}

QRectF restoredOwnRect(const QRectF &stored)
{
    // Takes the pen's margin off each side: a stored 50 x 40 at (0, 0) becomes 48 x 38 at (1, 1).
    return stored.adjusted(penHalfWidth, penHalfWidth, -penHalfWidth, -penHalfWidth);
}

QRect cropArea(const QRectF &bounds, int columns, int rows)
{
    // std::lround rounds halves away from zero.
    const int x0 = qMax(int(std::lround(bounds.x())), 0);
    const int y0 = qMax(int(std::lround(bounds.y())), 0);
    // Measured from the clamped origin: with 100 columns, x 80 and width 50 leave 20. An origin
    // beyond the right edge makes this negative, which the check below turns into an empty result.
    const int w = qMin(int(std::lround(bounds.width())), columns - x0);
    const int h = qMin(int(std::lround(bounds.height())), rows - y0);
    if (w <= 0 || h <= 0)
        return QRect();
    return QRect(x0, y0, w, h);
}

cv::Mat regionMask(const QSize &size, bool ellipse)
{
    if (size.isEmpty())
        return cv::Mat();
    const int w = size.width();
    const int h = size.height();
    if (!ellipse)
        return cv::Mat(h, w, CV_8UC1, cv::Scalar(255));
    cv::Mat mask(h, w, CV_8UC1, cv::Scalar(0));
    cv::ellipse(mask, cv::Point(w / 2, h / 2), cv::Size(w / 2, h / 2), 0, 0, 360, cv::Scalar(255), cv::FILLED,
                cv::LINE_8);
    return mask;
}

int grayAt(const cv::Mat &image, const QPointF &point)
{
    // Only 8-bit gray and colour pictures are shown; anything else has no
    // gray value to report (and would make the conversion throw).
    if (image.empty() || image.depth() != CV_8U || image.channels() == 2 || image.channels() > 4)
        return -1;
    // Rounds before the range check, so -0.4 still reads column 0, while 9.6 in a picture 10
    // columns wide is outside.
    const long x = std::lround(point.x());
    const long y = std::lround(point.y());
    if (x < 0 || y < 0 || x >= image.cols || y >= image.rows)
        return -1;
    if (image.channels() == 1)
        return image.at<uchar>(int(y), int(x));
    cv::Mat pixel = image(cv::Rect(int(x), int(y), 1, 1));
    cv::Mat gray;
    cv::cvtColor(pixel, gray, image.channels() == 4 ? cv::COLOR_BGRA2GRAY : cv::COLOR_BGR2GRAY);
    return gray.at<uchar>(0, 0);
}

} // namespace RoiGeometry
