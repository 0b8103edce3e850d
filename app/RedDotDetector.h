#pragma once

#include <QImage>
#include <QString>

#include <opencv2/core.hpp>

// Finds the red and the blue laser light spot in a camera frame: colour
// thresholds in HSV, a morphological clean-up, then the largest outer
// contour of fitting size that is round enough. Holds no widget, so it runs
// without a screen; the focusing procedure makes one per measurement.
class RedDotDetector
{
public:
    // Contour area limits (square pixels, inclusive) and the least
    // circularity 4 pi area / perimeter^2 of a spot.
    static constexpr double minArea = 80;
    static constexpr double maxArea = 2000;
    static constexpr double minCircularity = 0.6;

    // True when both spots were found. Sets the centres and the distance
    // (-1 on failure); the annotated copy is written whenever the input
    // could be read, found or not.
    bool detectRedBlueLaserDots(const QImage &image, QImage &annotated, double &distance);
    // The same on an 8-bit BGR (or one-channel grey) frame.
    bool detectRedBlueLaserDots(const cv::Mat &frame, cv::Mat &annotated, double &distance);

    // The best spot of a 0/255 mask; centre and radius are left untouched
    // when none qualifies. The image argument is not looked at.
    static bool findStrongestDot(const cv::Mat &mask, const cv::Mat &image, cv::Point2f &center, double &radius);

    static cv::Mat createBlueMask(const cv::Mat &hsv);
    static cv::Mat createRedMask(const cv::Mat &hsv);

    // RGB32/ARGB32/premultiplied and RGB888 become a BGR copy, Grayscale8 a
    // one-channel copy; any other format (and a null image) an empty Mat.
    static cv::Mat qImageToMat(const QImage &image);
    static QImage matToQImage(const cv::Mat &bgr);

    // Side of the red spot seen from the blue one, from the latest detection.
    QString relativePosition() const;
    static QString relativePosition(const cv::Point2f &red, const cv::Point2f &blue);
    // Direction from blue to red in degrees, 0 <= angle < 360 (y grows down).
    static double angleBetween(const cv::Point2f &red, const cv::Point2f &blue);

    // "Distance: 123.45 pixels": the first six characters of "%f".
    static QString distanceText(double distance);

    cv::Point2f redCenter() const { return m_redCenter; }
    cv::Point2f blueCenter() const { return m_blueCenter; }

private:
    cv::Point2f m_redCenter {-1, -1};
    cv::Point2f m_blueCenter {-1, -1};
};
