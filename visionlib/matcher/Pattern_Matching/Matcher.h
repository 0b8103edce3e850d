#pragma once

#include "matcher/Pattern_Matching/MatchResult.h"
#include "matcher/Pattern_Matching/MatcherConfig.h"

#include <opencv2/core/mat.hpp>

#include <vector>

namespace template_matching {

// The operations every matcher offers, in their fixed slot order. Matchers
// are never deleted through this interface, hence the protected destructor.
class Matcher
{
public:
    virtual int match(const cv::Mat &image, std::vector<MatchResult> &results) = 0;
    virtual int setTemplateWithMask(const cv::Mat &templ, const cv::Mat &mask) = 0;
    virtual int setTemplate(const cv::Mat &templ) = 0;
    virtual void drawResults(const cv::Mat &image, std::vector<MatchResult> results) = 0;
    virtual void setFlag(bool flag) = 0;
    virtual bool flag() const = 0;
    virtual void setConfig(const MatcherConfig &config) = 0;
    virtual MatcherConfig config() const = 0;
    virtual void setMaxDefectRatio(double ratio) = 0;
    virtual int clearResults(std::vector<MatchResult> &results) = 0;
    virtual int detectContours(const cv::Mat &image, std::vector<MatchResult> &results) = 0;

protected:
    ~Matcher() = default;
};

} // namespace template_matching
