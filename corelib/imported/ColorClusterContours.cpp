/*
 * Turns a picture into contour groups by clustering its pixels by colour and tracing one mask per
 * cluster. extract() converts the image, blanks the border of a turned picture, runs k-means on
 * the L*a*b* pixels, then tests, cleans and traces each cluster's mask in turn. Removing the
 * border paints it white without changing the size, so labels, masks and contours all stay in the
 * input's pixel coordinates. An OpenCV exception during conversion or clustering is logged and
 * gives an empty result.
 */
#include "imported/ColorClusterContours.h"

#include <QDebug>
#include <QElapsedTimer>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using CvContour = std::vector<cv::Point>;

QList<QPointF> toPoints(const CvContour &contour)
{
    QList<QPointF> points;
    points.reserve(qsizetype(contour.size()));
    for (const cv::Point &p : contour)
        points.append(QPointF(p.x, p.y));
    return points;
}

// The mean colour of the region is close to white: bright and grey in
// blue-green-red, or pale and bright in HSV.
bool isWhiteCluster(const cv::Mat &bgr, const cv::Mat &hsv, const cv::Mat &mask)
{
    // Either test is enough. A uniform blue 185, green 200, red 205 fails the first because blue
    // is not above 200, but passes the second: its 8-bit saturation is about 25 and its value 205.
    const cv::Scalar colour = cv::mean(bgr, mask);
    const double b = colour[0], g = colour[1], r = colour[2];
    const bool bright = b > 200 && g > 200 && r > 200;
    const double spread = std::max({std::abs(b - g), std::abs(g - r), std::abs(b - r)});
    const bool grey = spread < 30;
    const cv::Scalar hsvMean = cv::mean(hsv, mask);
    return (bright && grey) || (hsvMean[1] < 30 && hsvMean[2] > 200);
}

// Closing fills pinholes, opening drops stray dots; the blur rounds off the
// staircase the clustering leaves, and every pixel it touches counts as
// inside, which widens each region by about a pixel.
void cleanMask(cv::Mat &mask)
{
    // Closing has to come first: a pinhole still open would let the opening eat into the region
    // around it.
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(5, 5));
    cv::morphologyEx(mask, mask, cv::MORPH_CLOSE, kernel);
    cv::morphologyEx(mask, mask, cv::MORPH_OPEN, kernel);
    cv::GaussianBlur(mask, mask, cv::Size(3, 3), 0, 0, cv::BORDER_REFLECT_101);
}

// Outer contours of at least minArea, each followed by its holes of at
// least minArea.
void appendGroups(const cv::Mat &mask, double minArea, ContourGroups &groups)
{
    std::vector<CvContour> contours;
    std::vector<cv::Vec4i> hierarchy;
    // RETR_CCOMP yields two levels, outer boundaries and their holes. An island inside a hole is
    // therefore an outer boundary again and gets its own group.
    cv::findContours(mask, contours, hierarchy, cv::RETR_CCOMP, cv::CHAIN_APPROX_SIMPLE);
    for (size_t i = 0; i < contours.size(); ++i) {
        // Entry 3 is the parent: a contour that has one is a hole and is reached through its outer
        // contour below. An outer contour that is too small takes its holes with it.
        if (hierarchy[i][3] >= 0 || cv::contourArea(contours[i]) < minArea)
            continue;
        ContourGroup group;
        group.append(toPoints(contours[i]));
        // Entry 2 is the first hole, entry 0 the next one on the same level; a negative index ends
        // the chain.
        for (int hole = hierarchy[i][2]; hole >= 0; hole = hierarchy[size_t(hole)][0]) {
            if (cv::contourArea(contours[size_t(hole)]) >= minArea)
                group.append(toPoints(contours[size_t(hole)]));
        }
        groups.append(group);
    }
}

// k-means draws its seeds from the thread's generator. A fixed seed makes
// the same picture give the same groups every time, so colour numbers stored
// against them keep their meaning; the caller's generator is left as it was.
class SeededGenerator
{
public:
    // The initializer saves the old state before the body overwrites it with the seed.
    SeededGenerator() : m_saved(cv::theRNG().state) { cv::theRNG().state = 0x2545F4914F6CDD1DULL; }
    ~SeededGenerator() { cv::theRNG().state = m_saved; }
    SeededGenerator(const SeededGenerator &) = delete;
    SeededGenerator &operator=(const SeededGenerator &) = delete;

private:
    uint64 m_saved;
};

} // namespace

cv::Mat ColorClusterContours::toBgr(const QImage &image)
{
    if (image.isNull())
        return {};
    const QImage rgb = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    if (rgb.isNull())
        return {};
    // Format_RGB32 lies in memory as blue, green, red and an unused byte.
    const cv::Mat view(rgb.height(), rgb.width(), CV_8UC4, const_cast<uchar *>(rgb.constBits()),
                       size_t(rgb.bytesPerLine()));
    // The view borrows the pixels of rgb, with bytesPerLine as its row step. cvtColor writes to
    // storage of its own, so the returned matrix may outlive rgb.
    cv::Mat bgr;
    cv::cvtColor(view, bgr, cv::COLOR_BGRA2BGR);
    return bgr;
}

