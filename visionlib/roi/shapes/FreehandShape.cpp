/*
 * Draws, shifts and hit-tests an open chain of points by walking neighbouring pairs, so a single
 * point draws nothing and contains nothing. The closing line is a separate call and adds no point
 * to the chain.
 */
#include "roi/shapes/FreehandShape.h"

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace {
cv::Point rounded(const cv::Point2f &p)
{
    return cv::Point(cvRound(p.x), cvRound(p.y));
}
} // namespace

void FreehandShape::draw(cv::Mat &image)
{
    for (size_t i = 1; i < points.size(); ++i)
        cv::line(image, rounded(points[i - 1]), rounded(points[i]), outlineColour(), outlineThickness, cv::LINE_8);
}

void FreehandShape::drawClosing(cv::Mat &image)
{
    if (points.size() > 1)
        cv::line(image, rounded(points.back()), rounded(points.front()), outlineColour(), outlineThickness,
                 cv::LINE_8);
}

void FreehandShape::move(const cv::Point &delta)
{
    for (cv::Point2f &p : points)
        p += cv::Point2f(float(delta.x), float(delta.y));
}

bool FreehandShape::contains(const cv::Point &p)
{
    // Distance to the straight line through each pair of points (not only
    // the segment between them); two equal points count as that point.
    const cv::Point2f q(float(p.x), float(p.y));
    for (size_t i = 1; i < points.size(); ++i) {
        const cv::Point2f a = points[i - 1];
        const cv::Point2f d = points[i] - a;
        const float length = std::sqrt(d.dot(d));
        // The cross product over the length is the perpendicular distance: for a line from (0, 0)
        // to (10, 0), the point (3, 4) gives 40 / 10 = 4, a hit within the limit of 5.
        const float distance = length > 0 ? std::abs(d.x * (q.y - a.y) - d.y * (q.x - a.x)) / length
                                          : float(cv::norm(q - a));
        if (distance <= 5.0f)
            return true;
    }
    return false;
}
