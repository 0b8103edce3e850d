/*
 * Draws, shifts, hit-tests and measures an upright rectangle held as two opposite corners.
 */
#include "roi/shapes/RectangleShape.h"

#include <opencv2/imgproc.hpp>

#include <cstdlib>

void RectangleShape::draw(cv::Mat &image)
{
    cv::rectangle(image, p1, p2, outlineColour(), outlineThickness, cv::LINE_8);
}

void RectangleShape::move(const cv::Point &delta)
{
    p1 += delta;
    p2 += delta;
}

bool RectangleShape::contains(const cv::Point &p)
{
    return p1.x <= p.x && p.x <= p2.x && p1.y <= p.y && p.y <= p2.y;
}

cv::Rect RectangleShape::boundingRect()
{
    // Sorting the corners keeps the size positive for a drag up or left: (30, 40) to (10, 10)
    // gives 20 x 30 at (10, 10).
    return cv::Rect(std::min(p1.x, p2.x), std::min(p1.y, p2.y), std::abs(p2.x - p1.x), std::abs(p2.y - p1.y));
}
