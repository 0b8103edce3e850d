#include "matcher/Pattern_Matching/PatternMatcher.h"

#include "matcher/Pattern_Matching/ContourDetector.h"
#include "matcher/Pattern_Matching/LearnPattern.h"
#include "matcher/Pattern_Matching/RotationSearch.h"

#include <QDebug>

#include <opencv2/imgproc.hpp>

namespace template_matching {

namespace {

// -1 for an empty template, -2 for one that is not 8-bit grey (logged with
// the caller's own wording), 0 for a usable one.
int refuseTemplate(const cv::Mat &templ, const char *notGrey)
{
    if (templ.empty()) {
        qWarning() << "模板图像为空";
        return -1;
    }
    if (templ.channels() > 1 || templ.depth() != CV_8U) {
        qWarning() << notGrey;
        return -2;
    }
    return 0;
}

} // namespace

PatternMatcher::PatternMatcher(const MatcherConfig &config)
    : BaseMatcher(config)
    , m_learned(std::make_shared<LearnedTemplate>())
{
    qDebug() << "创建匹配器成功";
}

std::shared_ptr<const LearnedTemplate> PatternMatcher::learnedTemplate() const
{
    std::lock_guard<std::mutex> guard(m_templateLock);
    return m_learned;
}

void PatternMatcher::publish(std::shared_ptr<const LearnedTemplate> learned)
{
    std::lock_guard<std::mutex> guard(m_templateLock);
    m_learned = std::move(learned);
}

void PatternMatcher::markUnlearned()
{
    auto unlearned = std::make_shared<LearnedTemplate>();
    unlearned->matDst = learnedTemplate()->matDst;
    publish(std::move(unlearned));
}

int PatternMatcher::match(const cv::Mat &image, std::vector<MatchResult> &results)
{
    results.clear();
    if (image.empty())
        return -1;
    // Colour frames are converted by the callers; anything else than 8-bit
    // grey would be read as the wrong pixels.
    if (image.type() != CV_8UC1) {
        qWarning() << "[PatternMatcher::match] 搜索图不是8位灰度图" << image.type();
        return -1;
    }
    const std::shared_ptr<const LearnedTemplate> learned = learnedTemplate();
    const cv::Mat &templ = learned->matDst;
    if (templ.empty() || templ.channels() > 1)
        return -5;
    if ((templ.cols < image.cols && templ.rows > image.rows) || (templ.cols > image.cols && templ.rows < image.rows))
        return -2;
    if (qint64(templ.rows) * templ.cols > qint64(image.rows) * image.cols)
        return -3;
    if (!learned->data.learned)
        return -4;
    return rotationSearch(image, *learned, config(), maxDefectRatio(), results);
}

int PatternMatcher::learn(const cv::Mat &templ, const cv::Mat &mask)
{
    auto learned = std::make_shared<LearnedTemplate>();
    learned->matDst = templ;
    const double minArea = config().minArea;
    if (!LearnPattern(learned->data, learned->matDst, &minArea, mask)) {
        markUnlearned();
        return -3;
    }
    publish(std::move(learned));
    return 0;
}

int PatternMatcher::setTemplateWithMask(const cv::Mat &templ, const cv::Mat &mask)
{
    if (const int refused = refuseTemplate(templ, "模板不是灰度图"))
        return refused;
    // A running search keeps the template it started with; a good new one
    // replaces it in one step, a refused one leaves the matcher unlearned.
    if (mask.empty())
        return learn(templ.clone(), cv::Mat());

    // A mask of another size would crop outside the template: refuse it
    // like a mask without area instead of throwing out of the matcher.
    if (mask.size() != templ.size() || mask.type() != CV_8UC1) {
        qWarning() << "[template_matching::LearnPattern]"
                   << "mask.size() == m_matDst.size() && mask.channels() == 1";
        markUnlearned();
        return -3;
    }
    const cv::Rect box = cv::boundingRect(mask);
    if (box.area() <= 0) {
        qWarning() << "掩码无有效区域";
        markUnlearned();
        return -3;
    }
    return learn(templ(box).clone(), mask(box).clone());
}

int PatternMatcher::setTemplate(const cv::Mat &templ)
{
    if (const int refused = refuseTemplate(templ, "不是灰度图"))
        return refused;
    return learn(templ.clone(), cv::Mat());
}

void PatternMatcher::setMaxDefectRatio(double ratio)
{
    std::lock_guard<std::mutex> guard(m_templateLock);
    m_maxDefectRatio = ratio;
}

double PatternMatcher::maxDefectRatio() const
{
    std::lock_guard<std::mutex> guard(m_templateLock);
    return m_maxDefectRatio;
}

int PatternMatcher::clearResults(std::vector<MatchResult> &results)
{
    results.clear();
    return 0;
}

int PatternMatcher::detectContours(const cv::Mat &image, std::vector<MatchResult> &results)
{
    return detectBrightContours(image, config(), results);
}

void PatternMatcher::showImage(const cv::Mat &image)
{
    qDebug() << "[PatternMatcher::showImage]" << image.cols << "x" << image.rows;
}

} // namespace template_matching
