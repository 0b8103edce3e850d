#pragma once

#include "matcher/Pattern_Matching/TemplateData.h"

#include <opencv2/imgproc.hpp>

// OpenCV's own normalised correlation coefficient as the score of one
// pyramid level: the reference the rotation search is checked and timed
// against.
inline cv::Mat openCvLevelScore(const cv::Mat &image, const template_matching::TemplateData &data, int level)
{
    const cv::Mat &templ = data.levels[size_t(level)];
    if (image.cols < templ.cols || image.rows < templ.rows)
        return {};
    cv::Mat score;
    cv::matchTemplate(image, templ, score, cv::TM_CCOEFF_NORMED);
    return score;
}
