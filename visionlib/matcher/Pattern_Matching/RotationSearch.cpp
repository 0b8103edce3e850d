/*
 * Searches an image for turned copies of a template from coarse to fine. rotationSearch builds the
 * image pyramid, scanTopLevel tries every angle on the smallest level, and refineCandidate follows
 * each hit down to level 1, whose position is doubled to full resolution. The survivors are sorted
 * by score, thinned by rotated overlap, turned into corner records and finally compared with the
 * template's bright areas. Candidate positions change frame on the way: they start in the rotated
 * top level and end as the top-left corner in the unrotated full image. The overlap filter and the
 * final check both rely on the best score coming first.
 */
#include "matcher/Pattern_Matching/RotationSearch.h"

#include "matcher/Pattern_Matching/BlockMaxTable.h"
#include "matcher/Pattern_Matching/MatchLevel.h"
#include "matcher/Pattern_Matching/RotationGeometry.h"

#include <QDebug>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <memory>

namespace template_matching {

namespace {

constexpr double kRadiansToDegrees = 57.29577951308232;

bool byScoreDescending(const MatchCandidate &a, const MatchCandidate &b)
{
    return a.score > b.score;
}

// Angle between neighbouring search angles for a template of this size: the
// turn that moves its far corner by about two pixels.
double angleStep(const cv::Size &templSize)
{
    // A longest side of 40 pixels gives atan(0.05), about 2.86 degrees; larger templates get finer
    // steps.
    return std::atan(2.0 / std::max(templSize.width, templSize.height)) * kRadiansToDegrees;
}

// Centre in pixel coordinates, so a level 101 wide turns about x = 50. bestRotatedSize uses the
// same convention, and turning a point forth and back only cancels out if both turns share this
// centre.
cv::Point2f levelCentre(const cv::Mat &level)
{
    return cv::Point2f((level.cols - 1) / 2.0f, (level.rows - 1) / 2.0f);
}

// Every angle of the top level, each maximum above the level's threshold
// as a candidate in the unrotated top level's rotated frame.
std::vector<MatchCandidate> scanTopLevel(const cv::Mat &level, const LearnedTemplate &learned,
                                         const MatcherConfig &config, double threshold, const LevelScorer &scorer)
{
    const TemplateData &data = learned.data;
    const int n = data.topLevel();
    const cv::Size templSize = data.levels[size_t(n)].size();
    const cv::Point2f centre = levelCentre(level);
    // Decided once from the unrotated level, so all angles look for their maxima in the same way.
    const bool blockMode = usesBlockTable(level.size(), templSize, config.maxCount);

    std::vector<MatchCandidate> candidates;
    for (double angle : topLevelAngles(templSize, config.angleRange)) {
        cv::Mat rotation = cv::getRotationMatrix2D(centre, angle, 1.0);
        const cv::Size size = bestRotatedSize(level.size(), templSize, angle);
        // A turned picture smaller than the template has no placement.
        if (size.width < templSize.width || size.height < templSize.height)
            continue;
        // getRotationMatrix2D turns about the level's own centre; this shift moves that centre to
        // the middle of the differently sized output picture, so the turned content is not cut off
        // on one side.
        const cv::Point2f shift((size.width - 1) / 2.0f - centre.x, (size.height - 1) / 2.0f - centre.y);
        rotation.at<double>(0, 2) += shift.x;
        rotation.at<double>(1, 2) += shift.y;
        cv::Mat rotated;
        cv::warpAffine(level, rotated, rotation, size, cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                       cv::Scalar::all(data.borderValue));
        cv::Mat score = scorer(rotated, data, n);
        if (score.empty())
            continue;

        std::unique_ptr<BlockMaxTable> table;
        double value = 0;
        cv::Point loc;
        if (blockMode) {
            table = std::make_unique<BlockMaxTable>(score, templSize);
            table->maximum(value, loc);
        } else {
            cv::minMaxLoc(score, nullptr, &value, nullptr, &loc);
        }
        if (value < threshold)
            continue;
        auto add = [&] {
            MatchCandidate candidate;
            // Taking the shift off again gives a position in the level turned about its own
            // centre, which is what refineCandidate turns back. With a level 100 wide and a turned
            // picture 122 wide the shift is 11, so column 30 is stored as 19. Stored positions can
            // be negative.
            candidate.position = cv::Point2d(float(loc.x - shift.x), float(loc.y - shift.y));
            candidate.score = value;
            candidate.angle = angle;
            candidates.push_back(candidate);
        };
        add();
        // maxCount comes from a model file: count in 64 bits.
        for (qint64 i = 0; i < qint64(config.maxCount) + 4; ++i) {
            // loc goes in as the maximum just taken and comes out as the next one. The loop ends
            // at the first value below the threshold, or after maxCount + 5 candidates for this
            // angle, counting the one added before it.
            nextMaxLoc(score, loc, templSize, config.iouThreshold, table.get(), value, loc);
            if (value < threshold)
                break;
            add();
        }
    }
    return candidates;
}

// Follows a top-level candidate down to level 1 in a small window around it
// with a narrowing fan of angles; false when it falls below a threshold.
bool refineCandidate(MatchCandidate &candidate, const std::vector<cv::Mat> &imageLevels,
                     const TemplateData &data, const MatcherConfig &config,
                     const std::vector<double> &thresholds, const LevelScorer &scorer)
{
    const int n = data.topLevel();
    // The position is still in the frame turned by candidate.angle; turning by the negative angle
    // puts the template's top-left corner back into the unrotated top level.
    cv::Point2f p = rotatePoint(cv::Point2f(candidate.position), levelCentre(imageLevels[size_t(n)]),
                                -candidate.angle * CV_PI / 180.0);
    // With one or two levels there is nothing between the top and level 1 to refine. The candidate
    // keeps its top-level score and angle, and a level-1 position is doubled to reach full
    // resolution.
    if (n <= 1) {
        candidate.position = cv::Point2d(p) * (n == 0 ? 1.0 : 2.0);
        return true;
    }

    double angle = candidate.angle;
    for (int level = n - 1; level >= 1; --level) {
        const cv::Mat &image = imageLevels[size_t(level)];
        const cv::Size templSize = data.levels[size_t(level)].size();
        const cv::Point2f centre = levelCentre(image);
        const double step = angleStep(templSize);
        // The fan narrows as the angle gets more certain: 7 angles just below the top, then 5,
        // then 3 on each further level. The step also shrinks, because the template is larger on
        // finer levels.
        const int k = level == n - 1 ? 3 : level == n - 2 ? 2 : 1;
        std::vector<double> angles;
        if (config.angleRange > 1e-7) {
            for (int j = -k; j <= k; ++j)
                angles.push_back(angle + j * step);
        } else {
            // Without an angle range the top level was scanned at 0 only, so refinement stays
            // there too.
            angles.push_back(0.0);
        }

        double best = 0;
        cv::Point bestLoc;
        double bestAngle = angles.front();
        bool found = false;
        for (double b : angles) {
            // p belongs to the next coarser level, so it is doubled for this one and then turned
            // into the frame of the trial angle.
            const cv::Point2f q = rotatePoint(p * 2.0f, centre, b * CV_PI / 180.0);
            cv::Mat rotation = cv::getRotationMatrix2D(centre, b, 1.0);
            // The expected corner q lands on pixel (3, 3) of the window. Being 6 pixels larger
            // than the template each way, the window allows 7 x 7 placements, which is 3 pixels of
            // correction in every direction.
            rotation.at<double>(0, 2) -= q.x - 3;
            rotation.at<double>(1, 2) -= q.y - 3;
            cv::Mat window;
            cv::warpAffine(image, window, rotation, cv::Size(templSize.width + 6, templSize.height + 6),
                           cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(0));
            cv::Mat score = scorer(window, data, level);
            if (score.empty())
                continue;
            double value = 0;
            cv::Point loc;
            cv::minMaxLoc(score, nullptr, &value, nullptr, &loc);
            // The first scored angle is taken whatever its value, since a correlation can be
            // negative and would otherwise lose to the initial 0.
            if (!found || value > best) {
                found = true;
                best = value;
                bestLoc = loc;
                bestAngle = b;
            }
        }
        if (!found || best < thresholds[size_t(level)])
            return false;

        // Reverses the mapping for the winning angle: window to rotated frame, then back to the
        // unrotated level. A best location of (3, 3) gives g = q, so p is simply the doubled
        // coarse position.
        const cv::Point2f q = rotatePoint(p * 2.0f, centre, bestAngle * CV_PI / 180.0);
        const cv::Point2f g(bestLoc.x + q.x - 3, bestLoc.y + q.y - 3);
        p = rotatePoint(g, centre, -bestAngle * CV_PI / 180.0);
        angle = bestAngle;
        candidate.score = best;
    }
    candidate.angle = angle;
    // Level 0 is not searched; the level-1 position is doubled, and the score stays the one
    // measured on level 1.
    candidate.position = cv::Point2d(p) * 2.0;
    return true;
}

// The 0 passed as threshold is ignored, because the Otsu flag picks the level from the histogram
// of each picture. Template and found region are therefore split at their own brightness levels.
cv::Mat otsu(const cv::Mat &image)
{
    cv::Mat gray = image;
    if (image.channels() > 1)
        cv::cvtColor(image, gray, cv::COLOR_BGR2GRAY);
    cv::Mat binary;
    cv::threshold(gray, binary, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    return binary;
}

// Share of the template's bright pixels that are dark in the found region.
double defectRatio(const cv::Mat &image, const cv::Mat &templBinary, const cv::Point2f corners[4], int &defects)
{
    const int w = templBinary.cols;
    const int h = templBinary.rows;
    // The target corners follow the caller's order lt, rt, rb, lb, so the region comes out upright
    // and in template size, ready for a pixel by pixel comparison.
    const cv::Point2f target[4] = {{0, 0}, {float(w - 1), 0}, {float(w - 1), float(h - 1)}, {0, float(h - 1)}};
    const cv::Mat transform = cv::getPerspectiveTransform(corners, target, cv::DECOMP_LU);
    cv::Mat region;
    cv::warpPerspective(image, region, transform, templBinary.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                        cv::Scalar::all(0));
    cv::Mat difference;
    // The subtraction saturates at 0, so only pixels bright in the template and dark in the region
    // remain; extra bright material does not count. The opening then removes specks that cannot
    // hold a 3 x 3 block.
    cv::subtract(templBinary, otsu(region), difference);
    cv::morphologyEx(difference, difference, cv::MORPH_OPEN,
                     cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3)));
    defects = cv::countNonZero(difference);
    // The divisor is the whole template area, not its bright part: 250 remaining pixels in a 100 x
    // 50 template give 0.05.
    return double(defects) / (double(w) * h);
}

} // namespace

