// Times template matching on a 2448 x 2048 grey frame holding six rotated
// copies of a 200 x 150 template, with the vision window's settings. The
// baseline runs the very same search (pyramid, angle list, top-level scan,
// refinement windows) with OpenCV's matchTemplate as the level score, so the
// ratio isolates the cost of matchLevel.

#include "BestOf.h"
#include "EdgeFeatureMatcher.h"
#include "OpenCvLevelScore.h"
#include "PeakMemory.h"
#include "SyntheticScenes.h"
#include "matcher/Pattern_Matching/PatternMatcher.h"
#include "matcher/Pattern_Matching/RotationSearch.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdio>

using namespace template_matching;

namespace {

// Searches one synthetic frame in turn with PatternMatcher, with rotationSearch scored by OpenCV,
// and twice with EdgeFeatureMatcher, keeping the best time of several runs. The template learned
// by the first matcher is handed to rotationSearch, so setTemplate must come before both. The
// placements of those two searches are then paired by position and angle to show whether they
// found the same copies.
void printPlacements(const char *name, const std::vector<MatchResult> &results)
{
    std::printf("  %s placements:", name);
    for (const MatchResult &r : results)
        std::printf(" (%.1f, %.1f, %.2f deg, %.3f)", r.center_x, r.center_y, r.angle, r.score);
    std::printf("\n");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The matchers log every step; the figures are what this program is for.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\ndefault.warning=false"));

    const cv::Mat templ = scenes::texturedTemplate({200, 150}, 2026);
    // The positions are at least 800 px apart and the template's diagonal is 250 px (200 and 150
    // as the sides), so the copies cannot overlap at these angles.
    const std::vector<scenes::Copy> copies = {{{400, 400}, 0},     {{1200, 420}, 60},   {{2000, 400}, 125},
                                              {{420, 1500}, -170}, {{1220, 1520}, -95}, {{2020, 1480}, -35}};
    const cv::Mat frame = scenes::frame({2448, 2048}, templ, copies, 7);

    MatcherConfig config;
    // A limit well above the six copies lets surplus matches show in the result counts.
    config.maxCount = 20;
    config.minScore = 0.85;
    config.iouThreshold = 0.2;
    config.angleRange = 180;
    config.minArea = 256;
    PatternMatcher matcher(config);
    matcher.setTemplate(templ);
    const auto learned = matcher.learnedTemplate();

    const int runs = 5;
    std::vector<MatchResult> ours;
    const double oursMs = bestMilliseconds(runs, [&] { matcher.match(frame, ours); });
    std::vector<MatchResult> baseline;
    const double baselineMs = bestMilliseconds(runs, [&] {
        // The vector outlives the runs; emptying it inside the call leaves the last run's
        // placements alone in it.
        baseline.clear();
        rotationSearch(frame, *learned, config, 0.05, baseline, openCvLevelScore);
    });

    int agreeing = 0;
    // This is the turn that shifts the far end of the last level's longer side by 2 px. For a side
    // of 50 px it is atan(2 / 50), about 2.29 degrees. The pyramid must have at least one level,
    // since back() needs one.
    const double topStep = std::atan(2.0 / std::max(learned->data.levels.back().cols, learned->data.levels.back().rows))
            * 180.0 / CV_PI;
    // Counts the pattern placements that have a partner in the baseline. The break keeps one
    // placement from counting twice when several partners lie within the tolerance; order and
    // scores play no part.
    for (const MatchResult &r : ours) {
        for (const MatchResult &b : baseline) {
            if (std::hypot(b.center_x - r.center_x, b.center_y - r.center_y) <= 2.0
                && scenes::angleDistance(b.angle, r.angle) <= topStep) {
                ++agreeing;
                break;
            }
        }
    }

    EdgeFeatureMatcher edges;
    edges.createTemplate(scenes::toQImage(templ), 0.4f);
    // The picture is converted once, outside the timed calls, so the edge times cover match alone.
    const QImage picture = scenes::toQImage(frame);
    std::vector<EdgeMatch> found;
    // The values 0.85, 20 and 0.2 repeat those of the config above and should change with it. The
    // last argument controls the defect check, which the second measurement turns off with 0.
    const double edgeMs = bestMilliseconds(3, [&] { found = edges.match(picture, 0.85f, 20, 0.2f, 0.05f); });
    // The defect check compares at the coarsest level; without it the
    // placements themselves show.
    std::vector<EdgeMatch> unchecked;
    const double uncheckedMs = bestMilliseconds(3, [&] { unchecked = edges.match(picture, 0.85f, 20, 0.2f, 0.0f); });

    // Sizes and number of copies are fixed text here, so a change to the scene has to be made in
    // this line too.
    std::printf("frame 2448x2048, template 200x150, six copies, %zu pyramid levels\n", learned->data.levels.size());
    std::printf("PatternMatcher::match      %9.1f ms  results %zu\n", oursMs, ours.size());
    printPlacements("pattern", ours);
    std::printf("OpenCV-scored baseline     %9.1f ms  results %zu\n", baselineMs, baseline.size());
    printPlacements("baseline", baseline);
    // A ratio above 1 means the pattern matcher was slower. Surplus baseline placements do not
    // lower the agreement; they show in the baseline's own count.
    std::printf("time ratio pattern/baseline %.2f, same placements %d of %zu (2 px, %.2f deg)\n",
                oursMs / baselineMs, agreeing, ours.size(), topStep);
    std::printf("EdgeFeatureMatcher::match  %9.1f ms  results %zu  feature points %zu  top-level poses %lld\n", edgeMs,
                found.size(), edges.getTemplatePoints().size(),
                static_cast<long long>(edges.topLevelPoseCount(frame.cols, frame.rows)));
    std::printf("  without the defect check %9.1f ms  results %zu:", uncheckedMs, unchecked.size());
    for (const EdgeMatch &m : unchecked)
        std::printf(" (%.1f, %.1f, %.2f deg, %.3f)", m.x, m.y, m.angle, m.score);
    std::printf("\n");
    std::printf("peak memory %.1f MB\n", peakMemoryMB());
    // Disagreeing placements do not change the exit code; they appear in the printed figures.
    return 0;
}
