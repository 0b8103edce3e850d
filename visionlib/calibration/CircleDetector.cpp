/*
 * Finds circles in a picture by thresholding it, tracing contours and keeping those whose area,
 * roundness and radius lie within the detector's limits. detectCircles runs the steps in order and
 * hands the list on twice, as its return value and through detectionCompleted. The intermediate
 * binary picture and the annotated result stay in members until a later run replaces them. Sizes
 * set through onAdvancedParamReceived are read during preprocessing, so they apply from the next
 * run.
 */
#include "calibration/CircleDetector.h"

#include <QDebug>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace {
// Contours of this area or less are noise whatever the caller's limits.
constexpr double smallestContourArea = 50.0;

cv::Mat ellipse(int side)
{
    return cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(side, side));
}
} // namespace

CircleDetector::CircleDetector(QObject *parent)
    : QObject(parent)
{
    // Registered by name so that the circle list can travel in queued signal connections.
    qRegisterMetaType<std::vector<CircleInfo>>("std::vector<CircleInfo>");
}

void CircleDetector::onAdvancedParamReceived(int blockSize, int blurSize, int openSize, int closeSize)
{
    // The values are stored unchecked; a size OpenCV refuses shows up in the next detectCircles
    // call, which then returns an empty list.
    this->blockSize = blockSize;
    this->blurSize = blurSize;
    this->openSize = openSize;
    this->closeSize = closeSize;
}

std::vector<CircleInfo> CircleDetector::detectCircles(const cv::Mat &image, int gridSize)
{
    // An empty picture returns without emitting detectionCompleted, just as an OpenCV error does
    // further down. Listeners hear only of runs that went through, including those that found
    // nothing.
    if (image.empty()) {
        qWarning() << "输入图像为空";
        return {};
    }
    qDebug() << "开始检测圆，图像尺寸:" << image.cols << "x" << image.rows;
    std::vector<CircleInfo> circles;
    try {
        const cv::Mat binary = preprocessImage(image);
        const std::vector<Contour> contours = extractContours(binary);
        qDebug() << "找到轮廓数量:" << contours.size();
        qDebug() << "最小面积：" << minArea;
        qDebug() << "最大面积：" << maxArea;
        circles = filterCircles(contours);
        qDebug() << "gridSize:" << gridSize;
        drawCircles(image, circles);
    } catch (const cv::Exception &error) {
        // Sizes OpenCV refuses (an even block or blur side) or a picture
        // that is neither 8-bit gray nor BGR: no result rather than an
        // exception thrown through the caller's slot.
        qWarning() << "圆检测失败:" << error.what();
        return {};
    }
    qDebug() << "检测到圆的数量:" << circles.size();
    // OpenCV's window module is not part of this library: the annotated
    // picture stays in resultImage for the caller to show.
    qDebug() << "检测结果图保存在resultImage中，不弹出窗口";
    emit detectionCompleted(circles);
    return circles;
}

cv::Mat CircleDetector::preprocessImage(const cv::Mat &image)
{
    cv::Mat gray;
    if (image.channels() == 3)
        cv::cvtColor(image, gray, cv::COLOR_BGR2GRAY);
    else
        gray = image.clone();
    // Spreads the gray levels before thresholding; it accepts only 8-bit single-channel pictures.
    cv::equalizeHist(gray, gray);
    cv::GaussianBlur(gray, gray, cv::Size(blurSize, blurSize), 2.0);
    cv::Mat binary;
    // Each pixel is compared with the weighted mean of its own neighbourhood less 2, so uneven
    // lighting matters less than with one global limit. For a local mean of 120, pixels above 118
    // turn white.
    cv::adaptiveThreshold(gray, binary, 255, cv::ADAPTIVE_THRESH_GAUSSIAN_C, cv::THRESH_BINARY, blockSize, 2.0);
    // Opening removes small white specks first; closing then fills small dark gaps in what is
    // left. The other way round, closing could join specks to a shape before they are removed.
    cv::morphologyEx(binary, binary, cv::MORPH_OPEN, ellipse(openSize));
    cv::morphologyEx(binary, binary, cv::MORPH_CLOSE, ellipse(closeSize));
    binaryImage = binary.clone();
    return binary;
}

