#pragma once

#include <opencv2/imgproc.hpp>

// The part the conveyor tests and benchmark look for: lopsided, so no turned
// copy of it correlates well with itself. `scale` 1 gives 80 x 80 pixels.
inline cv::Mat conveyorPart(int scale = 1)
{
    const auto at = [scale](int x, int y) { return cv::Point(x * scale, y * scale); };
    cv::Mat t(80 * scale, 80 * scale, CV_8UC1, cv::Scalar(70));
    cv::circle(t, at(24, 26), 14 * scale, cv::Scalar(220), cv::FILLED, cv::LINE_AA);
    cv::rectangle(t, cv::Rect(at(44, 10), at(70, 26)), cv::Scalar(170), cv::FILLED);
    cv::line(t, at(8, 70), at(72, 46), cv::Scalar(10), 4 * scale, cv::LINE_AA);
    cv::ellipse(t, at(56, 58), cv::Size(12 * scale, 7 * scale), 30, 0, 360, cv::Scalar(240), cv::FILLED, cv::LINE_AA);
    return t;
}
