/*
 * Holds a turned rectangle as centre, size and angle, and works out its corners afresh for each
 * drawing or hit test. Drawing rounds them to pixels; the hit test uses them unrounded.
 */
#include "roi/shapes/RotatedRectangleShape.h"

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <vector>

namespace {
std::vector<cv::Point> roundedCorners(const cv::RotatedRect &rect)
{
    cv::Point2f corners[4];
    rect.points(corners);
    std::vector<cv::Point> rounded;
    for (const cv::Point2f &c : corners)
        rounded.emplace_back(cvRound(c.x), cvRound(c.y));
    return rounded;
}
} // namespace

void RotatedRectangleShape::draw(cv::Mat &image)
{
    const std::vector<cv::Point> corners = roundedCorners(rect);
    // The modulo joins the fourth corner back to the first.
    for (size_t i = 0; i < corners.size(); ++i)
        cv::line(image, corners[i], corners[(i + 1) % 4], outlineColour(), outlineThickness, cv::LINE_8);
}

void RotatedRectangleShape::move(const cv::Point &delta)
{
    rect.center += cv::Point2f(float(delta.x), float(delta.y));
}

void RotatedRectangleShape::update(const cv::Point &p)
{
    const float dx = float(p.x) - rect.center.x;
    const float dy = float(p.y) - rect.center.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    // Both sides take the drag length, replacing the size set at construction: a point (30, 40)
    // from the centre gives a 50 x 50 square turned by about 53 degrees.
    rect.size = cv::Size2f(d, d);
    rect.angle = std::atan2(dy, dx) * 180.0f / float(CV_PI);
}

bool RotatedRectangleShape::contains(const cv::Point &p)
{
    cv::Point2f corners[4];
    rect.points(corners);
    const std::vector<cv::Point2f> polygon(corners, corners + 4);
    // Without distance measuring the test returns 1, 0 or -1; accepting 0 makes the edge count as
    // inside.
    return cv::pointPolygonTest(polygon, cv::Point2f(float(p.x), float(p.y)), false) >= 0;
}
