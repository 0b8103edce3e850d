/*
 * Paints matches onto a picture in place, one match after another: outline, number, score, centre
 * dot, then template points, so later marks cover earlier ones. draw chooses its look by the kind
 * of run through pensFor, while drawConveyorOn uses the conveyor sizes and picks the colour by
 * whether a match is a duplicate. drawConveyor leaves its frame untouched by painting on a copy
 * from colourCopy. Coordinates pass through the pixel helpers first, so an extreme match position
 * cannot overflow an int.
 */
#include "teaching/MatchDrawing.h"

#include "teaching/MatchReport.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace MatchDrawing {

namespace {

using template_matching::MatchResult;

// Channel order is blue, green, red, as in the pictures colourCopy makes from gray ones.
const cv::Scalar Blue(255, 0, 0);
const cv::Scalar Green(0, 255, 0);
const cv::Scalar Red(0, 0, 255);
const cv::Scalar Cyan(255, 255, 0);
const cv::Scalar Magenta(255, 0, 255);

// Drawing positions are whole pixels; values far off the picture are
// clamped so the conversion cannot overflow (NaN reads as 0).
double onCanvas(double value)
{
    // The finite test comes first, so infinity also becomes 0 and not the limit; 3.0e9 becomes
    // 1000000, which fits an int.
    return std::isfinite(value) ? std::clamp(value, -1.0e6, 1.0e6) : 0.0;
}

int roundedPixel(double value)
{
    return int(std::lround(onCanvas(value)));
}

int truncatedPixel(double value)
{
    // Drops the fraction, where roundedPixel goes to the nearest pixel: 10.7 gives 10 here and 11
    // there. Text anchors use this one, outlines and dots the other.
    return int(onCanvas(value));
}

// The look of one kind of run. pensFor fills it by position, so a field added or moved here must
// be added or moved in each of its lists too.
struct Pens
{
    int outlineThickness;
    int outlineType;
    cv::Scalar outline;
    int firstNumber;
    double labelScale;
    int labelThickness;
    int labelType;
    cv::Scalar score;
    double scoreScale;
    int scoreThickness;
    int scoreType;
    bool centreDot;
    int centreRadius;
    int pointRadius;
};

Pens pensFor(Run run, const DrawStyle &style)
{
    switch (run) {
    case Run::TestRun:
        // Fixed sizes: the style, and with it the picture's size, has no effect on a test run.
        return {5, cv::LINE_8, Green, 0, 2.0, 6, cv::LINE_8, Blue, 1.0, 3, cv::LINE_8, true, 5, 2};
    case Run::Bulk:
        // Numbers start at 1, the score shares the outline's green and no centre dot is drawn; the
        // operator's run below starts at 0, with a blue score and a dot.
        return {style.lineThickness, cv::LINE_AA, Green, 1, style.labelScale, style.textThickness, cv::LINE_AA,
                Green, style.scoreScale, style.textThickness, cv::LINE_AA, false, style.centreRadius,
                style.pointRadius};
    case Run::Operator:
    // Shares the operator's pens, so a value without a case of its own still returns a filled
    // struct.
    default:
        return {style.lineThickness, cv::LINE_AA, Green, 0, style.labelScale, style.textThickness, cv::LINE_AA,
                Blue, style.scoreScale, style.textThickness, cv::LINE_AA, true, style.centreRadius,
                style.pointRadius};
    }
}

void drawOutline(cv::Mat &picture, const MatchResult &m, const cv::Scalar &colour, int thickness, int type)
{
    // The corners go round the part in order; swapping two neighbours would draw a crossed shape.
    // The flag true below adds the side from the last corner to the first.
    const std::vector<cv::Point> corners {{roundedPixel(m.lt_x), roundedPixel(m.lt_y)},
                                          {roundedPixel(m.rt_x), roundedPixel(m.rt_y)},
                                          {roundedPixel(m.rb_x), roundedPixel(m.rb_y)},
                                          {roundedPixel(m.lb_x), roundedPixel(m.lb_y)}};
    cv::polylines(picture, corners, true, colour, thickness, type);
}

void drawPoints(cv::Mat &picture, const MatchResult &m, const std::vector<QPointF> &points, int radius)
{
    for (const QPointF &point : points)
        cv::circle(picture, turnedPoint(point, m), radius, Magenta, cv::FILLED, cv::LINE_8);
}

} // namespace

cv::Mat colourCopy(const cv::Mat &picture)
{
    cv::Mat copy;
    colourCopy(picture, copy);
    return copy;
}

