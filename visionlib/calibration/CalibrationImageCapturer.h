#pragma once

#include <opencv2/core.hpp>

#include <vector>

// The board views a calibration collects: twelve images and the ChArUco
// corners found in each. No lock: the wizard fills it from pool tasks and
// reads it on the user-interface thread one step at a time.
class CalibrationImageCapturer
{
public:
    // Neither argument changes the target of twelve views.
    CalibrationImageCapturer(int cameraNumber = 0, int requestedCount = 15);

    // Stores the image (sharing its pixels) in the next slot; true while
    // more images are wanted. Once the target is reached it stores nothing
    // and returns false.
    bool addImage(const cv::Mat &image);
    void addCorners(const std::vector<cv::Point2f> &corners, const std::vector<int> &ids);
    // Drops the last image and the corner lists past the remaining count.
    void stepBack();
    void clear();

    std::vector<std::vector<cv::Point2f>> corners() const { return m_corners; }
    std::vector<std::vector<int>> ids() const { return m_ids; }
    // All slots; the ones not yet filled are empty.
    std::vector<cv::Mat> images() const { return m_images; }
    int capturedCount() const { return m_captured; }
    int targetCount() const { return m_target; }

private:
    static constexpr int SlotCount = 20;
    int m_target = 12;
    int m_captured = 0;
    std::vector<cv::Mat> m_images;
    std::vector<std::vector<cv::Point2f>> m_corners;
    std::vector<std::vector<int>> m_ids;
};
