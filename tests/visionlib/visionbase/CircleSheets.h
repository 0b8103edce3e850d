#pragma once

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <vector>

// Test pictures of calibration marks: dark filled dots (or rings) on a
// light background with a little seeded noise, as a camera sees evenly
// burnt marks on a sheet.
struct Dot
{
    cv::Point2f centre;
    float radius;
    float ringWidth = 0; // 0: filled
};

inline cv::Mat drawSheet(cv::Size size, const std::vector<Dot> &dots, int seed = 7)
{
    // Drawn four times larger and shrunk, so the edges are anti-aliased
    // and the centres sub-pixel exact.
    const int k = 4;
    cv::Mat big(size * k, CV_8UC1, cv::Scalar(220));
    for (const Dot &dot : dots) {
        const cv::Point c(cvRound(dot.centre.x * k + (k - 1) / 2.0), cvRound(dot.centre.y * k + (k - 1) / 2.0));
        if (dot.ringWidth > 0) {
            const int r = cvRound((dot.radius - dot.ringWidth / 2) * k);
            cv::circle(big, c, r, cv::Scalar(40), cvRound(dot.ringWidth * k), cv::LINE_8);
        } else {
            cv::circle(big, c, cvRound(dot.radius * k), cv::Scalar(40), cv::FILLED, cv::LINE_8);
        }
    }
    cv::Mat sheet;
    cv::resize(big, sheet, size, 0, 0, cv::INTER_AREA);
    cv::Mat noise(size, CV_16SC1);
    cv::RNG rng(seed);
    rng.fill(noise, cv::RNG::NORMAL, 0, 2);
    noise.setTo(0, sheet < 128);
    cv::Mat noisy;
    sheet.convertTo(noisy, CV_16SC1);
    noisy += noise;
    noisy.convertTo(sheet, CV_8UC1);
    return sheet;
}

// A 3 x 3 grid of dots around centre.
inline std::vector<Dot> nineDots(cv::Point2f centre, float spacing, float radius)
{
    std::vector<Dot> dots;
    for (int row = -1; row <= 1; ++row)
        for (int col = -1; col <= 1; ++col)
            dots.push_back({centre + cv::Point2f(col * spacing, row * spacing), radius});
    return dots;
}
