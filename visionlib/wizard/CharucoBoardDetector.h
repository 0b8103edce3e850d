#pragma once

#include <opencv2/core.hpp>

#include <vector>

// Finds the calibration board (6 x 9 ChArUco squares, AprilTag 36h11
// markers) in a camera frame. Contrast is evened out first (CLAHE), since
// the board often lies under uneven fill light. Thread-safe: each call works
// on its own copies.
class CharucoBoardDetector
{
public:
    // The board's inner corners: a frame counts only when all are seen.
    static constexpr int WholeBoardCorners = 40;

    struct Result
    {
        std::vector<std::vector<cv::Point2f>> markerCorners;
        std::vector<int> markerIds;
        std::vector<cv::Point2f> charucoCorners;
        std::vector<int> charucoIds;
        bool found = false; // all inner corners seen
    };

    // An empty frame gives an empty result. The frame itself is never
    // written: a grey frame is copied before it is enhanced.
    static Result detect(const cv::Mat &frame);
};
