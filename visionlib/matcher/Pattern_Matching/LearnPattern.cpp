/*
 * Prepares a template for the search by building its image pyramid and storing the mean, norm,
 * inverse area and flatness of each level. The search can then normalise its scores without
 * measuring the template again. The per-level lists grow together and share the level as index,
 * with level 0 at full size.
 */
#include "matcher/Pattern_Matching/LearnPattern.h"

#include <QDebug>

#include <opencv2/imgproc.hpp>

#include <cfloat>
#include <cmath>

namespace template_matching {

int pyramidTopLevel(const cv::Mat &templ, double minArea)
{
    // A non-finite or absurd setting must not reach the integer conversion.
    double root = std::isfinite(minArea) && minArea > 0 ? std::sqrt(minArea) : 0.0;
    const qint64 side = qint64(std::min(root, 1.0e6));
    qint64 area = qint64(templ.rows) * templ.cols;
    int count = 0;
    // For 100 x 100 and a minimum area of 256 the side is 16, and the area falls from 10000 to
    // 2500, 625 and 156: three reductions.
    while (area > side * side) {
        area /= 4;
        ++count;
    }
    return count;
}

bool LearnPattern(TemplateData &data, const cv::Mat &templ, const double *minArea, const cv::Mat &mask)
{
    data.clear();
    if (mask.empty()) {
        qDebug() << "掩码为空";
    } else {
        qDebug() << "掩码不为空";
        if (mask.size() != templ.size() || mask.channels() != 1) {
            qWarning() << "[template_matching::LearnPattern]"
                       << "mask.size() == m_matDst.size() && mask.channels() == 1";
            return false;
        }
    }
    if (templ.empty())
        return false;

    const int n = pyramidTopLevel(templ, minArea ? *minArea : 256.0);
    cv::buildPyramid(templ, data.levels, n, cv::BORDER_DEFAULT);
    // The border is chosen to contrast with the template: white for a dark one, black for a bright
    // one.
    data.borderValue = cv::mean(templ)[0] < 128 ? 255 : 0;

    for (const cv::Mat &level : data.levels) {
        cv::Scalar mean, stddev;
        cv::meanStdDev(level, mean, stddev);
        const double variance = stddev[0] * stddev[0] + stddev[1] * stddev[1]
                + stddev[2] * stddev[2] + stddev[3] * stddev[3];
        const double invArea = 1.0 / (double(level.rows) * level.cols);
        data.mean.push_back(mean);
        data.flat.push_back(variance < DBL_EPSILON);
        // Standard deviation times the root of the area, which is the root of the summed squared
        // deviations.
        data.norm.push_back(std::sqrt(variance) / std::sqrt(invArea));
        data.invArea.push_back(invArea);
    }
    data.learned = true;
    return true;
}

} // namespace template_matching
