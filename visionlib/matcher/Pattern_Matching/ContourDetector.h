#pragma once

#include "matcher/Pattern_Matching/MatchResult.h"
#include "matcher/Pattern_Matching/MatcherConfig.h"

#include <opencv2/core/mat.hpp>

#include <vector>

namespace template_matching {

// Finds parts brighter than their background without a template: Otsu on
// the lightness, outer contours of 1000 to 1,000,000 pixels, boxes thinned
// by overlap. Returns the count, -1 for an empty and -2 for a non-BGR image.
int detectBrightContours(const cv::Mat &image, const MatcherConfig &config, std::vector<MatchResult> &results);

// Keeps the first of every group of boxes overlapping by more than `limit`
// (intersection over union); `boxes` must be sorted best first.
std::vector<size_t> suppressOverlappingBoxes(const std::vector<cv::Rect> &boxes, double limit);

} // namespace template_matching
