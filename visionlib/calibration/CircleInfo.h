#pragma once

#include <QMetaType>

#include <opencv2/core/types.hpp>

#include <vector>

// One detected circle: the contour's minimum enclosing circle, how well the
// contour fills it, and the contour's upright bounding rectangle (pixels).
struct CircleInfo
{
    cv::Point2f center;
    float radius = 0.0f;
    float confidence = 0.0f; // fill ratio x circularity, near 1 for a clean disc
    cv::Rect boundingRect;
};

Q_DECLARE_METATYPE(std::vector<CircleInfo>)