ContourGroups ColorClusterContours::extract(const QImage &image, int clusterCount, double minArea,
                                            StageTimes *times) const
{
    QElapsedTimer clock;
    clock.start();
    // Stores the seconds since the previous lap in the given field and restarts the clock, so the
    // stages do not overlap.
    const auto lap = [&clock, times](double StageTimes::*stage) {
        if (times)
            times->*stage = double(clock.nsecsElapsed()) / 1e9;
        clock.restart();
    };
    cv::Mat converted;
    try {
        converted = toBgr(image);
    } catch (const cv::Exception &e) {
        qWarning() << "Failed to convert QImage to OpenCV Mat" << e.what();
        return {};
    }
    if (converted.empty()) {
        qWarning() << "Failed to convert QImage to OpenCV Mat";
        return {};
    }

    cv::Mat working = converted;
    // The remainder is 0 for 0, 90 or -180 degrees, and 45 for 135, which does have its border
    // removed.
    if (std::fmod(rotation, 90.0) != 0.0) {
        working = removeBorder(converted);
        if (working.empty()) {
            qWarning() << "Image cropping failed, using original image";
            working = converted;
        }
    }
    const cv::Mat reference = working.clone();
    const auto givenUp = [this] { return shouldStop && shouldStop(); };
    if (givenUp())
        return {};

    cv::Mat labels;
    try {
        cv::Mat lab;
        cv::cvtColor(working, lab, cv::COLOR_BGR2Lab);
        cv::Mat samples;
        lab.convertTo(samples, CV_32F);
        // kmeans takes one sample per row: 640 by 480 pixels become 307200 rows of three floats.
        // The labels come back in the same order, which is what lets them be reshaped into an
        // image below.
        samples = samples.reshape(1, int(samples.total()));
        cv::Mat centres;
        // Lives until the try block is left, so the generator is restored whether kmeans returns
        // or throws.
        const SeededGenerator seeded;
        lap(&StageTimes::conversion);
        // Runs five attempts of at most 10 iterations each and keeps the most compact. Fewer
        // pixels than clusters make kmeans throw, which ends in the empty result below.
        cv::kmeans(samples, clusterCount, labels,
                   cv::TermCriteria(cv::TermCriteria::MAX_ITER | cv::TermCriteria::EPS, 10, 1.0), 5,
                   cv::KMEANS_PP_CENTERS, centres);
    } catch (const cv::Exception &e) {
        qWarning().noquote() << "K-Means clustering failed:" << QString::fromStdString(e.what());
        return {};
    }

    lap(&StageTimes::clustering);
    if (givenUp())
        return {};
    const auto report = [this](int percent) {
        if (reportProgress)
            reportProgress(percent);
    };
    report(50);

    cv::Mat labelImage;
    // Eight bits hold the labels 0 to 255 and convertTo saturates beyond that, so clusters stay
    // distinct only up to a clusterCount of 256.
    labels.reshape(1, working.rows).convertTo(labelImage, CV_8U);
    cv::Mat hsv;
    cv::cvtColor(reference, hsv, cv::COLOR_BGR2HSV);

    ContourGroups groups;
    for (int i = 0; i < clusterCount; ++i) {
        if (givenUp())
            return {};
        cv::Mat mask = labelImage == i;
        if (cv::countNonZero(mask) == 0)
            continue;
        if (isWhiteCluster(reference, hsv, mask)) {
            qDebug() << "跳过白色聚类:" << i;
            continue;
        }
        cleanMask(mask);
        appendGroups(mask, minArea, groups);
        // With 9 clusters the first reports 55 and the last 100; a skipped cluster reports
        // nothing.
        report(50 + 50 * (i + 1) / clusterCount);
    }
    lap(&StageTimes::tracing);
    qDebug() << "轮廓点提取完成，裁剪后图像尺寸:" << working.cols << "x" << working.rows;
    return groups;
}

cv::Mat ColorClusterContours::removeBorder(const cv::Mat &image)
{
    if (image.empty())
        return {};
    const int rows = image.rows;
    const int cols = image.cols;
    // floodFill wants a mask with a one-pixel frame, so image pixel (x, y) lies at (x + 1, y + 1)
    // in it.
    cv::Mat reached = cv::Mat::zeros(rows + 2, cols + 2, CV_8U);
    const cv::Scalar tolerance(5, 5, 5, 5);
    // Fills through 4 neighbours and writes 255 to the mask only, leaving the picture unpainted.
    // Without a fixed range, each pixel is compared with its neighbour, not with the corner, so
    // the fill also follows a slow gradient.
    const int flags = 4 | cv::FLOODFILL_MASK_ONLY | (255 << 8);
    cv::Mat copy = image.clone();
    for (const cv::Point corner : {cv::Point(0, 0), cv::Point(cols - 1, 0), cv::Point(0, rows - 1),
                                   cv::Point(cols - 1, rows - 1)}) {
        if (reached.at<uchar>(corner.y + 1, corner.x + 1) == 0)
            cv::floodFill(copy, reached, corner, cv::Scalar(), nullptr, tolerance, tolerance, flags);
    }
    // What no corner reached is content; the rectangle takes the mask's frame off again.
    cv::Mat content = reached(cv::Rect(1, 1, cols, rows)) == 0;
    cv::morphologyEx(content, content, cv::MORPH_OPEN,
                     cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(9, 9)));

    std::vector<CvContour> contours;
    cv::findContours(content, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    if (contours.empty()) {
        qWarning() << "No valid contour found after removing black borders";
        return image;
    }
    int best = -1;
    double bestArea = 0;
    for (size_t i = 0; i < contours.size(); ++i) {
        const double area = cv::contourArea(contours[i]);
        // Starting from 0 with a strict comparison, contours without area never win; if there are
        // no others, best stays -1 and the picture is returned as it came.
        if (area > bestArea) {
            bestArea = area;
            best = int(i);
        }
    }
    if (best < 0)
        return image;

    cv::Mat inside = cv::Mat::zeros(rows, cols, CV_8U);
    // Only the outer contour is filled, so gaps inside the region keep their picture pixels as
    // well.
    cv::drawContours(inside, contours, best, cv::Scalar(255), cv::FILLED, cv::LINE_8);
    cv::Mat result(rows, cols, image.type(), cv::Scalar(255, 255, 255, 255));
    image.copyTo(result, inside);
    return result;
}