std::vector<CircleDetector::Contour> CircleDetector::extractContours(const cv::Mat &binary) const
{
    std::vector<Contour> all;
    std::vector<cv::Vec4i> hierarchy;
    cv::findContours(binary, all, hierarchy, cv::RETR_TREE, cv::CHAIN_APPROX_SIMPLE);
    std::vector<Contour> passing;
    for (size_t i = 0; i < all.size(); ++i) {
        // A contour with a child is the outer edge of a ring: its inner
        // edge stands for it.
        const bool hasChild = hierarchy[i][2] >= 0;
        // Entry 2 of a hierarchy record is the first child's index, negative when there is none.
        // The tree retrieval mode above is what supplies these links.
        if (!hasChild && cv::contourArea(all[i]) > smallestContourArea)
            passing.push_back(all[i]);
    }
    return passing;
}

float CircleDetector::circularity(const Contour &contour)
{
    if (contour.size() < 5)
        return 0.0f;
    // Four pi times area over squared perimeter gives 1 for an ideal circle and less for other
    // shapes: a square of side 10 gives 4π × 100 / 1600, about 0.79. Fewer than five points or no
    // length gives 0.
    const double perimeter = cv::arcLength(contour, true);
    if (perimeter <= 0.0)
        return 0.0f;
    return static_cast<float>(4.0 * CV_PI * cv::contourArea(contour) / (perimeter * perimeter));
}

std::vector<CircleInfo> CircleDetector::filterCircles(const std::vector<Contour> &contours) const
{
    std::vector<CircleInfo> circles;
    for (const Contour &contour : contours) {
        const double area = cv::contourArea(contour);
        if (area < minArea || area > maxArea)
            continue;
        const float round = circularity(contour);
        if (round < minCircularity)
            continue;
        cv::Point2f center;
        float radius = 0.0f;
        cv::minEnclosingCircle(contour, center, radius);
        if (radius < static_cast<float>(minRadius) || radius > static_cast<float>(maxRadius))
            continue;
        qDebug() << "轮廓面积：" << area;
        // Share of the enclosing circle that the contour fills. The square of side 10 has an
        // enclosing radius of about 7.07 and fills about 0.64 of it; times its roundness of 0.79
        // the confidence is about 0.5.
        const float fill = static_cast<float>(area / (CV_PI * radius * radius));
        const float confidence = fill * round;
        circles.push_back({center, radius, confidence, cv::boundingRect(contour)});
        qDebug().nospace() << "圆" << circles.size() << ": 圆心(" << center.x << "," << center.y << "), 半径" << radius
                           << ", 圆形度" << round << ", 置信度" << confidence;
    }
    // Best first, so the numbers drawCircles paints are ranks. The numbers logged in the loop
    // above follow the order of discovery and can differ.
    std::sort(circles.begin(), circles.end(),
              [](const CircleInfo &a, const CircleInfo &b) { return a.confidence > b.confidence; });
    return circles;
}

void CircleDetector::drawCircles(const cv::Mat &image, const std::vector<CircleInfo> &circles)
{
    // Gray pictures are converted so the coloured marks show; others are cloned, which keeps the
    // marks off the caller's picture.
    if (image.channels() == 1)
        cv::cvtColor(image, resultImage, cv::COLOR_GRAY2BGR);
    else
        resultImage = image.clone();
    for (size_t i = 0; i < circles.size(); ++i) {
        const CircleInfo &circle = circles[i];
        const cv::Point centre(cvRound(circle.center.x), cvRound(circle.center.y));
        cv::circle(resultImage, centre, 3, cv::Scalar(0, 255, 0), cv::FILLED, cv::LINE_8);
        // The cast cuts the radius down to whole pixels, so 12.9 is drawn as 12, while the centre
        // is rounded.
        cv::circle(resultImage, centre, static_cast<int>(circle.radius), cv::Scalar(0, 0, 255), 2, cv::LINE_8);
        const cv::Point label(cvRound(circle.center.x + 5), cvRound(circle.center.y + 5));
        cv::putText(resultImage, std::to_string(i + 1), label, cv::FONT_HERSHEY_SIMPLEX, 0.5, cv::Scalar(255, 0, 0), 1,
                    cv::LINE_8);
    }
}
