/*
 * Supplies the geometry for correcting with a square grid of points: the ideal grid in
 * millimetres, measured pixels brought into the same centred frame, and the painter path that
 * draws the circles. Both point lists have their middle at the origin, so they can be compared
 * index by index if the measured points are sorted row by row like the ideal ones. The functions
 * keep no state between calls.
 */
#include "correction/CorrectionGrid.h"

#include <QDebug>
#include <QRectF>

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace CorrectionGrid {

// Inverse of codeOfSide(). Zero means unknown in both, and theoreticalGrid() answers a side of 0
// with an empty list.
int sideOfCode(int code)
{
    switch (code) {
    case 1: return 5;
    case 2: return 7;
    case 3: return 9;
    default: return 0;
    }
}

int codeOfSide(int side)
{
    switch (side) {
    case 5: return 1;
    case 7: return 2;
    case 9: return 3;
    default: return 0;
    }
}

// Row by row, centred on the origin, with S as the full edge length. S = 100 and side = 5 give a
// pitch of 25 and run from (-50, -50) to (50, 50), with (0, 0) at index 12. A side of 1 would
// divide by zero.
Points theoreticalGrid(int S, int side)
{
    Points points;
    if (side < 2)
        return points;
    const double d = double(S) / (side - 1);
    const double half = S / 2.0;
    points.reserve(size_t(side * side));
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c)
            points.emplace_back(float(c * d - half), float(r * d - half));
    return points;
}

// The middle list entry becomes the origin, index 12 of 25, so the points must already be in grid
// order. Signs of the scales are dropped; applyDirection() handles axis direction. A point 40
// pixels right of the middle at 0.05 becomes x = 2.
Points pixelsToMillimetres(const QList<QPointF> &sorted, double scaleX, double scaleY)
{
    Points points;
    if (sorted.isEmpty())
        return points;
    const QPointF c = sorted.at((sorted.size() - 1) / 2);
    const double sx = std::abs(scaleX);
    const double sy = std::abs(scaleY);
    for (const QPointF &p : sorted)
        points.emplace_back(float((p.x() - c.x()) * sx), float((p.y() - c.y()) * sy));
    return points;
}

Points centred(const QList<QPointF> &points)
{
    Points result;
    if (points.isEmpty())
        return result;
    const QPointF c = points.at((points.size() - 1) / 2);
    for (const QPointF &p : points)
        result.emplace_back(float(p.x() - c.x()), float(p.y() - c.y()));
    return result;
}

QList<QPointF> toQPoints(const Points &points)
{
    QList<QPointF> result;
    for (const cv::Point2f &p : points)
        result << QPointF(p.x, p.y);
    return result;
}

bool scalesUsable(double scaleX, double scaleY)
{
    // A zero scale would fold every point onto the centre and fit garbage.
    return std::abs(scaleX) > 1e-12 && std::abs(scaleY) > 1e-12;
}

// Each sign stays with its source axis, even when swapped. With cX = 1 and cY = -1, (3, 7) becomes
// (3, -7), or (-7, 3) with swap.
void applyDirection(Points &points, int cX, int cY, bool swap)
{
    for (cv::Point2f &p : points) {
        const float x = p.x;
        const float y = p.y;
        p = swap ? cv::Point2f(cY * y, cX * x) : cv::Point2f(cX * x, cY * y);
    }
}

QPainterPath buildCircleArrayPath(const Points &points, double radius, int fillMode, double spacing)
{
    QPainterPath path;
    if (points.empty()) {
        qWarning() << "理论点集为空，无法生成圆路径";
        return path;
    }
    qDebug() << "直接生成QPainterPath圆阵列 - 理论点数:" << points.size() << ", 半径:" << radius << "mm"
             << ", 填充模式:" << fillMode;
    // The main program marks paths in 1/50 mm; the spacing is already in
    // those units.
    const double R = radius * 50.0;
    for (const cv::Point2f &point : points) {
        const float x = point.x * 50.0f;
        const float y = point.y * 50.0f;
        qDebug() << "理论点：" << x << "," << y;
        switch (fillMode) {
        case 0:
            path.addEllipse(QRectF(x - R, y - R, 2 * R, 2 * R));
            break;
        case 1:
            if (spacing <= 0)
                break;
            // Radius 1 gives R = 50; a spacing of 10 puts t at -50 to 50. The two end lines have
            // no width and are skipped, leaving nine; at t = -40 the half width is 30.
            for (int j = 0; j <= int(2 * R / spacing); ++j) {
                const double t = j * spacing - R;
                const double w = std::sqrt(std::max(R * R - t * t, 0.0));
                if (w > 0) {
                    path.moveTo(x - w, y + t);
                    path.lineTo(x + w, y + t);
                }
            }
            break;
        case 2:
            // A spacing of 0 or less would never end.
            if (spacing <= 0)
                break;
            // Rings grow outward from the first spacing: R = 50 and spacing 10 draw radii 10 to
            // 50. The outermost reaches R only when the spacing divides it.
            for (int j = 1; int(R / spacing) >= j; ++j)
                path.addEllipse(QPointF(x, y), j * spacing, j * spacing);
            break;
        default:
            break;
        }
    }
    const QRectF bounds = path.boundingRect();
    qDebug() << "生成的QPainterPath包含子路径数:" << path.elementCount();
    qDebug() << "路径边界框:";
    qDebug() << "  左=" << bounds.left() << "mm";
    qDebug() << "  上=" << bounds.top() << "mm";
    qDebug() << "  宽=" << bounds.width() << "mm";
    qDebug() << "  高=" << bounds.height() << "mm";
    return path;
}

// Degrees that turn the line p1 to p2 onto the x axis, or onto the y axis when vertical. From (0,
// 0) to (-10, -1), vertical, a is -174.29, so 264.29 wraps to -95.71.
double rotationAngle(QPointF p1, QPointF p2, bool vertical)
{
    const double a = std::atan2(p2.y() - p1.y(), p2.x() - p1.x()) * 180.0 / M_PI;
    double angle = vertical ? 90.0 - a : -a;
    while (angle > 180.0)
        angle -= 360.0;
    while (angle < -180.0)
        angle += 360.0;
    return angle;
}

// The scale must not be zero. Size 100 at 0.05 gives a half edge of 1000 pixels. boundingRect()
// counts both border pixels, so the width becomes 2001 for whole-numbered corners. Nothing is
// clipped to a picture, so x and y may be negative.
QRect workAreaSquare(QPointF centre, int sceneSize, double mmPerPixel)
{
    const double h = sceneSize / mmPerPixel * 0.5;
    const float cx = float(centre.x());
    const float cy = float(centre.y());
    const float fh = float(h);
    const std::vector<cv::Point2f> corners{
        {cx - fh, cy - fh}, {cx + fh, cy - fh}, {cx + fh, cy + fh}, {cx - fh, cy + fh}};
    const cv::Rect r = cv::boundingRect(corners);
    return QRect(r.x, r.y, r.width, r.height);
}

} // namespace CorrectionGrid
