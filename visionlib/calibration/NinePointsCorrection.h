#pragma once

#include "calibration/GridCircle.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>

#include <opencv2/core/mat.hpp>
#include <opencv2/core/types.hpp>

#include <vector>

class ConfigSettings;

// Turns camera pixels into field millimetres: from a picture of marks whose
// field layout is known (nine circles 20 % of the field from its edges, or
// the 5 x 5 inner corners of a board with 25 mm squares) it computes a
// perspective correction, the square region that covers the field in the
// corrected picture, and the scales the matching side uses. The correction
// lives in "VisionSeting.ini" (group "VisionCorrection").
//
// A calibration that fails changes neither the file nor the correction in
// memory: each one computes into locals and commits only on success.
class NinePointsCorrection : public QObject
{
    Q_OBJECT
public:
    NinePointsCorrection();

    bool loadCalibration();
    // False when the file could not be written (its store says why).
    bool saveCalibration();
    void resetCalibration();

    // (x, y, width, height) in corrected pixels; zeros when not valid.
    cv::Rect2d getRoiRect() const;
    cv::Mat getRotationMatrix() const;
    void setMirrorSize(double mm) { mirrorSize = mm; }
    void setCalibrationImage(const cv::Mat &image) { calibrationImage = image.clone(); }

    // Shifts the correction by (dx, dy) mm at k pixels per mm.
    void applyOffset(double dx, double dy, double k);

    bool detectNinePoints();
    // The red flag selects the red scale set (non-zero) or the blue one.
    bool autoCalibrate(const cv::Mat &image, int red);
    bool calibrateFromPoints(const cv::Mat &image, int red, const QList<QPointF> &points);
    // The red set only for a flag of exactly 1.
    bool calibrateFromBoard(const cv::Mat &image, int red, const QList<QPointF> &points);

    // Grid order: by y, cut into rows of n, each row by x (top-left first).
    static QList<QPointF> sortGrid3x3(const QList<QPointF> &points);
    static void sortGridNxN(QList<QPointF> &points, int n);
    static void sortCircles3x3(std::vector<GridCircle> &circles);

    static std::vector<GridCircle> findCircleCenters(const cv::Mat &image, double mergeDistance, double minRadius,
                                                     double minCircularity);
    static QList<QPointF> circlesToPoints(const std::vector<GridCircle> &circles);
    static std::vector<GridCircle> pointsToCircles(const QList<QPointF> &points, float radius);
    // Median distance of grid neighbours, coincident points left out; -1
    // without n x n points or without any positive distance.
    static double medianSpacing(const std::vector<cv::Point2f> &points, int n);
    static std::vector<cv::Point2f> idealGrid(int n, double spacing, cv::Point2f centre);
    // Centres and scales the points per axis; T receives the 3 x 3 transform.
    static std::vector<cv::Point2f> normalizePoints(const std::vector<cv::Point2f> &points, cv::Mat &T);
    cv::Mat cropToRoi(const cv::Mat &image) const;

    static QString matToString(const cv::Mat &matrix);
    // Three rows of three finite numbers, else an empty matrix.
    static cv::Mat stringToMat(const QString &text);
    static QString rectToString(const cv::Rect2d &rect);

    cv::Mat calibrationImage;
    cv::Mat correctedImage;
    cv::Mat rotationMatrix;
    cv::Rect2d m_roiRect;
    std::vector<GridCircle> detectedCircles;
    // The marks found by the last detectNinePoints, drawn on a copy of the
    // picture (OpenCV's window module is not part of this library).
    cv::Mat resultImage;
    double mirrorSize = 110.0;
    double physicalLength = 55.0;
    double pixelLength = -1.0;
    double measureScale = 0.0;

private:
    // What one calibration computed; only a successful one is committed.
    struct Outcome
    {
        cv::Mat matrix;
        cv::Rect2d roi;
        cv::Mat corrected;
        double physicalLength = 0.0;
        double pixelLength = -1.0; // not changed when negative
        double scaleX = 0.0;       // millimetres per pixel
        double scaleY = 0.0;       // not changed when 0
        double measure = 0.0;      // pixels per millimetre; not changed when 0
    };
    bool fieldSizeUsable() const;
    bool commit(const Outcome &outcome, bool red);
    static cv::Mat cropTo(const cv::Mat &image, const cv::Rect2d &roi);
    ConfigSettings *store();

    QPointer<ConfigSettings> settings;
};
