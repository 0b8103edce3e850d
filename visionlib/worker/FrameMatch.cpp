/*
 * Runs one search with the matcher that method selects and returns the matches in one common form.
 * A missing matcher or an unknown method gives an empty list, while no value at all means the
 * frame could not be converted.
 */
#include "worker/FrameMatch.h"

#include "EdgeFeatureMatcher.h"
#include "matcher/Pattern_Matching/Matcher.h"
#include "worker/MatchThread.h"

#include <opencv2/imgproc.hpp>

std::optional<std::vector<template_matching::MatchResult>> FrameMatch::run(const cv::Mat &frame,
                                                                            const cv::Mat &plane) const
{
    std::vector<template_matching::MatchResult> results;
    if (method == 0 && ncc) {
        if (graySymbol) {
            ncc->match(plane, results);
        } else {
            cv::Mat binary;
            // Pixels above the threshold become 255; those equal to it or below become 0.
            cv::threshold(plane, binary, thresholdValue, 255, cv::THRESH_BINARY);
            ncc->match(binary, results);
        }
    } else if (method == 1 && edge) {
        const QImage image = MatchThread::matToQImage(frame);
        if (image.isNull())
            return std::nullopt;
        results = MatchThread::toMatchResults(
            edge->match(image, float(minScore), matchCount, float(iouThreshold), float(maxDefectRatio)),
            templateSize);
    }
    return results;
}
