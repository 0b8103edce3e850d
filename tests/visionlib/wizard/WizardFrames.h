#pragma once

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <vector>

#include "../camera/BoardViews.h"

// Frames the wizard meets: the board lying flat under the camera, turned in
// the picture plane, and a board with one corner square painted over.
namespace WizardFrames {

// The board square by square: (column, row) of the 6 x 9 squares.
inline cv::Mat boardWithSquareCovered(int column, int row)
{
    cv::Mat picture = BoardViews::boardPicture().clone();
    picture(cv::Rect(column * 100, row * 100, 100, 100)).setTo(cv::Scalar(255));
    return picture;
}

// The board flat under the camera, its 8-corner side upright, turned by
// degrees in the picture plane.
inline cv::Mat flatBoard(double degrees, const cv::Mat &picture = BoardViews::boardPicture())
{
    return BoardViews::boardView(0, 0, degrees, 0, 0, 0.42, picture);
}

// A gridWidth x gridHeight lattice, spacing apart, turned by degrees about
// its centre; row-major order.
inline std::vector<cv::Point2f> lattice(int gridWidth, int gridHeight, float spacing, double degrees,
                                        cv::Point2f centre = {400, 300})
{
    const double a = degrees * CV_PI / 180.0;
    std::vector<cv::Point2f> points;
    for (int row = 0; row < gridHeight; ++row) {
        for (int column = 0; column < gridWidth; ++column) {
            const double x = (column - (gridWidth - 1) / 2.0) * spacing;
            const double y = (row - (gridHeight - 1) / 2.0) * spacing;
            points.emplace_back(float(centre.x + x * std::cos(a) - y * std::sin(a)),
                                float(centre.y + x * std::sin(a) + y * std::cos(a)));
        }
    }
    return points;
}

} // namespace WizardFrames
