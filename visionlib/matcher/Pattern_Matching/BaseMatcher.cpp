/*
 * Keeps the settings and the debug flag of the matchers and paints match results as outlines.
 * drawResults goes through drawOutlines and writes the canvas to demo.png in the working
 * directory. Settings pass in and out as whole copies under one mutex; the flag is atomic and
 * needs no lock.
 */
#include "matcher/Pattern_Matching/BaseMatcher.h"

#include <QDebug>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>

namespace template_matching {

BaseMatcher::BaseMatcher(const MatcherConfig &config)
    : m_config(config)
{
}

cv::Mat BaseMatcher::drawOutlines(const cv::Mat &image, const std::vector<MatchResult> &results)
{
    if (image.empty())
        return {};
    cv::Mat canvas;
    // A grey image is converted to three channels so the outline can be green; both branches
    // allocate a new canvas, so the caller's image is never drawn on.
    if (image.channels() == 1)
        cv::cvtColor(image, canvas, cv::COLOR_GRAY2BGR);
    else
        canvas = image.clone();
    for (const MatchResult &r : results) {
        const auto corner = [](double x, double y) {
            return cv::Point(int(std::lround(x)), int(std::lround(y)));
        };
        // The corners run round the box; exchanging the last two would draw a crossed figure.
        const std::vector<cv::Point> outline = {corner(r.lt_x, r.lt_y), corner(r.rt_x, r.rt_y),
                                                corner(r.rb_x, r.rb_y), corner(r.lb_x, r.lb_y)};
        cv::polylines(canvas, outline, true, cv::Scalar(0, 255, 0), 1, cv::LINE_8);
    }
    return canvas;
}

void BaseMatcher::drawResults(const cv::Mat &image, std::vector<MatchResult> results)
{
    // A developer aid: the picture is written to a file to look at; no window is
    // opened and nothing waits for a key, so it never blocks a worker.
    const cv::Mat canvas = drawOutlines(image, results);
    if (canvas.empty())
        return;
    if (!cv::imwrite("demo.png", canvas))
        qWarning() << "[BaseMatcher::drawResults] demo.png not written";
}

void BaseMatcher::setFlag(bool flag)
{
    m_flag = flag;
}

bool BaseMatcher::flag() const
{
    return m_flag;
}

void BaseMatcher::setConfig(const MatcherConfig &config)
{
    std::lock_guard<std::mutex> guard(m_configLock);
    m_config = config;
}

MatcherConfig BaseMatcher::config() const
{
    std::lock_guard<std::mutex> guard(m_configLock);
    return m_config;
}

} // namespace template_matching
