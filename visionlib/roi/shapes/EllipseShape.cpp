#include "roi/shapes/EllipseShape.h"

#include <opencv2/imgproc.hpp>

#include <cmath>

void EllipseShape::draw(cv::Mat &image)
{
    cv::ellipse(image, cv::Point(cvRound(center.x), cvRound(center.y)), cv::Size(cvRound(a), cvRound(b)), angle, 0,
                360, outlineColour(), outlineThickness, cv::LINE_8);
}

void EllipseShape::move(const cv::Point &delta)
{
    center += cv::Point2f(float(delta.x), float(delta.y));
}

void EllipseShape::update(const cv::Point &p)
{
    const float dx = float(p.x) - center.x;
    const float dy = float(p.y) - center.y;
    a = std::sqrt(dx * dx + dy * dy) * 0.5f;
    angle = std::atan2(dy, dx) * 180.0f / float(CV_PI);
}

bool EllipseShape::contains(const cv::Point &p)
{
    // A flat ellipse holds no area: nothing is inside (and no division by 0).
    if (a <= 0 || b <= 0)
        return false;
    const float t = -angle * float(CV_PI) / 180.0f;
    const float x = float(p.x) - center.x;
    const float y = float(p.y) - center.y;
    const float u = std::cos(t) * x - std::sin(t) * y;
    const float v = std::cos(t) * y + std::sin(t) * x;
    return u * u / (a * a) + v * v / (b * b) <= 1.0f;
}

cv::Rect EllipseShape::boundingRect()
{
    // a and b are semi-axes: the drawn ellipse spans twice them.
    return cv::RotatedRect(center, cv::Size2f(2 * a, 2 * b), angle).boundingRect();
}
