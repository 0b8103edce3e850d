/*
 * Turns a camera frame into BGR and then HSV, builds one mask per colour and picks one contour of
 * each mask as that colour's spot. The QImage overload only converts and forwards to the cv::Mat
 * overload, which does the search and the drawing. Both store the centres in the members, with
 * (-1, -1) standing for a spot not found, and relativePosition() without arguments reads them, so
 * it tells something only after a detection.
 */
#include "RedDotDetector.h"

#include <QDebug>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// inRange() takes a single interval, so a colour needing two hue ranges gets two masks joined by
// OR. Opening comes first to drop specks smaller than its element; closing first could join such
// specks to a spot before they were removed.
cv::Mat maskOf(const cv::Mat &hsv, const cv::Scalar &low1, const cv::Scalar &high1, const cv::Scalar &low2,
               const cv::Scalar &high2, int openSize, int closeSize)
{
    cv::Mat first, second, mask;
    cv::inRange(hsv, low1, high1, first);
    cv::inRange(hsv, low2, high2, second);
    cv::bitwise_or(first, second, mask);
    const cv::Mat open = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(openSize, openSize));
    const cv::Mat close = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(closeSize, closeSize));
    cv::morphologyEx(mask, mask, cv::MORPH_OPEN, open);
    cv::morphologyEx(mask, mask, cv::MORPH_CLOSE, close);
    return mask;
}

void drawSpot(cv::Mat &canvas, const cv::Point2f &center, double radius, const cv::Scalar &colour, const char *name)
{
    const cv::Point rounded(cvRound(center.x), cvRound(center.y));
    cv::circle(canvas, rounded, int(radius), colour, 2, cv::LINE_8);
    cv::circle(canvas, rounded, 2, colour, cv::FILLED, cv::LINE_8);
    cv::putText(canvas, name, cv::Point(int(center.x), int(center.y - radius - 10)), cv::FONT_HERSHEY_SIMPLEX, 0.5,
                colour, 1, cv::LINE_8);
}

const cv::Scalar red(0, 0, 255);
const cv::Scalar blue(255, 0, 0);
const cv::Scalar white(255, 255, 255);

} // namespace

bool RedDotDetector::detectRedBlueLaserDots(const QImage &image, QImage &annotated, double &distance)
{
    // Reset here too, because a failed conversion returns before the other overload runs and would
    // leave the centres of the previous frame.
    m_redCenter = m_blueCenter = cv::Point2f(-1, -1);
    const cv::Mat frame = qImageToMat(image);
    if (frame.empty()) {
        qWarning() << "Failed to convert QImage to Mat";
        distance = -1;
        return false;
    }
    cv::Mat drawn;
    const bool found = detectRedBlueLaserDots(frame, drawn, distance);
    annotated = matToQImage(drawn);
    return found;
}

bool RedDotDetector::detectRedBlueLaserDots(const cv::Mat &frame, cv::Mat &annotated, double &distance)
{
    m_redCenter = m_blueCenter = cv::Point2f(-1, -1);
    distance = -1;
    if (frame.empty() || frame.depth() != CV_8U || (frame.channels() != 1 && frame.channels() != 3))
        return false;

    // A grey frame has no hue; made three-channel it simply finds nothing.
    cv::Mat bgr;
    if (frame.channels() == 1)
        cv::cvtColor(frame, bgr, cv::COLOR_GRAY2BGR);
    else
        bgr = frame;
    // For a colour frame bgr shares its pixels with the caller's frame, so drawing without the
    // clone would paint into the input.
    annotated = bgr.clone();
    cv::Mat hsv;
    cv::cvtColor(bgr, hsv, cv::COLOR_BGR2HSV);

    double redRadius = 0;
    double blueRadius = 0;
    // Both searches run whatever the first one gives: a single spot is still drawn, and its centre
    // stays set although the call returns false.
    const bool redFound = findStrongestDot(createRedMask(hsv), bgr, m_redCenter, redRadius);
    const bool blueFound = findStrongestDot(createBlueMask(hsv), bgr, m_blueCenter, blueRadius);
    qDebug() << "Red dot found:" << redFound << "at" << m_redCenter.x << "," << m_redCenter.y;
    qDebug() << "Blue dot found:" << blueFound << "at" << m_blueCenter.x << "," << m_blueCenter.y;

    if (redFound)
        drawSpot(annotated, m_redCenter, redRadius, red, "Red");
    if (blueFound)
        drawSpot(annotated, m_blueCenter, blueRadius, blue, "Blue");

    if (!(redFound && blueFound)) {
        qDebug() << "Failed to detect both dots. Red:" << redFound << "Blue:" << blueFound;
        const std::string text = std::string("Red: ") + (redFound ? "Found" : "Missing") + " Blue: "
            + (blueFound ? "Found" : "Missing");
        cv::putText(annotated, text, cv::Point(10, 30), cv::FONT_HERSHEY_SIMPLEX, 0.7, white, 2);
        return false;
    }

    // Centres at (103, 204) and (100, 200) give hypot(3, 4) = 5 pixels.
    distance = std::hypot(double(m_redCenter.x) - m_blueCenter.x, double(m_redCenter.y) - m_blueCenter.y);
    cv::line(annotated, m_redCenter, m_blueCenter, cv::Scalar(0, 255, 0), 2, cv::LINE_8);
    cv::putText(annotated, distanceText(distance).toStdString(), cv::Point(10, 30), cv::FONT_HERSHEY_SIMPLEX, 0.7,
                white, 2);
    qDebug() << "Red-Blue distance:" << distance << "pixels";
    return true;
}

