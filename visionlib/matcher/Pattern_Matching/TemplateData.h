#pragma once

#include <opencv2/core/mat.hpp>

#include <vector>

namespace template_matching {

// A learned template: its pyramid (level 0 = the template) and the per-level
// statistics a search only reads.
struct TemplateData
{
    std::vector<cv::Mat> levels;
    std::vector<cv::Scalar> mean;
    std::vector<double> norm;       // sqrt(sum of variances) * sqrt(area)
    std::vector<double> invArea;    // 1 / (rows * cols)
    std::vector<bool> flat;         // no contrast at all on that level
    int borderValue = 0;            // fills the outside of rotated images
    bool learned = false;

    void clear()
    {
        levels.clear();
        mean.clear();
        norm.clear();
        invArea.clear();
        flat.clear();
        borderValue = 0;
        learned = false;
    }
    int topLevel() const { return int(levels.size()) - 1; }
};

} // namespace template_matching
