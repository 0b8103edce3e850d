#pragma once

#include "matcher/Pattern_Matching/LearnedTemplate.h"
#include "matcher/Pattern_Matching/MatchCandidate.h"
#include "matcher/Pattern_Matching/MatchResult.h"
#include "matcher/Pattern_Matching/MatcherConfig.h"

#include <functional>
#include <vector>

namespace template_matching {

// Scores one pyramid level of the template at every placement in an image
// (matchLevel; a benchmark may put another scorer in its place).
using LevelScorer = std::function<cv::Mat(const cv::Mat &image, const TemplateData &data, int level)>;

// Angles scanned on the top level for a template of that level's size.
std::vector<double> topLevelAngles(const cv::Size &topTemplSize, double angleRange);

// Whether the top level finds its maxima through a BlockMaxTable.
bool usesBlockTable(const cv::Size &levelSize, const cv::Size &templSize, int maxCount);

// The reported record of a finished candidate for a template of templSize.
MatchResult candidateToResult(const MatchCandidate &candidate, const cv::Size &templSize);

// Removes, lowest score first, records with non-finite corners, two or more
// corners within 5 pixels of the image border, or more missing template
// material than maxDefectRatio; stops once maxCount records remain.
void verifyResults(const cv::Mat &image, const LearnedTemplate &learned, const MatcherConfig &config,
                   double maxDefectRatio, std::vector<MatchResult> &results);

// Drops the lower-scored of two rotated rectangles that overlap by more than
// `limit` of the better one's area, or where one holds the other.
void filterByRotatedOverlap(std::vector<MatchCandidate> &candidates, double limit);

// The search behind PatternMatcher::match, on inputs already checked: image
// 8-bit one channel, template learned and not larger than the image.
int rotationSearch(const cv::Mat &image, const LearnedTemplate &learned, const MatcherConfig &config,
                   double maxDefectRatio, std::vector<MatchResult> &results, const LevelScorer &scorer = {});

} // namespace template_matching
