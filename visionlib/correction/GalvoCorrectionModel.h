#pragma once

#include "correction/PolynomialModel.h"
#include "correction/ResidualErrorModel.h"

#include <QString>

#include <opencv2/core/types.hpp>

#include <vector>

// The maths of the camera-based galvo correction, kept apart from the
// correction window, which owns one and forwards to it. A grid of theoretical
// points is marked and measured; the polynomial error model between them
// gives the inverse coefficient lists that the controller applies (b_x1/b_y1),
// and a second pass over the residuals gives b_x2/b_y2.
//
// Point lists handed in are millimetres in the field (origin at its centre);
// every fit works in galvo units, millimetres × m_scaleX × 65535 / S for a
// field lens of S mm. Progress and errors go to the Qt log only.
class GalvoCorrectionModel
{
public:
    using Points = std::vector<cv::Point2f>;
    using Coefficients = std::vector<double>;

    static constexpr double MIRROR_RANGE = 65535.0;

    enum class SecondCorrectionResult {
        Done,
        BadFieldSize,      // S ≤ 0: "场镜大小格式有误"
        NoFirstCorrection, // b_x1 or b_y1 empty: "还未进行初次校正"
        MismatchedPoints,  // theoretical and measured lists of different length
    };

    // The controller's galvo scale factors; only x enters the galvo units.
    void setXYScale(double x, double y);

    // The field-lens size typed by the user: a decimal integer above 0.
    static bool parseFieldSize(const QString &text, int *size);

    static PolynomialModel fitForwardModel(Points source, Points target, int order);
    static void fitInverseModel(const Points &desired, const Points &commands, Coefficients &b_x,
                                Coefficients &b_y, int order);
    // Order 0 picks 2 or 3 from the list lengths.
    static cv::Point2f evaluateModel(cv::Point2f point, const Coefficients &coeffsX, const Coefficients &coeffsY,
                                     int order);
    // The command P whose forward image is the target (galvo units).
    static cv::Point2f solveNewtonInverse(cv::Point2f target, PolynomialModel forward);
    // Fills b_x/b_y with the inverse model; false (and nothing changed) for
    // S ≤ 0 or lists of different length.
    bool computeFirstCorrection(int S, Points theoretical, Points measured, Coefficients &b_x,
                                Coefficients &b_y) const;

    static ResidualErrorModel fitResidualModel(const Points &theoretical, const Points &residuals);
    static cv::Point2f interpolateResidual(cv::Point2f point, const ResidualErrorModel &model);
    // The first cell in row order whose two triangles hold the point (edges
    // and corners included); false when none does.
    static bool findResidualCell(cv::Point2f point, const ResidualErrorModel &model, int *row, int *col);
    static BilinearParameters inverseBilinear(cv::Point2f P, cv::Point2f A, cv::Point2f B, cv::Point2f C,
                                              cv::Point2f D);
    // Reads b_x1/b_y1, replaces b_x2/b_y2 (the outputs) and second_actualPoints.
    SecondCorrectionResult computeSecondCorrection(int S, Points theoretical, Points measured, Coefficients &b_x2,
                                                   Coefficients &b_y2);

    // True only once the whole file is in place; a failed write leaves an
    // existing file as it was.
    bool saveCorrectionParams(const QString &path) const;
    // Commits the file's contents only when b_x1 and b_y1 hold 9 values each;
    // otherwise every list and the forward model stay as they were.
    bool loadCorrectionParams(const QString &path);

    Coefficients b_x1;
    Coefficients b_y1;
    Coefficients b_x2;
    Coefficients b_y2;
    PolynomialModel m_forwardModel;
    Points first_actualPoints;
    Points second_actualPoints;
    double m_scaleX = 1.0;
    double m_scaleY = 1.0; // kept for the window; takes no part in the maths
};
