#pragma once

#include "FileWriter.h"

#include <opencv2/core.hpp>

#include <string>
#include <vector>

// Camera intrinsics and lens distortion: calibration from board views, the
// parameter file, and undistortion of frames. Not thread-safe; the camera
// thread serialises every use under its calibration lock.
class ICalibrator
{
public:
    virtual ~ICalibrator() = default;

    // folder/calib_NNN.jpg for first..last as grey images; missing ones skipped.
    virtual std::vector<cv::Mat> loadCalibrationImages(const std::string &folder, int first, int last) = 0;
    virtual bool calibrate(const std::vector<cv::Mat> &frames) = 0;
    // False (output untouched) when there is no calibration or no frame.
    virtual bool undistort(const cv::Mat &source, cv::Mat &output) = 0;
    virtual bool calibrateFromCorners(const std::vector<std::vector<cv::Point2f>> &corners,
                                      const std::vector<std::vector<int>> &ids,
                                      const std::vector<cv::Mat> &images) = 0;
    virtual bool calibrateFromFrames(const std::vector<std::vector<std::vector<cv::Point2f>>> &markerCorners,
                                     const std::vector<std::vector<int>> &markerIds,
                                     const std::vector<cv::Mat> &images) = 0;
    virtual bool undistortFast(const cv::Mat &source, cv::UMat &output) = 0;
    // Through the file writer: the result names the file and the cause when
    // the calibration did not reach the disk.
    virtual FileWriter::Result saveParams(const std::string &path) = 0;
    virtual void loadParams(const std::string &path) = 0;
    virtual void saveParamsToBytes(std::vector<uchar> &bytes) = 0;
    virtual bool loadParamsFromBytes(const std::vector<uchar> &bytes) = 0;
    virtual void reset() = 0;
};
