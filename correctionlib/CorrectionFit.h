#pragma once

#include "CorrectionPolynomial.h"

#include <opencv2/core/types.hpp>

#include <vector>

// The fit behind Trellick::CorrectionExecution, all in the scaled frame of
// ±MirrorRange units.
namespace CorrectionFit {

constexpr double MirrorRange = 60000.0;
constexpr int GridSize = 10;

// Least squares of actual against theoretical positions, one sample per
// theoretical point; actualPoints must hold at least as many points.
CorrectionModel fitForwardModel(const std::vector<cv::Point2f> &theoreticalPoints,
                                const std::vector<cv::Point2f> &actualPoints);

// 10 x 10 points over -MirrorRange .. +MirrorRange, x outer, y inner.
std::vector<cv::Point2f> makeCorrectionGrid();

// Newton search for S with PX(S) = target.x and PY(S) = target.y.
cv::Point2f invertForwardModel(const CorrectionModel &forward, const cv::Point2f &target);

// Least squares of sources against grid points: the model that sends a wanted
// position to the position the scanner has to be driven to.
CorrectionModel fitInverseModel(const std::vector<cv::Point2f> &gridPoints,
                                const std::vector<cv::Point2f> &sources);

} // namespace CorrectionFit
