/*
 * Generates the outline of a centred square as evenly spaced points, edge by edge, after checking
 * its arguments.
 */
#include "TestSquares.h"

#include <QtGlobal>

#include <stdexcept>

namespace TestSquares {

std::vector<cv::Point2f> makeSquarePoints(double side, int inserted)
{
    // Negated so that a NaN side is refused as well.
    if (!(side > 0.0))
        throw std::invalid_argument(QT_TRANSLATE_NOOP("Trellick", "正方形边长必须大于0"));
    if (inserted < 0)
        throw std::invalid_argument(QT_TRANSLATE_NOOP("Trellick", "插入点数不能为负数"));

    const double h = side / 2.0;
    const int m = inserted + 1;
    const double step = side / m;
    const auto point = [](double x, double y) {
        return cv::Point2f(static_cast<float>(x), static_cast<float>(y));
    };

    std::vector<cv::Point2f> ring;
    ring.reserve(4 * static_cast<size_t>(m));
    // Later edges start at 1 because the previous edge already added the shared corner. With one
    // inserted point the edges add 3 + 2 + 2 + 1 = 8 points.
    for (int i = 0; i <= m; ++i)
        ring.push_back(point(i * step - h, -h));
    for (int i = 1; i <= m; ++i)
        ring.push_back(point(h, i * step - h));
    for (int i = 1; i <= m; ++i)
        ring.push_back(point(h - i * step, h));
    // Stops before i = m, which would repeat the starting corner.
    for (int i = 1; i <= inserted; ++i)
        ring.push_back(point(-h, h - i * step));
    return ring;
}

} // namespace TestSquares
