#pragma once

#include "matcher/Pattern_Matching/TemplateData.h"

namespace template_matching {

// Number of pyramid reductions for a template: quarter its area until it is
// at most floor(sqrt(minArea)) squared.
int pyramidTopLevel(const cv::Mat &templ, double minArea);

// Fills data from the template; false (data left unlearned) when a non-empty
// mask does not have the template's size and one channel.
bool LearnPattern(TemplateData &data, const cv::Mat &templ, const double *minArea, const cv::Mat &mask);

} // namespace template_matching