void colourCopy(const cv::Mat &picture, cv::Mat &copy)
{
    // Only a one-channel picture is converted; others keep their channel count. Both branches
    // reuse the buffer of copy when its size and type already fit, so a caller can pass the same
    // matrix for frame after frame.
    if (picture.channels() == 1)
        cv::cvtColor(picture, copy, cv::COLOR_GRAY2BGR);
    else
        picture.copyTo(copy);
}

cv::Point turnedPoint(QPointF point, const MatchResult &match)
{
    // The point is an offset from the match centre. Image y runs downwards, so the minus sign
    // makes a positive angle turn counter-clockwise on screen: (10, 0) at 90 degrees around centre
    // (100, 100) lands on (100, 90).
    const float theta = float(-match.angle * M_PI / 180.0);
    const float c = std::cos(theta);
    const float s = std::sin(theta);
    const float px = float(point.x());
    const float py = float(point.y());
    return {roundedPixel(px * c - py * s + match.center_x), roundedPixel(px * s + py * c + match.center_y)};
}

void draw(cv::Mat &picture, const std::vector<MatchResult> &matches, Run run,
          const std::vector<QPointF> &templatePoints)
{
    if (picture.empty())
        return;
    // Chosen once per call, so all matches in a picture are drawn alike.
    const Pens pens = pensFor(run, DrawStyle::forPicture(picture.rows, picture.cols));
    for (size_t i = 0; i < matches.size(); ++i) {
        const MatchResult &m = matches[i];
        drawOutline(picture, m, pens.outline, pens.outlineThickness, pens.outlineType);
        cv::putText(picture, std::to_string(int(i) + pens.firstNumber),
                    cv::Point(truncatedPixel(m.center_x), truncatedPixel(m.center_y)), cv::FONT_HERSHEY_SIMPLEX,
                    pens.labelScale, Cyan, pens.labelThickness, pens.labelType);
        cv::putText(picture, MatchReport::scoreLabel(m.score).toStdString(),
                    cv::Point(truncatedPixel(m.lt_x), truncatedPixel(m.lt_y)), cv::FONT_HERSHEY_SIMPLEX,
                    pens.scoreScale, pens.score, pens.scoreThickness, pens.scoreType);
        if (pens.centreDot)
            cv::circle(picture, cv::Point(roundedPixel(m.center_x), roundedPixel(m.center_y)), pens.centreRadius,
                       Red, cv::FILLED, cv::LINE_8);
        drawPoints(picture, m, templatePoints, pens.pointRadius);
    }
}

cv::Mat drawConveyor(const cv::Mat &frame, const std::vector<MatchResult> &matches, const std::vector<int> &duplicates,
                     const std::vector<QPointF> &templatePoints)
{
    // Painting happens on this copy, which has its own pixels.
    cv::Mat picture = colourCopy(frame);
    drawConveyorOn(picture, matches, duplicates, templatePoints);
    return picture;
}

void drawConveyorOn(cv::Mat &picture, const std::vector<MatchResult> &matches, const std::vector<int> &duplicates,
                    const std::vector<QPointF> &templatePoints)
{
    if (picture.empty())
        return;
    const DrawStyle style = DrawStyle::forConveyorPicture(picture.rows, picture.cols);
    for (size_t i = 0; i < matches.size(); ++i) {
        const MatchResult &m = matches[i];
        // duplicates holds zero-based positions in matches, while the printed number is one
        // higher: an entry 2 turns the part labelled 3 blue.
        const bool duplicate = std::find(duplicates.begin(), duplicates.end(), int(i)) != duplicates.end();
        const cv::Scalar colour = duplicate ? Blue : Green;
        drawOutline(picture, m, colour, style.lineThickness, cv::LINE_AA);
        cv::putText(picture, std::to_string(i + 1), cv::Point(truncatedPixel(m.center_x), truncatedPixel(m.center_y)),
                    cv::FONT_HERSHEY_SIMPLEX, style.labelScale, Cyan, style.textThickness, cv::LINE_AA);
        cv::putText(picture, MatchReport::fractionScoreLabel(m.score).toStdString(),
                    cv::Point(truncatedPixel(m.lt_x), truncatedPixel(m.lt_y)), cv::FONT_HERSHEY_SIMPLEX,
                    style.scoreScale, colour, style.textThickness, cv::LINE_AA);
        cv::circle(picture, cv::Point(roundedPixel(m.center_x), roundedPixel(m.center_y)), style.centreRadius, Red,
                   cv::FILLED, cv::LINE_AA);
        drawPoints(picture, m, templatePoints, style.pointRadius);
    }
}

} // namespace MatchDrawing
