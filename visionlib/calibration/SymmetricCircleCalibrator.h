#pragma once

#include "calibration/ICalibrator.h"

#include <opencv2/aruco/charuco.hpp>

// The camera calibrator: ChArUco views (6 x 9 squares of 25 mm, 20 mm
// AprilTag 36h11 markers) give the camera matrix and five distortion
// coefficients, kept in "camera_params.yml". Undistortion maps are built
// once per frame size. The board size and square length given to the
// constructor are only checked; calibration always uses the board above.
class SymmetricCircleCalibrator : public ICalibrator
{
public:
    // Throws std::invalid_argument for a side under 2 or a length <= 1e-6.
    SymmetricCircleCalibrator(int squaresX, int squaresY, float squareLength);

    std::vector<cv::Mat> loadCalibrationImages(const std::string &folder, int first, int last) override;
    bool calibrate(const std::vector<cv::Mat> &frames) override;
    bool undistort(const cv::Mat &source, cv::Mat &output) override;
    bool calibrateFromCorners(const std::vector<std::vector<cv::Point2f>> &corners,
                              const std::vector<std::vector<int>> &ids,
                              const std::vector<cv::Mat> &images) override;
    bool calibrateFromFrames(const std::vector<std::vector<std::vector<cv::Point2f>>> &markerCorners,
                             const std::vector<std::vector<int>> &markerIds,
                             const std::vector<cv::Mat> &images) override;
    bool undistortFast(const cv::Mat &source, cv::UMat &output) override;
    FileWriter::Result saveParams(const std::string &path) override;
    // Only a 3 x 3 camera matrix of finite numbers with positive focal
    // lengths and a distortion vector of 4, 5, 8, 12 or 14 finite values load
    // as a calibration; anything else (a damaged or empty file included) is
    // logged and leaves the calibrator not calibrated.
    void loadParams(const std::string &path) override;
    void saveParamsToBytes(std::vector<uchar> &bytes) override;
    bool loadParamsFromBytes(const std::vector<uchar> &bytes) override;
    void reset() override;

    bool isCalibrated() const { return m_calibrated; }
    cv::Mat cameraMatrix() const { return m_cameraMatrix; }
    cv::Mat distCoeffs() const { return m_distCoeffs; }
    double reprojectionError() const { return m_reprojectionError; }
    cv::Mat inversePerspective() const { return m_inversePerspective; }
    // How often the undistortion maps were built (once per new frame size).
    int mapBuildCount() const { return m_mapBuilds; }

    // The calibration board, for callers that detect on it themselves.
    static cv::Ptr<cv::aruco::CharucoBoard> charucoBoard();

private:
    bool calibrateCharuco(const std::vector<std::vector<cv::Point2f>> &corners,
                          const std::vector<std::vector<int>> &ids, cv::Size imageSize);
    bool storeResult(const cv::Mat &cameraMatrix, const cv::Mat &distCoeffs, double error);
    void updateMaps(cv::Size size);
    // Maps ready for the source's size; false without a calibration or frame.
    bool prepareMaps(const cv::Mat &source, bool logOpenCl);

    bool m_calibrated = false;
    cv::Mat m_cameraMatrix;
    cv::Mat m_distCoeffs;
    double m_reprojectionError = 0;
    cv::Mat m_newCameraMatrix;
    cv::Mat m_inversePerspective;
    cv::Mat m_mapX;
    cv::Mat m_mapY;
    cv::Size m_mapSize {0, 0};
    int m_mapBuilds = 0;
};
