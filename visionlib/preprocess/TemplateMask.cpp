/*
 * Builds 8-bit masks that separate a part from its background by Otsu thresholding and contour
 * area. autoMaskDetailed scores the planes from candidatePlanes with scorePlane, takes the best
 * binary picture and fills its largest contour; when no plane is usable it falls back to
 * adaptiveMaskFromGray. closeForTraining is a separate step that the caller applies afterwards. No
 * state is kept between calls.
 */
#include "preprocess/TemplateMask.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <climits>
#include <cmath>

namespace TemplateMask {

namespace {
cv::Mat ellipse(int side)
{
    return cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(side, side));
}

cv::Mat otsu(const cv::Mat &plane)
{
    cv::Mat binary;
    // With THRESH_OTSU OpenCV computes the threshold itself and ignores the 0 passed here.
    cv::threshold(plane, binary, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    return binary;
}
} // namespace

cv::Mat adaptiveMaskFromGray(const cv::Mat &gray)
{
    cv::Mat mask = cv::Mat::zeros(gray.size(), CV_8UC1);
    if (gray.empty() || gray.type() != CV_8UC1)
        return mask;
    cv::Mat binary = otsu(gray);
    cv::morphologyEx(binary, binary, cv::MORPH_CLOSE, ellipse(3));

    std::vector<std::vector<cv::Point>> contours;
    std::vector<cv::Vec4i> hierarchy;
    cv::findContours(binary, contours, hierarchy, cv::RETR_TREE, cv::CHAIN_APPROX_SIMPLE);

    std::vector<int> outer;
    std::vector<double> areas;
    for (size_t i = 0; i < contours.size(); ++i) {
        // hierarchy[i][3] is the index of the parent contour, negative for an outermost one;
        // nested contours are skipped.
        if (hierarchy[i][3] >= 0)
            continue;
        const double area = cv::contourArea(contours[i]);
        // Single pixels and one-pixel lines have zero contour area; keeping them would pull the
        // median down.
        if (area > 0) {
            outer.push_back(int(i));
            areas.push_back(area);
        }
    }
    if (outer.empty())
        return mask;

    // Sorted in a copy, because areas[k] must keep belonging to outer[k] in the loop below.
    std::vector<double> sorted = areas;
    std::sort(sorted.begin(), sorted.end());
    // The upper middle for an even count.
    const double median = sorted[sorted.size() / 2];
    for (size_t k = 0; k < outer.size(); ++k) {
        // With areas 10, 100 and 120 the median is 100 and the limit 20, so the piece of 10 is
        // dropped.
        if (areas[k] >= 0.2 * median)
            cv::drawContours(mask, contours, outer[k], cv::Scalar(255), cv::FILLED, cv::LINE_8);
    }
    return mask;
}

std::vector<cv::Mat> candidatePlanes(const cv::Mat &image)
{
    if (image.empty() || image.depth() != CV_8U || (image.channels() != 3 && image.channels() != 4))
        return {};
    cv::Mat bgr;
    if (image.channels() == 4)
        cv::cvtColor(image, bgr, cv::COLOR_BGRA2BGR);
    else
        bgr = image;
    cv::Mat colour[3];
    cv::split(bgr, colour);
    cv::Mat gray;
    cv::cvtColor(bgr, gray, cv::COLOR_BGR2GRAY);
    cv::Mat hsv;
    cv::cvtColor(bgr, hsv, cv::COLOR_BGR2HSV);
    cv::Mat hsvPlanes[3];
    cv::split(hsv, hsvPlanes);
    // BGR order: red is the last colour plane.
    return {colour[2], colour[1], colour[0], gray, hsvPlanes[0], hsvPlanes[1], hsvPlanes[2]};
}

PlaneScore scorePlane(const cv::Mat &plane)
{
    PlaneScore result;
    if (plane.empty() || plane.type() != CV_8UC1)
        return result;
    result.binary = otsu(plane);
    // The opening removes specks before the contours are counted, so isolated noise pixels do not
    // push the count over five.
    cv::morphologyEx(result.binary, result.binary, cv::MORPH_OPEN, ellipse(3));

    std::vector<std::vector<cv::Point>> contours;
    std::vector<cv::Vec4i> hierarchy;
    cv::findContours(result.binary, contours, hierarchy, cv::RETR_TREE, cv::CHAIN_APPROX_SIMPLE);
    result.contours = int(contours.size());
    if (contours.empty())
        return result;

    double total = 0.0;
    for (const auto &contour : contours)
        total += cv::contourArea(contour);
    result.fraction = total / (double(plane.cols) * double(plane.rows));
    if (result.fraction < 0.05 || result.fraction > 0.95)
        return result;
    result.usable = true;
    // A fraction of 0.3 gives 1 - 2 * 0.2 = 0.6, or 0.48 with more than five contours. At the
    // limits of 0.05 and 0.95 about 0.1 is left, so a usable plane still beats the initial score
    // of 0 in autoMaskDetailed.
    result.score = 1.0 - 2.0 * std::abs(result.fraction - 0.5);
    // Many pieces mean a noisy plane rather than one part.
    if (result.contours > 5)
        result.score *= 0.8;
    return result;
}

AutoMask autoMaskDetailed(const cv::Mat &image)
{
    AutoMask result;
    if (image.empty() || image.depth() != CV_8U)
        return result;
    if (image.channels() == 1) {
        result.mask = adaptiveMaskFromGray(image.clone());
        return result;
    }
    const std::vector<cv::Mat> planes = candidatePlanes(image);
    if (planes.empty())
        return result;

    cv::Mat best;
    for (int i = 0; i < int(planes.size()); ++i) {
        PlaneScore scored = scorePlane(planes[size_t(i)]);
        if (scored.usable && scored.score > result.score) {
            result.score = scored.score;
            result.plane = i;
            best = scored.binary;
        }
    }
    if (result.plane < 0) {
        // candidatePlanes returns the planes in the order of the Plane enum, so its values index
        // the vector directly. Both orders must change together.
        result.mask = adaptiveMaskFromGray(planes[Gray]);
        return result;
    }

    std::vector<std::vector<cv::Point>> contours;
    std::vector<cv::Vec4i> hierarchy;
    cv::findContours(best, contours, hierarchy, cv::RETR_TREE, cv::CHAIN_APPROX_SIMPLE);
    int largest = -1;
    double largestArea = 0.0;
    for (int i = 0; i < int(contours.size()); ++i) {
        const double area = cv::contourArea(contours[size_t(i)]);
        if (area > largestArea) {
            largestArea = area;
            largest = i;
        }
    }
    result.mask = cv::Mat::zeros(best.size(), CV_8UC1);
    // With the hierarchy at any depth, holes stay 0 and islands in them 255.
    if (largest >= 0)
        cv::drawContours(result.mask, contours, largest, cv::Scalar(255), cv::FILLED, cv::LINE_8, hierarchy, INT_MAX);
    return result;
}

cv::Mat closeForTraining(const cv::Mat &mask)
{
    // An empty mask stands for no mask and is handed back as it is.
    if (mask.empty())
        return mask;
    cv::Mat closed;
    cv::morphologyEx(mask, closed, cv::MORPH_CLOSE, ellipse(5));
    return closed;
}

} // namespace TemplateMask
