#pragma once

#include "calibration/SymmetricCircleCalibrator.h"

#include <opencv2/aruco/charuco.hpp>
#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <vector>

// The calibration board as a distortion-free pinhole camera of known
// intrinsics sees it.
namespace BoardViews {

inline const cv::Size ViewSize(1024, 768);
inline const double Fx = 880, Fy = 870, Cx = 515, Cy = 380;

// The calibration board drawn at 100 pixels per 25 mm square.
inline const cv::Mat &boardPicture()
{
    static const cv::Mat picture = [] {
        cv::Mat image;
        SymmetricCircleCalibrator::charucoBoard()->draw(cv::Size(600, 900), image, 0, 1);
        return image;
    }();
    return picture;
}

// The board tilted by ax and ay degrees, turned by az, at distance z (m);
// picture may be a doctored copy of the board picture.
inline cv::Mat boardView(double ax, double ay, double az, double tx, double ty, double z,
                         const cv::Mat &picture = boardPicture())
{
    const double pixelsPerMetre = 600 / 0.15;
    const cv::Matx33d toPlane(1 / pixelsPerMetre, 0, -0.075, 0, 1 / pixelsPerMetre, -0.1125, 0, 0, 1);
    cv::Matx33d rotation;
    cv::Rodrigues(cv::Vec3d(ax, ay, az) * (CV_PI / 180), rotation);
    const cv::Matx33d pose(rotation(0, 0), rotation(0, 1), tx, rotation(1, 0), rotation(1, 1), ty, rotation(2, 0),
                           rotation(2, 1), z);
    const cv::Matx33d camera(Fx, 0, Cx, 0, Fy, Cy, 0, 0, 1);
    cv::Mat view;
    cv::warpPerspective(picture, view, cv::Mat(camera * pose * toPlane), ViewSize, cv::INTER_LINEAR,
                        cv::BORDER_CONSTANT, cv::Scalar(255));
    cv::Mat colour;
    cv::cvtColor(view, colour, cv::COLOR_GRAY2BGR);
    return colour;
}

inline std::vector<cv::Mat> twelveViews()
{
    const double tilts[12][3] = {{20, 0, 0},    {-20, 0, 15},  {0, 20, 30},   {0, -20, 45},
                                 {15, 15, 60},  {-15, 15, 75}, {15, -15, 90}, {-15, -15, 105},
                                 {25, 10, 120}, {-10, 25, 135}, {10, -25, 150}, {5, 5, 165}};
    std::vector<cv::Mat> views;
    for (int i = 0; i < 12; ++i)
        views.push_back(boardView(tilts[i][0], tilts[i][1], tilts[i][2], ((i % 4) - 1.5) * 0.025,
                                  ((i % 3) - 1) * 0.025, 0.42 + 0.02 * (i % 3)));
    return views;
}

} // namespace BoardViews
