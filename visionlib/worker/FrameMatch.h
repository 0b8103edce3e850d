#pragma once

#include "matcher/Pattern_Matching/MatchResult.h"

#include <QSize>

#include <opencv2/core/mat.hpp>

#include <optional>
#include <vector>

class EdgeFeatureMatcher;

namespace template_matching {
class Matcher;
}

// One search with the chosen matcher, shared by the window's runs and the
// conveyor worker. A plain record: it can be filled on the window's thread
// and run on any other.
struct FrameMatch
{
    int method = 0;   // 0 pyramid NCC, 1 edge features, others find nothing
    bool graySymbol = true;
    double thresholdValue = 0;
    template_matching::Matcher *ncc = nullptr;
    const EdgeFeatureMatcher *edge = nullptr;
    QSize templateSize;
    double minScore = 0.85;
    int matchCount = 20;
    double iouThreshold = 0.2;
    double maxDefectRatio = 0.05;

    // plane: the channel picture the pyramid matcher searches (binarised
    // here when gray matching is off); frame: the colour picture the edge
    // matcher searches. None when the frame does not convert for the edge
    // matcher. OpenCV errors pass to the caller.
    std::optional<std::vector<template_matching::MatchResult>> run(const cv::Mat &frame, const cv::Mat &plane) const;
};
