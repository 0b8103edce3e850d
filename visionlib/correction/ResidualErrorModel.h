#pragma once

#include <opencv2/core/types.hpp>

#include <vector>

// The residuals of one second correction laid on the grid of theoretical
// points (galvo units); node (r, c) is theoretical point r·n + c.
struct ResidualErrorModel
{
    int n = 0; // nodes per side; 0 is the empty model
    std::vector<std::vector<cv::Point2f>> nodes;
    std::vector<std::vector<double>> xErrors;
    std::vector<std::vector<double>> yErrors;
};

// Where a point lies in a grid cell: v runs from corner A towards B (along a
// row), u from A towards D (down the rows), both in 0 to 1.
struct BilinearParameters
{
    float u = 0.5f;
    float v = 0.5f;
};
