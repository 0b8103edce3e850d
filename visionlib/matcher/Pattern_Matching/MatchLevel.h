#pragma once

#include "matcher/Pattern_Matching/TemplateData.h"

namespace template_matching {

// Normalised correlation coefficient of template level `level` at every
// placement of its top-left corner in `image` (8-bit, one channel): a
// CV_32F map of (H - h + 1) x (W - w + 1). Empty when the image is not
// 8-bit single channel or is smaller than the template level.
cv::Mat matchLevel(const cv::Mat &image, const TemplateData &data, int level);

// Turns the raw correlation in `score` into the normalised coefficient, with
// the window sums of `image` taken from double-precision integral images.
void normalizeCcoeff(cv::Mat &score, const cv::Mat &image, const TemplateData &data, int level);

} // namespace template_matching