MatchResult candidateToResult(const MatchCandidate &candidate, const cv::Size &templSize)
{
    // The candidate's angle is the turn that made the object upright, so the object itself lies at
    // the negative angle. For -90 and a 40 x 20 template at (100, 100), theta is 90 degrees: rt is
    // (100, 60), lb (120, 100), rb (120, 60) and the centre (110, 80).
    const double theta = -candidate.angle * CV_PI / 180.0;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    const double w = templSize.width;
    const double h = templSize.height;
    MatchResult r;
    r.lt_x = candidate.position.x;
    r.lt_y = candidate.position.y;
    r.rt_x = r.lt_x + w * c;
    r.rt_y = r.lt_y - w * s;
    r.lb_x = r.lt_x + h * s;
    r.lb_y = r.lt_y + h * c;
    r.rb_x = r.rt_x + h * s;
    r.rb_y = r.rt_y + h * c;
    r.center_x = (r.lt_x + r.rt_x + r.rb_x + r.lb_x) / 4.0;
    r.center_y = (r.lt_y + r.rt_y + r.rb_y + r.lb_y) / 4.0;
    double angle = -candidate.angle;
    if (angle < -180)
        angle += 360;
    if (angle > 180)
        angle -= 360;
    r.angle = angle;
    r.score = candidate.score;
    return r;
}

