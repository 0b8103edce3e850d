#pragma once

#include "matcher/Pattern_Matching/BaseMatcher.h"
#include "matcher/Pattern_Matching/LearnedTemplate.h"

#include <memory>

namespace template_matching {

// Finds rotated copies of a taught grey template by normalised correlation
// over an image pyramid. Teaching replaces the learned template as one
// snapshot, and a search keeps the snapshot it started with, so the window
// may teach while the conveyor worker is matching.
class PatternMatcher : public BaseMatcher
{
public:
    explicit PatternMatcher(const MatcherConfig &config = MatcherConfig());

    int match(const cv::Mat &image, std::vector<MatchResult> &results) override;
    int setTemplateWithMask(const cv::Mat &templ, const cv::Mat &mask) override;
    int setTemplate(const cv::Mat &templ) override;
    void setMaxDefectRatio(double ratio) override;
    int clearResults(std::vector<MatchResult> &results) override;
    int detectContours(const cv::Mat &image, std::vector<MatchResult> &results) override;
    // Debug aid: logs the picture's size; no window is opened.
    virtual void showImage(const cv::Mat &image);

    double maxDefectRatio() const;
    // The template a search started now would use (never null).
    std::shared_ptr<const LearnedTemplate> learnedTemplate() const;

private:
    int learn(const cv::Mat &templ, const cv::Mat &mask);
    void publish(std::shared_ptr<const LearnedTemplate> learned);
    void markUnlearned();

    mutable std::mutex m_templateLock;
    std::shared_ptr<const LearnedTemplate> m_learned;
    double m_maxDefectRatio = 0.05;
};

} // namespace template_matching
