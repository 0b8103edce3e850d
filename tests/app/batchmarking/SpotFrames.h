#pragma once

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <vector>

// Camera frames for the spot detector: dark grey with filled discs in BGR
// colours, drawn without smoothing so the colours stay pure.
namespace SpotFrames {

struct Disc
{
    cv::Point center;
    int radius;
    cv::Scalar bgr;
};

inline const cv::Scalar pureRed(0, 0, 255);
inline const cv::Scalar pureBlue(255, 0, 0);

inline cv::Mat frameWith(const cv::Size &size, const std::vector<Disc> &discs)
{
    cv::Mat frame(size, CV_8UC3, cv::Scalar(40, 40, 40));
    for (const Disc &disc : discs)
        cv::circle(frame, disc.center, disc.radius, disc.bgr, cv::FILLED, cv::LINE_8);
    return frame;
}

} // namespace SpotFrames