void verifyResults(const cv::Mat &image, const LearnedTemplate &learned, const MatcherConfig &config,
                   double maxDefectRatio, std::vector<MatchResult> &results)
{
    const cv::Mat templBinary = otsu(learned.matDst);
    const auto nearBorder = [&](const cv::Point2f &p) {
        return p.x < 5 || p.x > image.cols - 5 || p.y < 5 || p.y > image.rows - 5;
    };
    // Walking backwards starts with the weakest record and lets erase(i) leave the indexes still
    // to be visited unchanged.
    for (int i = int(results.size()) - 1; i >= 0; --i) {
        const MatchResult &r = results[size_t(i)];
        const cv::Point2f corners[4] = {{float(r.lt_x), float(r.lt_y)}, {float(r.rt_x), float(r.rt_y)},
                                        {float(r.rb_x), float(r.rb_y)}, {float(r.lb_x), float(r.lb_y)}};
        const bool finite = std::all_of(std::begin(corners), std::end(corners), [](const cv::Point2f &p) {
            return std::isfinite(p.x) && std::isfinite(p.y);
        });
        // Non-finite corners must go before the perspective transform is computed from them.
        if (!finite) {
            qDebug() << "当前坐标存在无效值";
            results.erase(results.begin() + i);
            qDebug() << "跳过当前迭代";
            continue;
        }
        const int onEdge = int(std::count_if(std::begin(corners), std::end(corners), nearBorder));

        int defects = 0;
        const double ratio = defectRatio(image, templBinary, corners, defects);
        const bool defective = ratio > maxDefectRatio;
        if (defective)
            qDebug() << "检测到缺陷：差异面积" << defects << "，差异占比" << ratio;
        else
            qDebug() << "无明显缺陷：差异面积" << defects << "，差异占比" << ratio;

        if (onEdge >= 2 || defective) {
            qDebug() << "Removed object with" << onEdge << "corners on edge";
            results.erase(results.begin() + i);
        }
        if (int(results.size()) >= config.maxCount) {
            qDebug() << "达到最大返回数量，提前终止";
            break;
        }
    }
}

