#pragma once

#include "matcher/Pattern_Matching/MatchResult.h"
#include "teaching/DrawStyle.h"

#include <QPointF>

#include <opencv2/core/mat.hpp>

#include <vector>

// Drawing found parts into a picture (BGR, colours in B, G, R order). The
// window's three runs differ only in the pens of the table below, so they
// share one drawing; the conveyor worker marks duplicates in another colour.
namespace MatchDrawing {

enum class Run {
    Operator,   // the operator's match: numbers from 0, score in red, centre dot
    Bulk,       // the program's one-shot match: numbers from 1, score in green, no dot
    TestRun,    // the test run on image files: fixed large pens
};

// A colour copy of the picture (one channel gray to BGR) to draw on.
cv::Mat colourCopy(const cv::Mat &picture);
// The same into `copy`, reusing its buffer when it fits; the caller must be
// the buffer's only holder.
void colourCopy(const cv::Mat &picture, cv::Mat &copy);

// Draws every match onto the picture in place. templatePoints are the edge
// template's points around its centre, drawn turned with each match; pass
// none for the pyramid matcher.
void draw(cv::Mat &picture, const std::vector<template_matching::MatchResult> &matches, Run run,
          const std::vector<QPointF> &templatePoints = {});

// The conveyor worker's picture: a colour copy of the frame with every match
// numbered from 1, new parts in green and duplicates (their positions in
// `duplicates`) in blue.
cv::Mat drawConveyor(const cv::Mat &frame, const std::vector<template_matching::MatchResult> &matches,
                     const std::vector<int> &duplicates, const std::vector<QPointF> &templatePoints = {});
// The same drawn on `picture` itself (8-bit BGR), for a caller that owns
// the frame and needs no copy of it.
void drawConveyorOn(cv::Mat &picture, const std::vector<template_matching::MatchResult> &matches,
                    const std::vector<int> &duplicates, const std::vector<QPointF> &templatePoints = {});

// A template point turned by minus the match's angle and moved to its centre.
cv::Point turnedPoint(QPointF point, const template_matching::MatchResult &match);

} // namespace MatchDrawing
