#pragma once

#include "matcher/Pattern_Matching/Matcher.h"

#include <atomic>
#include <mutex>

namespace template_matching {

// Settings and the debug switch shared by the matchers. The settings are
// read once at the start of a search, under a lock, so a change made on the
// window's thread never lands half-way through a worker's search.
class BaseMatcher : public Matcher
{
public:
    explicit BaseMatcher(const MatcherConfig &config = MatcherConfig());
    virtual ~BaseMatcher() = default;

    void drawResults(const cv::Mat &image, std::vector<MatchResult> results) override;
    void setFlag(bool flag) override;
    bool flag() const override;
    void setConfig(const MatcherConfig &config) override;
    MatcherConfig config() const override;

    // The outlines of `results` drawn in green on a BGR copy of `image`.
    static cv::Mat drawOutlines(const cv::Mat &image, const std::vector<MatchResult> &results);

private:
    mutable std::mutex m_configLock;
    MatcherConfig m_config;
    std::atomic<bool> m_flag {false};
};

} // namespace template_matching