bool usesBlockTable(const cv::Size &levelSize, const cv::Size &templSize, int maxCount)
{
    // The division is integral and needs a non-empty template. A 640 x 480 level with a 24 x 24
    // template gives 533 and can use the table; with 25 x 25 it gives 491 and does not.
    const qint64 areas = (qint64(levelSize.width) * levelSize.height) / (qint64(templSize.width) * templSize.height);
    return areas > 500 && maxCount > 10;
}

std::vector<double> topLevelAngles(const cv::Size &topTemplSize, double angleRange)
{
    if (angleRange < 1e-7)
        return {0.0};
    const double step = angleStep(topTemplSize);
    std::vector<double> angles;
    // Running to angleRange + step makes the last angle reach or pass the range by less than a
    // step. A side of 40 and a range of 5 give 0, 2.86, 5.72, -2.86 and -5.72; 0 appears once
    // because the second loop starts at -step.
    for (double a = 0; a < angleRange + step; a += step)
        angles.push_back(a);
    for (double a = -step; a > -angleRange - step; a -= step)
        angles.push_back(a);
    return angles;
}

void filterByRotatedOverlap(std::vector<MatchCandidate> &candidates, double limit)
{
    // On equal scores the second argument is dropped, so the candidate earlier in the list
    // survives.
    const auto dropLower = [](MatchCandidate &a, MatchCandidate &b) {
        (a.score < b.score ? a : b).deleted = true;
    };
    for (size_t i = 0; i + 1 < candidates.size(); ++i) {
        if (candidates[i].deleted)
            continue;
        for (size_t j = i + 1; j < candidates.size(); ++j) {
            // Dropped candidates are passed over here and in the outer loop, so one that has lost
            // cannot remove others.
            if (candidates[j].deleted)
                continue;
            std::vector<cv::Point2f> points;
            int kind = cv::INTERSECT_NONE;
            try {
                kind = cv::rotatedRectangleIntersection(candidates[i].rect, candidates[j].rect, points);
            } catch (const cv::Exception &) {
                // Degenerate rectangles can trip OpenCV's own checks; they
                // are then treated as not overlapping.
                kind = cv::INTERSECT_NONE;
            }
            // Containment drops the lower score whatever the limit is, even if the inner rectangle
            // covers only a small part of the outer one.
            if (kind == cv::INTERSECT_FULL) {
                dropLower(candidates[i], candidates[j]);
            } else if (kind == cv::INTERSECT_PARTIAL && points.size() >= 3) {
                std::vector<cv::Point2f> hull;
                // The hull puts the intersection points in order around the shape, as contourArea
                // needs. Two level 40 x 20 rectangles 30 pixels apart along x share 200 of 800
                // pixels, which is 0.25 and above a limit of 0.2.
                cv::convexHull(points, hull);
                const double area = double(candidates[i].rect.size.width) * candidates[i].rect.size.height;
                if (area > 0 && cv::contourArea(hull) / area > limit)
                    dropLower(candidates[i], candidates[j]);
            }
            if (candidates[i].deleted)
                break;
        }
    }
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                    [](const MatchCandidate &c) { return c.deleted; }),
                     candidates.end());
}

