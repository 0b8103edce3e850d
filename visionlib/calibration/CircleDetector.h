#pragma once

#include "calibration/CircleInfo.h"

#include <QObject>

#include <opencv2/core/mat.hpp>

#include <vector>

// Finds the marked circles of a galvo test pattern in a camera image. The
// caller writes the size limits into the public members before a run and
// reads the binary and annotated images afterwards. Not for two threads at
// once: a run rewrites the image members.
class CircleDetector : public QObject
{
    Q_OBJECT
public:
    using Contour = std::vector<cv::Point>;

    explicit CircleDetector(QObject *parent = nullptr);

    // An 8-bit gray or BGR image; gridSize is only logged. The list is
    // sorted by confidence, best first.
    std::vector<CircleInfo> detectCircles(const cv::Mat &image, int gridSize);

    // The steps of a run, open for the correction window and the tests.
    cv::Mat preprocessImage(const cv::Mat &image);
    std::vector<Contour> extractContours(const cv::Mat &binary) const;
    std::vector<CircleInfo> filterCircles(const std::vector<Contour> &contours) const;
    // 4 pi area / perimeter^2; 0 for fewer than 5 points or no perimeter.
    static float circularity(const Contour &contour);

    int fieldSize = 110; // mm, kept for the caller
    int minRadius = 3;
    int maxRadius = 100;
    int minArea = 50;
    int maxArea = 10000;
    float minCircularity = 0.7f;
    int blockSize = 19;
    int blurSize = 11;
    int openSize = 21;
    int closeSize = 3;
    cv::Mat binaryImage;
    cv::Mat resultImage;

public slots:
    void onAdvancedParamReceived(int blockSize, int blurSize, int openSize, int closeSize);

signals:
    void detectionCompleted(std::vector<CircleInfo> circles);

private:
    void drawCircles(const cv::Mat &image, const std::vector<CircleInfo> &circles);
};
