#pragma once

#include <opencv2/core/types.hpp>

namespace template_matching {

// P turned about C by phi radians, the mapping of getRotationMatrix2D.
cv::Point2f rotatePoint(const cv::Point2f &p, const cv::Point2f &c, double phi);

// The rotated rectangle through three consecutive corners, without OpenCV's
// perpendicularity check (rounded corners are never quite square).
cv::RotatedRect rotatedRectFrom3Points(const cv::Point2f &p1, const cv::Point2f &p2, const cv::Point2f &p3);

// Size of the picture an image of `imageSize` is rotated into by `angle`
// degrees so that every placement of a `templSize` template stays whole.
cv::Size bestRotatedSize(const cv::Size &imageSize, const cv::Size &templSize, double angle);

} // namespace template_matching