int rotationSearch(const cv::Mat &image, const LearnedTemplate &learned, const MatcherConfig &config,
                   double maxDefectRatio, std::vector<MatchResult> &results, const LevelScorer &scorer)
{
    const TemplateData &data = learned.data;
    const LevelScorer score = scorer ? scorer : LevelScorer(matchLevel);
    // The learned pyramid decides the depth: a minArea changed since
    // teaching must not make the two pyramids disagree.
    const int n = data.topLevel();
    std::vector<cv::Mat> imageLevels;
    cv::buildPyramid(image, imageLevels, n, cv::BORDER_DEFAULT);

    // Coarser levels lose detail, so each accepts 0.9 of the threshold below it: a minScore of 0.5
    // becomes 0.45 on level 1 and 0.405 on level 2.
    std::vector<double> thresholds(size_t(n) + 1);
    double threshold = config.minScore;
    for (int level = 0; level <= n; ++level) {
        thresholds[size_t(level)] = threshold;
        threshold *= 0.9;
    }

    std::vector<MatchCandidate> candidates = scanTopLevel(imageLevels[size_t(n)], learned, config,
                                                          thresholds[size_t(n)], score);
    std::stable_sort(candidates.begin(), candidates.end(), byScoreDescending);

    std::vector<MatchCandidate> found;
    for (MatchCandidate candidate : candidates) {
        if (refineCandidate(candidate, imageLevels, data, config, thresholds, score))
            found.push_back(candidate);
    }

    // Refinement has replaced the scores, so the earlier order no longer holds. Sorting again lets
    // the first score below minScore mark where the list is cut; this is needed because level 1
    // let candidates through at 0.9 of it.
    std::stable_sort(found.begin(), found.end(), byScoreDescending);
    const auto weak = std::find_if(found.begin(), found.end(),
                                   [&](const MatchCandidate &c) { return c.score < config.minScore; });
    found.erase(weak, found.end());

    // The overlap rectangle is the level-1 template doubled, or the
    // template itself when the pyramid has a single level.
    const cv::Size rectSize = n >= 1 ? data.levels[1].size() * 2 : data.levels[0].size();
    for (MatchCandidate &c : found) {
        // Same corner formulas as candidateToResult, but with rectSize, so a change of angle sign
        // has to be made in both places.
        const float theta = float(-c.angle * CV_PI / 180.0);
        const cv::Point2f lt(c.position);
        const cv::Point2f rt(lt.x + rectSize.width * std::cos(theta), lt.y - rectSize.width * std::sin(theta));
        const cv::Point2f rb(rt.x + rectSize.height * std::sin(theta), rt.y + rectSize.height * std::cos(theta));
        c.rect = rotatedRectFrom3Points(lt, rt, rb);
    }
    filterByRotatedOverlap(found, config.iouThreshold);
    std::stable_sort(found.begin(), found.end(), byScoreDescending);
    qDebug() << "有效结果个数:" << found.size();
    if (found.empty())
        return 0;

    const cv::Size templSize = learned.matDst.size();
    for (const MatchCandidate &c : found) {
        // Records are appended, and the cap counts what results already holds, so the caller
        // clears it first. Records that verifyResults removes afterwards are not replaced by
        // weaker candidates beyond the cap.
        if (int(results.size()) >= config.maxCount)
            break;
        results.push_back(candidateToResult(c, templSize));
    }
    verifyResults(image, learned, config, maxDefectRatio, results);
    qDebug() << "返回结果的个数" << results.size();
    return int(results.size());
}

} // namespace template_matching
