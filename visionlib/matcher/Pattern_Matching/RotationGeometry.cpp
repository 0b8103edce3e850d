/*
 * Turns points, rectangles and picture sizes in pixel coordinates with y down, keeping no state.
 * bestRotatedSize sends the image corners through rotatePoint to get the extent of the turned
 * picture, then trims the margins no template placement can use. rotatedRectFrom3Points works
 * separately, rebuilding a rectangle from three of its corners.
 */
#include "matcher/Pattern_Matching/RotationGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace template_matching {

// With y down, a positive phi turns counter-clockwise on screen: (1, 0) about the origin by 90
// degrees lands on (0, -1).
cv::Point2f rotatePoint(const cv::Point2f &p, const cv::Point2f &c, double phi)
{
    const double cosPhi = std::cos(phi);
    const double sinPhi = std::sin(phi);
    const double dx = p.x - c.x;
    const double dy = p.y - c.y;
    return cv::Point2f(float(c.x + dx * cosPhi + dy * sinPhi), float(c.y - dx * sinPhi + dy * cosPhi));
}

cv::RotatedRect rotatedRectFrom3Points(const cv::Point2f &p1, const cv::Point2f &p2, const cv::Point2f &p3)
{
    const cv::Point2f centre = (p1 + p3) * 0.5f;
    const cv::Point2f a = p1 - p2;
    const cv::Point2f b = p2 - p3;
    // The flatter side is taken as the width, which keeps the angle within about 45 degrees of
    // horizontal.
    const bool bIsWidth = std::fabs(b.x) > std::fabs(b.y);
    const cv::Point2f widthSide = bIsWidth ? b : a;
    const cv::Point2f heightSide = bIsWidth ? a : b;
    const float angle = float(std::atan(double(widthSide.y / widthSide.x)) * 180.0 / CV_PI);
    return cv::RotatedRect(centre, cv::Size2f(float(cv::norm(widthSide)), float(cv::norm(heightSide))), angle);
}

cv::Size bestRotatedSize(const cv::Size &imageSize, const cv::Size &templSize, double angle)
{
    const cv::Point2f c((imageSize.width - 1) / 2.0f, (imageSize.height - 1) / 2.0f);
    const double phi = angle * CV_PI / 180.0;
    const cv::Point2f corners[4] = {
        rotatePoint({0.0f, 0.0f}, c, phi),
        rotatePoint({0.0f, float(imageSize.height - 1)}, c, phi),
        rotatePoint({float(imageSize.width - 1), float(imageSize.height - 1)}, c, phi),
        rotatePoint({float(imageSize.width - 1), 0.0f}, c, phi),
    };
    float maxX = corners[0].x, minX = corners[0].x, maxY = corners[0].y, minY = corners[0].y;
    for (const cv::Point2f &p : corners) {
        maxX = std::max(maxX, p.x);
        minX = std::min(minX, p.x);
        maxY = std::max(maxY, p.y);
        minY = std::min(minY, p.y);
    }

    if (angle > 360)
        angle -= 360;
    else if (angle < 0)
        angle += 360;

    if (std::fabs(angle - 90) < 1e-7 || std::fabs(angle - 270) < 1e-7)
        return cv::Size(imageSize.height, imageSize.width);
    if (angle < 1e-7 || std::fabs(angle - 180) < 1e-7)
        return imageSize;

    // Folding into one quadrant keeps sinCos positive: 135 degrees is treated as 45.
    double reduced = angle;
    if (angle > 0 && angle < 90) {
    } else if (angle > 90 && angle < 180) {
        reduced = angle - 90;
    } else if (angle > 180 && angle < 270) {
        reduced = angle - 180;
    } else if (angle > 270 && angle < 360) {
        reduced = angle - 270;
    } else {
        std::puts("Unkown");
    }

    const double rad = reduced * CV_PI / 180.0;
    const float sinCos = float(std::sin(rad) * std::cos(rad));
    // An upright template cannot reach into the turned picture's pointed tips, so height * sin *
    // cos comes off each side. A 101 x 101 image at 45 degrees with a 20 x 20 template gives
    // ceil(70.71 - 10) = 61, so 122 wide instead of 141.
    const int halfW = int(std::ceil(maxX - c.x - templSize.height * sinCos));
    const int halfH = int(std::ceil(maxY - c.y - templSize.width * sinCos));
    const int w = templSize.width;
    const int h = templSize.height;
    // If trimming leaves less room than the template needs, the full bounding box is used instead.
    if ((w < 2 * halfW && 2 * halfH < h) || (2 * halfW < w && h < 2 * halfH)
        || (long long)(2 * halfW) * (2 * halfH) < (long long)w * h)
        return cv::Size(int(std::floor(maxX - minX + 0.5f)), int(std::floor(maxY - minY + 0.5f)));
    return cv::Size(2 * halfW, 2 * halfH);
}

} // namespace template_matching
