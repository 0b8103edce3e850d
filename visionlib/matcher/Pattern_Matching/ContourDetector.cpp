/*
 * Detects bright parts by thresholding the lightness, cleaning the mask and fitting a rotated box
 * to each outer contour. Each box is scored by how well its contour fills it, and the results are
 * sorted by that score, thinned by overlap and cut to the configured count. The sort has to
 * precede the thinning, because suppressOverlappingBoxes prefers earlier boxes.
 */
#include "matcher/Pattern_Matching/ContourDetector.h"

#include "matcher/Pattern_Matching/RotationGeometry.h"

#include <QDebug>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace template_matching {

std::vector<size_t> suppressOverlappingBoxes(const std::vector<cv::Rect> &boxes, double limit)
{
    std::vector<bool> suppressed(boxes.size(), false);
    std::vector<size_t> kept;
    for (size_t i = 0; i < boxes.size(); ++i) {
        // A suppressed box suppresses nothing itself, so a box that overlaps only a dropped one
        // survives.
        if (suppressed[i])
            continue;
        kept.push_back(i);
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const double inter = (boxes[i] & boxes[j]).area();
            if (inter <= 0)
                continue;
            // Two 10 x 10 boxes shifted by 5 share 50 of 150 pixels, an overlap of 0.33.
            const double overlap = inter / (double(boxes[i].area()) + boxes[j].area() - inter);
            if (overlap > limit)
                suppressed[j] = true;
        }
    }
    return kept;
}

int detectBrightContours(const cv::Mat &image, const MatcherConfig &config, std::vector<MatchResult> &results)
{
    results.clear();
    if (image.empty())
        return -1;
    if (image.channels() != 3 || image.depth() != CV_8U)
        return -2;

    cv::Mat lab;
    cv::cvtColor(image, lab, cv::COLOR_BGR2Lab);
    cv::Mat lightness;
    cv::extractChannel(lab, lightness, 0);
    cv::Mat binary;
    // Otsu picks the threshold from the histogram; the 0 passed here is ignored.
    cv::threshold(lightness, binary, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    // Closing first joins small gaps within a part; opening afterwards removes thin specks. In the
    // other order a broken part could be worn away before it is joined.
    cv::morphologyEx(binary, binary, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(7, 7)));
    cv::morphologyEx(binary, binary, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(3, 3)));

    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(binary, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);

    for (const std::vector<cv::Point> &contour : contours) {
        const double area = cv::contourArea(contour);
        if (area < 1000 || area > 1000000)
            continue;
        const cv::RotatedRect box = cv::minAreaRect(contour);
        cv::Point2f corners[4];
        box.points(corners);
        // Sorting by y puts the upper two corners first; each pair is then sorted by x, giving top
        // left, top right, bottom left, bottom right.
        std::stable_sort(std::begin(corners), std::end(corners),
                         [](const cv::Point2f &a, const cv::Point2f &b) { return a.y < b.y; });
        const auto byX = [](const cv::Point2f &a, const cv::Point2f &b) { return a.x < b.x; };
        std::stable_sort(corners, corners + 2, byX);
        std::stable_sort(corners + 2, corners + 4, byX);
        const cv::Point2f &tl = corners[0], &tr = corners[1], &bl = corners[2], &br = corners[3];

        MatchResult r;
        r.lt_x = tl.x; r.lt_y = tl.y;
        r.rt_x = tr.x; r.rt_y = tr.y;
        r.lb_x = bl.x; r.lb_y = bl.y;
        r.rb_x = br.x; r.rb_y = br.y;
        r.center_x = box.center.x;
        r.center_y = box.center.y;
        // Image y grows downwards, hence the minus: a top right corner 10 pixels right of and 10
        // above the top left gives +45 degrees.
        r.angle = -std::atan2(tr.y - tl.y, tr.x - tl.x) * 180.0 / CV_PI;
        const double boxArea = double(box.size.width) * box.size.height;
        // The share of the box that the contour fills: close to 1 for a rectangle, about 0.79 for
        // a disc.
        r.score = boxArea > 0 ? area / boxArea : 0.0;
        results.push_back(r);
    }

    if (results.size() > 1) {
        std::stable_sort(results.begin(), results.end(),
                         [](const MatchResult &a, const MatchResult &b) { return a.score > b.score; });
        std::vector<cv::Rect> boxes;
        // Overlap is measured on the upright rectangles around the turned boxes, which are larger
        // than the boxes themselves when these are tilted.
        for (const MatchResult &r : results)
            boxes.push_back(rotatedRectFrom3Points({float(r.lt_x), float(r.lt_y)}, {float(r.rt_x), float(r.rt_y)},
                                                   {float(r.rb_x), float(r.rb_y)}).boundingRect());
        std::vector<MatchResult> kept;
        for (size_t index : suppressOverlappingBoxes(boxes, config.iouThreshold))
            kept.push_back(results[index]);
        results.swap(kept);
    }
    // A count of zero or less keeps no results.
    if (int(results.size()) > std::max(config.maxCount, 0))
        results.resize(size_t(std::max(config.maxCount, 0)));
    qDebug() << "[轮廓检测] 识别目标数:" << results.size();
    return int(results.size());
}

} // namespace template_matching
