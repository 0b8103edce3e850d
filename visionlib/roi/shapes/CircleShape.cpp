/*
 * Outline, hit test and crop square of a circle, all derived from its centre and a whole-pixel
 * radius.
 */
#include "roi/shapes/CircleShape.h"

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace {
double distance(const cv::Point &a, const cv::Point &b)
{
    return std::hypot(double(b.x - a.x), double(b.y - a.y));
}
} // namespace

void CircleShape::draw(cv::Mat &image)
{
    cv::circle(image, center, radius, outlineColour(), outlineThickness, cv::LINE_8);
}

void CircleShape::update(const cv::Point &p)
{
    // The cast drops the fraction: a drag by (5, 5) is about 7.07 long and gives radius 7.
    radius = int(distance(center, p));
}

bool CircleShape::contains(const cv::Point &p)
{
    return distance(center, p) <= radius;
}

cv::Rect CircleShape::boundingRect()
{
    return cv::Rect(center.x - radius, center.y - radius, 2 * radius, 2 * radius);
}