bool RedDotDetector::findStrongestDot(const cv::Mat &mask, const cv::Mat &, cv::Point2f &center, double &radius)
{
    if (mask.empty())
        return false;
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(mask, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    // Pairs of area and contour index are sorted instead of the contours; equal areas keep the
    // order in which findContours() gave them.
    std::vector<std::pair<double, size_t>> byArea;
    byArea.reserve(contours.size());
    for (size_t i = 0; i < contours.size(); ++i)
        byArea.emplace_back(cv::contourArea(contours[i]), i);
    std::stable_sort(byArea.begin(), byArea.end(), [](const auto &a, const auto &b) { return a.first > b.first; });

    for (const auto &[area, index] : byArea) {
        // An unfit contour is skipped, not the end of the search: a patch of 5000 sorted first
        // still lets a round spot of 400 behind it win.
        if (area < minArea || area > maxArea)
            continue;
        const double perimeter = cv::arcLength(contours[index], true);
        // A perfect circle gives 1. A 20 x 20 square gives 4 pi 400 / 80^2 = 0.79 and passes, a 10
        // x 40 bar gives 4 pi 400 / 100^2 = 0.50 and is rejected.
        const double circularity = perimeter > 0 ? 4 * CV_PI * area / (perimeter * perimeter) : 0;
        qDebug() << "圆形度：" << circularity;
        if (circularity < minCircularity)
            continue;
        float found = 0;
        cv::minEnclosingCircle(contours[index], center, found);
        radius = found;
        return true;
    }
    return false;
}

// The two ranges meet at hue 100 and together cover 90 to 124, which is 180 to 248 degrees as
// OpenCV stores 8-bit hue in half degrees.
cv::Mat RedDotDetector::createBlueMask(const cv::Mat &hsv)
{
    return maskOf(hsv, cv::Scalar(100, 80, 80), cv::Scalar(124, 255, 255), cv::Scalar(90, 80, 80),
                  cv::Scalar(100, 255, 255), 3, 7);
}

cv::Mat RedDotDetector::createRedMask(const cv::Mat &hsv)
{
    // Red wraps round hue 0.
    return maskOf(hsv, cv::Scalar(0, 43, 46), cv::Scalar(10, 255, 255), cv::Scalar(156, 43, 46),
                  cv::Scalar(180, 255, 255), 5, 5);
}

cv::Mat RedDotDetector::qImageToMat(const QImage &image)
{
    if (image.isNull())
        return {};
    // Rows of a QImage are padded to four bytes: the stride is passed on,
    // or odd widths would read skewed rows.
    const auto wrap = [&image](int type) {
        // The Mat borrows the image's pixels, and const_cast is there because its constructor
        // takes a non-const pointer. The wrapper must only be read, and must not outlive the
        // image.
        return cv::Mat(image.height(), image.width(), type, const_cast<uchar *>(image.constBits()),
                       size_t(image.bytesPerLine()));
    };
    cv::Mat result;
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        // On a little-endian machine these formats lie in memory as B, G, R, A, hence BGRA. Alpha
        // is dropped without undoing a premultiplication.
        cv::cvtColor(wrap(CV_8UC4), result, cv::COLOR_BGRA2BGR);
        break;
    case QImage::Format_RGB888:
        cv::cvtColor(wrap(CV_8UC3), result, cv::COLOR_RGB2BGR);
        break;
    case QImage::Format_Grayscale8:
        // Without clone() the result would point into the QImage's buffer; the colour conversions
        // above already write to memory of their own.
        result = wrap(CV_8UC1).clone();
        break;
    default:
        break;
    }
    return result;
}

QImage RedDotDetector::matToQImage(const cv::Mat &bgr)
{
    if (bgr.empty() || bgr.type() != CV_8UC3)
        return {};
    // The view borrows the Mat's data and calls BGR bytes RGB. rgbSwapped() puts the channels
    // right and also makes the deep copy that lets the returned image outlive bgr.
    const QImage view(bgr.data, bgr.cols, bgr.rows, int(bgr.step), QImage::Format_RGB888);
    return view.rgbSwapped();
}

QString RedDotDetector::relativePosition() const
{
    return relativePosition(m_redCenter, m_blueCenter);
}

QString RedDotDetector::relativePosition(const cv::Point2f &red, const cv::Point2f &blue)
{
    if (red.x < 0 || red.y < 0 || blue.x < 0 || blue.y < 0)
        return QStringLiteral("点未检测到");
    // Both axes must differ by less than 5 pixels: an offset of (3, 4) counts as coinciding, (5,
    // 0) does not.
    if (std::abs(red.x - blue.x) < 5 && std::abs(red.y - blue.y) < 5)
        return QStringLiteral("重合");
    // Each side gets a 90 degree sector centred on its axis. Red at (100, 50) and blue at (100,
    // 100) give atan2(-50, 0) = -90, turned into 270, so red is above.
    const double angle = angleBetween(red, blue);
    if (angle >= 315 || angle < 45)
        return QStringLiteral("右方");
    if (angle < 135)
        return QStringLiteral("下方");
    if (angle < 225)
        return QStringLiteral("左方");
    return QStringLiteral("上方");
}

double RedDotDetector::angleBetween(const cv::Point2f &red, const cv::Point2f &blue)
{
    const double angle = std::atan2(double(red.y) - blue.y, double(red.x) - blue.x) * 180 / CV_PI;
    return angle < 0 ? angle + 360 : angle;
}

QString RedDotDetector::distanceText(double distance)
{
    char digits[64];
    // The text is cut, not rounded: 123.456 prints as "123.456000" and keeps "123.45", while 5
    // keeps "5.0000".
    std::snprintf(digits, sizeof digits, "%f", distance);
    return QStringLiteral("Distance: ") + QString::fromLatin1(digits).left(6) + QStringLiteral(" pixels");
}
