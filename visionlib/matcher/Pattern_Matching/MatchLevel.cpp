/*
 * Scores a template level against every position of an image with the normalised correlation
 * coefficient. matchLevel first fills the map with raw sums of products, then normalizeCcoeff
 * turns them in place into values from -1 to 1 using the statistics stored with the template. The
 * two steps depend on that order, as the raw sums are read from the same map that receives the
 * scores.
 */
#include "matcher/Pattern_Matching/MatchLevel.h"

#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace template_matching {

namespace {

// acc[x] += t * src[x] for x < count: 16 bytes at a time, the products fit
// in 16 bits (255 * 255) and are widened to 32 before they are summed.
void multiplyAddRow(const uchar *src, uchar t, uint32_t *acc, int count)
{
    int x = 0;
#if CV_SIMD128
    const cv::v_uint16x8 factor = cv::v_setall_u16(t);
    for (; x + 16 <= count; x += 16) {
        cv::v_uint16x8 lo, hi;
        cv::v_expand(cv::v_load(src + x), lo, hi);
        lo = cv::v_mul_wrap(lo, factor);
        hi = cv::v_mul_wrap(hi, factor);
        cv::v_uint32x4 a0, a1, a2, a3;
        cv::v_expand(lo, a0, a1);
        cv::v_expand(hi, a2, a3);
        cv::v_store(acc + x, cv::v_load(acc + x) + a0);
        cv::v_store(acc + x + 4, cv::v_load(acc + x + 4) + a1);
        cv::v_store(acc + x + 8, cv::v_load(acc + x + 8) + a2);
        cv::v_store(acc + x + 12, cv::v_load(acc + x + 12) + a3);
    }
#endif
    // Handles the last columns that do not fill a block of 16, or all of them without SIMD.
    for (; x < count; ++x)
        acc[x] += uint32_t(t) * src[x];
}

} // namespace

cv::Mat matchLevel(const cv::Mat &image, const TemplateData &data, int level)
{
    if (level < 0 || level >= int(data.levels.size()) || image.empty() || image.type() != CV_8UC1)
        return {};
    const cv::Mat &templ = data.levels[size_t(level)];
    if (templ.empty() || templ.type() != CV_8UC1 || image.cols < templ.cols || image.rows < templ.rows)
        return {};

    // One score for each position where the template fits entirely: 100 image columns and 30
    // template columns give 71.
    const int outCols = image.cols - templ.cols + 1;
    const int outRows = image.rows - templ.rows + 1;
    cv::Mat score(outRows, outCols, CV_32F);

    // A uniform template has norm 0 and no defined coefficient, so it counts as a full match
    // everywhere.
    if (data.flat[size_t(level)]) {
        score.setTo(1.0f);
        return score;
    }

    // Each template row is summed exactly in 32-bit integers (at most
    // 65025 per pixel) before it joins the single-precision map.
    std::vector<uint32_t> rowSum(size_t(outCols) + 16);
    for (int y = 0; y < outRows; ++y) {
        float *out = score.ptr<float>(y);
        std::fill(out, out + outCols, 0.0f);
        for (int v = 0; v < templ.rows; ++v) {
            std::fill(rowSum.begin(), rowSum.end(), 0u);
            const uchar *t = templ.ptr<uchar>(v);
            const uchar *src = image.ptr<uchar>(y + v);
            // Takes one template pixel at a time and adds its product for all output columns at
            // once, which lets the row helper work on consecutive image pixels. The last read is
            // at column templ.cols - 1 + outCols - 1, the image's last. Black template pixels add
            // nothing and are skipped.
            for (int u = 0; u < templ.cols; ++u) {
                if (t[u])
                    multiplyAddRow(src + u, t[u], rowSum.data(), outCols);
            }
            for (int x = 0; x < outCols; ++x)
                out[x] += float(rowSum[size_t(x)]);
        }
    }
    normalizeCcoeff(score, image, data, level);
    return score;
}

// Expects the raw sums in score, one for each template position in the image; any other size would
// index past the integral tables.
void normalizeCcoeff(cv::Mat &score, const cv::Mat &image, const TemplateData &data, int level)
{
    const cv::Mat &templ = data.levels[size_t(level)];
    cv::Mat sum, sqsum;
    // The tables have one more row and column than the image, so y + h and x + w stay valid at the
    // last position. Doubles keep the large sums of squares precise.
    cv::integral(image, sum, sqsum, CV_64F, CV_64F);

    const double templMean = data.mean[size_t(level)][0];
    const double invArea = data.invArea[size_t(level)];
    const double norm = data.norm[size_t(level)];
    const int w = templ.cols;
    const int h = templ.rows;

    for (int y = 0; y < score.rows; ++y) {
        const double *s0 = sum.ptr<double>(y);
        const double *s1 = sum.ptr<double>(y + h);
        const double *q0 = sqsum.ptr<double>(y);
        const double *q1 = sqsum.ptr<double>(y + h);
        float *out = score.ptr<float>(y);
        for (int x = 0; x < score.cols; ++x) {
            // Sum over the window from its four corners in the table; the next line does the same
            // for the squares.
            const double s = s1[x + w] - s1[x] - s0[x + w] + s0[x];
            const double q = q1[x + w] - q1[x] - q0[x + w] + q0[x];
            const double num = out[x] - s * templMean;
            // Summed squared deviation of the window: pixels 10, 10, 20, 20 give 1000 - 60 * 60 /
            // 4 = 100. Rounding can push it just below zero, which the square root must not see.
            const double var = std::max(0.0, q - s * s * invArea);
            // Ten times FLT_EPSILON: below it the window is uniform up to
            // rounding and the coefficient means nothing.
            const double t = var <= std::min(0.5, 1.1920928955078125e-6 * q) ? 0.0 : std::sqrt(var) * norm;
            double value = 0.0;
            // A value up to 12.5 percent beyond the limit is taken as rounding and set to 1 or -1.
            // Anything larger stays 0, as does a uniform window, where t is 0.
            if (std::fabs(num) < t)
                value = num / t;
            else if (std::fabs(num) < t * 1.125)
                value = num > 0 ? 1.0 : -1.0;
            out[x] = float(value);
        }
    }
}

} // namespace template_matching
